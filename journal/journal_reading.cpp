// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/journal_reading.h"

#include "journal/result_format.h"
#include "journal/whole_file.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace physics {

std::optional<JournalFile> readJournalFile(const QFileInfo &file, const QDateTime &now)
{
    const QString name = file.fileName();
    if (name.endsWith(QLatin1String(unfinishedSuffix))) {
        if (file.lastModified().secsTo(now) < unfinishedAfterSeconds)
            return std::nullopt;
        return SkippedFile{name, QStringLiteral("запись прервана, файл не дописан")};
    }
    if (file.size() > largestResultFile)
        return SkippedFile{name, QStringLiteral("больше %1 КиБ: не результат, не прочитан").arg(largestResultFile / 1024)};
    QFile opened(file.filePath());
    if (!opened.open(QIODevice::ReadOnly)) {
        if (!opened.exists())
            return std::nullopt;
        return SkippedFile{name, opened.errorString()};
    }
    // Read no further than the limit, for the file may have grown since it was listed.
    auto parsed = resultFromJson(opened.read(largestResultFile + 1));
    if (auto *why = std::get_if<QString>(&parsed))
        return SkippedFile{name, *why};
    return std::get<TestResult>(std::move(parsed));
}

JournalReading readJournal(const QString &folder, std::optional<QDate> from)
{
    JournalReading reading;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        auto read = readJournalFile(file, now);
        if (!read)
            continue;
        if (auto *skipped = std::get_if<SkippedFile>(&*read)) {
            reading.skipped.push_back(std::move(*skipped));
            continue;
        }
        auto &result = std::get<TestResult>(*read);
        if (!from || result.started.date() >= *from)
            reading.results.push_back(std::move(result));
    }
    std::stable_sort(reading.results.begin(), reading.results.end(),
                     [](const TestResult &a, const TestResult &b) { return a.started < b.started; });
    return reading;
}

} // namespace physics
