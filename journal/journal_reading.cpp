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

JournalReading readJournal(const QString &folder, std::optional<QDate> from)
{
    JournalReading reading;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        if (name.endsWith(QLatin1String(unfinishedSuffix))) {
            reading.skipped.push_back({name, QStringLiteral("запись прервана, файл не дописан")});
            continue;
        }
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            reading.skipped.push_back({name, file.errorString()});
            continue;
        }
        auto parsed = resultFromJson(file.readAll());
        if (auto *why = std::get_if<QString>(&parsed)) {
            reading.skipped.push_back({name, *why});
            continue;
        }
        auto &result = std::get<TestResult>(parsed);
        if (!from || result.started.date() >= *from)
            reading.results.push_back(std::move(result));
    }
    std::stable_sort(reading.results.begin(), reading.results.end(),
                     [](const TestResult &a, const TestResult &b) { return a.started < b.started; });
    return reading;
}

} // namespace physics
