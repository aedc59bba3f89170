// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/test_result.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace physics {

// A file of the journal folder that holds no result, and why.
struct SkippedFile {
    QString name;
    QString why;
};

// What one file of the folder holds: a result, or why it holds none; nothing for a write still
// in progress (a `.part` younger than `unfinishedAfter` at `now`) or a file gone before it was read.
using JournalFile = std::variant<TestResult, SkippedFile>;
std::optional<JournalFile> readJournalFile(const QFileInfo &file, const QDateTime &now);

// A file larger than this is no result and is not read: a result takes about 1 KiB.
inline constexpr qint64 largestResultFile = 64 * 1024;
// A `.part` older than this is a write that was cut off, not one in progress.
inline constexpr int unfinishedAfterSeconds = 5 * 60;

struct JournalReading {
    std::vector<TestResult> results;  // in the order the tests started
    std::vector<SkippedFile> skipped;
};

// Every result in the folder, or only those of tests started on `from` (a date of the machine
// they were taken on) or later. Whatever is no result is skipped and said why, and never stops
// the reading.
JournalReading readJournal(const QString &folder, std::optional<QDate> from);

} // namespace physics
