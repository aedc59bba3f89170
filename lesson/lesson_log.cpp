// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/lesson_log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace physics {

// Only the folder is kept: each record opens the log, appends one line and closes it, so a folder
// removed meanwhile is made again.
LessonLog::LessonLog(QString folder) : folder_(std::move(folder)) {}

QString LessonLog::path() const
{
    return QDir(folder_).filePath(QLatin1String(fileName));
}

bool LessonLog::record(const char *event, QJsonObject details) const
{
    // Inserting replaces a key already present, so a detail named "time" or "event" gives way to
    // the values set here.
    details.insert(QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    details.insert(QStringLiteral("event"), QLatin1String(event));
    QFile log(path());
    if (!QDir().mkpath(folder_) || !log.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return log.write(QJsonDocument(details).toJson(QJsonDocument::Compact) + '\n') > 0 && log.flush();
}

} // namespace physics
