// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace physics {

// The account this process runs as, asked of the system. Never taken from USER, LOGNAME or
// USERNAME: a pupil can set those to anything, and they are empty where no login shell set them.
QString systemLogin();

// The account's full name where the system keeps one (the GECOS field on Linux, the display name
// on Windows), else its login.
QString accountName();

} // namespace physics
