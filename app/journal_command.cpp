// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/journal_command.h"

#include "journal/class_csv.h"
#include "journal/class_table.h"
#include "journal/journal_reading.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace physics {
namespace {

constexpr const char *usage = "electrical-phenomena: использование: --journal ПАПКА [--csv] [--today | --since ГГГГ-ММ-ДД]\n";

void print(std::FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

} // namespace

int showJournal(const QStringList &arguments)
{
    QString folder;
    bool csv = false;
    std::optional<QDate> from;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--csv")) {
            csv = true;
        } else if (argument == QLatin1String("--today") && !from) {
            from = QDate::currentDate();
        } else if (argument == QLatin1String("--since") && !from && i + 1 < arguments.size()) {
            from = QDate::fromString(arguments[++i], Qt::ISODate);
            if (!from->isValid()) {
                std::fprintf(stderr, "electrical-phenomena: --since: дата «%s» не в виде ГГГГ-ММ-ДД\n", qUtf8Printable(arguments[i]));
                return 2;
            }
        } else if (folder.isEmpty() && !argument.startsWith(u'-')) {
            folder = argument;
        } else {
            std::fputs(usage, stderr);
            return 2;
        }
    }
    if (folder.isEmpty()) {
        std::fputs(usage, stderr);
        return 2;
    }
    const QFileInfo place(folder);
    if (!place.isDir() || !place.isReadable()) {
        std::fprintf(stderr, "electrical-phenomena: папка журнала %s не найдена или не читается\n",
                     qUtf8Printable(QDir::toNativeSeparators(folder)));
        return 1;
    }

    const JournalReading reading = readJournal(folder, from);
    for (const SkippedFile &skipped : reading.skipped)
        std::fprintf(stderr, "electrical-phenomena: пропущен файл %s: %s\n", qUtf8Printable(skipped.name),
                     qUtf8Printable(skipped.why));
    print(stdout, csv ? classCsv(reading.results) : classTable(reading.results).toUtf8());
    return 0;
}

} // namespace physics
