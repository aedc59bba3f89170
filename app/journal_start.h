// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/journal.h"

#include <memory>

namespace physics {

// The journal this machine keeps, or none when no journal folder is set: then nothing is read or
// written. The folder is the key `folder` of the group `[journal]` in the system's settings
// (/etc/xdg/electrical-phenomena.conf; on Windows electrical-phenomena.ini beside the program),
// else the one the build was made with. Call once the application object exists.
std::unique_ptr<Journal> startJournal();

} // namespace physics
