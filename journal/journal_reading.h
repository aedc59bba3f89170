// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/test_result.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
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
// in progress (a `.part` younger than `unfinishedAfter` at `now`), a file gone before it was read,
// or a file that systems and office suites leave in any folder they show.
using JournalFile = std::variant<TestResult, SkippedFile>;
std::optional<JournalFile> readJournalFile(const QFileInfo &file, const QDateTime &now);

// Whether a file is one a system or an office suite leaves beside those it shows (a name
// beginning with a dot, `Thumbs.db`, `desktop.ini`, a lock file `~$…` or `.~lock.…#`): never a
// pupil's result gone wrong, so passed over without a word.
bool isSystemLeftover(const QString &fileName);

// The names of a folder's files in the order they are read: the names the program gives first,
// so that of a result and a teacher's copy of it under another name the program's file is the
// test and the other its copy; then the rest; each part by its characters' codes, which costs a
// folder of ten thousand results no collation.
QStringList journalFiles(const QString &folder);

// The tests read so far, by the machine, login and moments they were taken at: a copy under a
// name the program does not give (the same bytes, or the same test written out again) counts once.
class ReadTests {
public:
    // The file read first that holds the same test as `name` (`name` itself when it is read again),
    // or nothing for a test not read yet or a file of the program's own name.
    std::optional<QString> originalOf(const QString &name, const TestResult &result);
    // `name` listed as the copy it is.
    static SkippedFile copyOf(const QString &name, const QString &original);

private:
    QHash<std::size_t, QString> seen_;  // a test's identity, the file it was first read from
};

// A file larger than this is no result and is not read: a result takes about 1 KiB.
inline constexpr qint64 largestResultFile = 64 * 1024;
// A `.part` older than this is a write that was cut off, not one in progress.
inline constexpr int unfinishedAfterSeconds = 5 * 60;

struct JournalReading {
    std::vector<TestResult> results;  // in the order the tests started
    std::vector<SkippedFile> skipped;
};

// Every result in the folder. Whatever is no result is skipped and said why (a copy of a result
// among them), and never stops the reading.
JournalReading readJournal(const QString &folder);

} // namespace physics
