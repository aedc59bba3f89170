// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/journal_command.h"

#include "app/error_line.h"

#include "journal/class_csv.h"
#include "journal/class_table.h"
#include "journal/journal_reading.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace physics {
namespace {

// Turns a journal folder into a table or CSV on standard output: the folder is checked, read,
// filtered, then formatted and written as raw bytes. Errors and skipped files go to standard
// error, so redirected output holds only the table.
void print(std::FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

} // namespace

int showJournal(const JournalQuery &query)
{
    const QString &folder = query.folder;
    const QFileInfo place(folder);
    // The only path to status 1; files skipped further on cost a line each, and the status stays
    // 0.
    if (!place.isDir() || !place.isReadable()) {
        printErrorLine(QStringLiteral("папка журнала %1 не найдена или не читается").arg(QDir::toNativeSeparators(folder)));
        return 1;
    }

    const JournalReading reading = readJournal(folder);
    for (const SkippedFile &skipped : reading.skipped)
        printErrorLine(QStringLiteral("пропущен файл %1: %2").arg(skipped.name, skipped.why));
    std::vector<TestResult> shown;
    // The filter yields positions in reading.results, not tests, so each is looked up there.
    for (std::size_t at : filteredTests(reading.results, query.filter))
        shown.push_back(reading.results[at]);
    print(stdout, query.csv ? classCsv(shown) : classTable(shown).toUtf8());
    return 0;
}

} // namespace physics
