// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/test_result.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace physics {

// A file of the journal folder that holds no result, and why.
struct SkippedFile {
    QString name;
    QString why;
};

struct JournalReading {
    std::vector<TestResult> results;  // in the order the tests started
    std::vector<SkippedFile> skipped;
};

// Every result in the folder, or only those of tests started on `from` (a date of the machine
// they were taken on) or later. Whatever is no result is skipped and said why, and never stops
// the reading.
JournalReading readJournal(const QString &folder, std::optional<QDate> from);

} // namespace physics
