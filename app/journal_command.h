// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace physics {

// The teacher's view at a terminal, `--journal FOLDER [--csv] [--today | --since YYYY-MM-DD]`.
struct JournalQuery {
    QString folder;
    bool csv = false;
    std::optional<QDate> from;  // only the tests started on that day or later
};

// Prints the class table of the folder on standard output, each file that holds no result named
// on standard error. Returns the exit status: 0 when the table is printed, 1 when the folder
// cannot be read.
int showJournal(const JournalQuery &query);

} // namespace physics
