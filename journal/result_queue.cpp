// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/result_queue.h"

#include "journal/result_format.h"
#include "journal/whole_file.h"

#include <QDir>
#include <QFile>

namespace physics {

std::optional<QString> ResultQueue::add(const QString &name, const QByteArray &bytes) const
{
    if (!QDir().mkpath(folder_))
        return QStringLiteral("%1: не удаётся создать папку очереди").arg(QDir::toNativeSeparators(folder_));
    return writeWholeFile(folder_, name, bytes);
}

std::optional<QString> ResultQueue::deliverTo(const QString &journalFolder) const
{
    // Names begin with the time the test finished, so that their order is the order of the tests.
    const QDir queue(folder_);
    const QStringList waiting = queue.entryList({QLatin1Char('*') + QLatin1String(resultFileSuffix)}, QDir::Files, QDir::Name);
    for (const QString &name : waiting) {
        QFile queued(queue.filePath(name));
        if (!queued.open(QIODevice::ReadOnly))
            return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(queued.fileName()), queued.errorString());
        if (const auto failed = writeWholeFile(journalFolder, name, queued.readAll()))
            return failed;
        queued.remove();
    }
    return std::nullopt;
}

} // namespace physics
