// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

namespace physics {

// The teacher's view, `--journal FOLDER [--csv] [--today | --since YYYY-MM-DD]`: the class
// table of the folder on standard output, each file that holds no result named on standard
// error. `arguments` are those after --journal. Returns the exit status: 0 when the table is
// printed, 1 when the folder cannot be read, 2 when the command line is wrong.
int showJournal(const QStringList &arguments);

} // namespace physics
