// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace physics {

// Opens the teacher's window and runs it until it is closed: on the folder named on the command
// line, else the journal's folder set on this machine, else one the teacher chooses. Returns the
// exit status (0 also when the teacher chooses no folder).
int runTeacherWindow(const QString &named, const QString &setting);

} // namespace physics
