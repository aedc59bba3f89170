// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/journal_reading.h"

#include "journal/result_format.h"
#include "journal/whole_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <algorithm>

namespace physics {

bool isSystemLeftover(const QString &fileName)
{
    return fileName.startsWith(u'.') || fileName.startsWith(QLatin1String("~$"))
           || fileName.compare(QLatin1String("Thumbs.db"), Qt::CaseInsensitive) == 0
           || fileName.compare(QLatin1String("desktop.ini"), Qt::CaseInsensitive) == 0;
}

std::optional<JournalFile> readJournalFile(const QFileInfo &file, const QDateTime &now)
{
    const QString name = file.fileName();
    if (isSystemLeftover(name))
        return std::nullopt;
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

QStringList journalFiles(const QString &folder)
{
    // Hidden and system files too, so that a result is read whatever marks a copying tool left on
    // it; what systems leave is passed over by its name. Listed name by name: a listing of QDir's
    // holds every file's details at once.
    QStringList names;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (files.hasNext()) {
        files.next();
        names << files.fileName();
    }
    std::sort(names.begin(), names.end());
    std::stable_partition(names.begin(), names.end(), isResultFileName);
    return names;
}

std::optional<QString> ReadTests::originalOf(const QString &name, const TestResult &result)
{
    // One machine and login start and finish one test at one millisecond: that is the test, whatever
    // else a copy's bytes may differ in. Kept as a 64-bit hash, so that ten thousand results cost
    // the window little; the name kept shares the listing's text.
    const std::size_t identity = qHashMulti(0, result.origin.machine, result.origin.login, result.started.toMSecsSinceEpoch(),
                                            result.finished.toMSecsSinceEpoch(), int(result.level));
    const auto known = seen_.constFind(identity);
    // The program writes each test once, under one name of its own: two such files are two tests,
    // whatever a machine's clock said.
    if (known != seen_.cend() && !isResultFileName(name))
        return *known;
    if (known == seen_.cend())
        seen_.insert(identity, name);
    return std::nullopt;
}

SkippedFile ReadTests::copyOf(const QString &name, const QString &original)
{
    return {name, QStringLiteral("копия файла %1: тот же тест, учтён один раз").arg(original)};
}

JournalReading readJournal(const QString &folder)
{
    JournalReading reading;
    ReadTests read;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDir place(folder);
    for (const QString &name : journalFiles(folder)) {
        const QFileInfo file(place.filePath(name));
        auto found = readJournalFile(file, now);
        if (!found)
            continue;
        if (auto *skipped = std::get_if<SkippedFile>(&*found)) {
            reading.skipped.push_back(std::move(*skipped));
            continue;
        }
        auto &result = std::get<TestResult>(*found);
        if (const auto original = read.originalOf(file.fileName(), result))
            reading.skipped.push_back(ReadTests::copyOf(file.fileName(), *original));
        else
            reading.results.push_back(std::move(result));
    }
    std::stable_sort(reading.results.begin(), reading.results.end(),
                     [](const TestResult &a, const TestResult &b) { return a.started < b.started; });
    return reading;
}

} // namespace physics
