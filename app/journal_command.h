// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/class_analysis.h"

#include <QString>

namespace physics {

// The teacher's view at a terminal, `--journal FOLDER [--csv]` and the filters of the window.
struct JournalQuery {
    QString folder;
    bool csv = false;
    ClassFilter filter;
};

// Prints the class table of the folder on standard output, each file that holds no result named
// on standard error. Returns the exit status: 0 when the table is printed, 1 when the folder
// cannot be read.
int showJournal(const JournalQuery &query);

} // namespace physics
