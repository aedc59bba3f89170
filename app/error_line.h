// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace physics {

// One line on standard error, headed by the program's name, as a terminal or an installer's log
// shows what went wrong. The program's parts report to app/, and only app/ prints.
void printErrorLine(const QString &what);

} // namespace physics
