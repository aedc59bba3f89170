// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace physics {

// The faces compiled into the program, so that every machine lays the window out alike.
// Registers them on first use.
QFont controlFont(int pixels);   // the bold face of every control that sets a font
QFont defaultLabelFont();        // the contact line's

} // namespace physics
