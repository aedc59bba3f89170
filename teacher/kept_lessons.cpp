// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/kept_lessons.h"

#include "content/program_identity.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>

namespace physics {
namespace {

// Keeps the opened lessons as one JSON array on disk and chooses the folder that a lesson's
// results go into. Nothing is held between calls: the list is read from the file each time, and
// keeping a lesson means reading all of it, changing it in memory and writing it back whole. The
// reader and the writer must therefore agree on the key names. The results folder is settled by
// trying to make a file, first in the class folder and then in one under the user's own data
// location.
constexpr const char *keptFileName = "lessons.json";

QString ownFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location) + QLatin1Char('/') + QString::fromUtf8(settingsName);
}

// A folder is taken as writable only once a file has been made in it and removed again: its
// permissions alone do not say what a share or a drop box allows.
bool canWriteInto(const QString &folder)
{
    // The X's are replaced to make a name not yet taken, and the destructor removes the file when
    // the function returns.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".lesson-XXXXXX")));
    return probe.open();
}

} // namespace

QString teacherSettingsFolder()
{
    return ownFolder(QStandardPaths::GenericConfigLocation);
}

std::vector<KeptLesson> readKeptLessons(const QString &folder)
{
    std::vector<KeptLesson> lessons;
    QFile file(QDir(folder).filePath(QLatin1String(keptFileName)));
    if (!file.open(QIODevice::ReadOnly))
        return lessons;
    // Text that is not a JSON array yields an empty array here, so a damaged file reads as no
    // lessons.
    for (const QJsonValue &value : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject entry = value.toObject();
        KeptLesson lesson{entry.value(QLatin1String("id")).toString(), entry.value(QLatin1String("code")).toString(),
                          entry.value(QLatin1String("folder")).toString(), {},
                          QDateTime::fromString(entry.value(QLatin1String("opened")).toString(), Qt::ISODate)};
        for (const QJsonValue &schoolClass : entry.value(QLatin1String("classes")).toArray())
            lesson.classes << schoolClass.toString();
        // Only an entry without an identifier or a folder is dropped; a missing code, class list
        // or time just stays empty.
        if (!lesson.id.isEmpty() && !lesson.folder.isEmpty())
            lessons.push_back(lesson);
    }
    return lessons;
}

bool keepLesson(const QString &folder, const KeptLesson &lesson)
{
    std::vector<KeptLesson> lessons = readKeptLessons(folder);
    // Erasing before inserting keeps each identifier once and moves a reopened lesson to the
    // front: B, A becomes A, B when A is kept again.
    std::erase_if(lessons, [&](const KeptLesson &kept) { return kept.id == lesson.id; });
    lessons.insert(lessons.begin(), lesson);
    QJsonArray entries;
    for (const KeptLesson &kept : lessons)
        entries.append(QJsonObject{{QStringLiteral("id"), kept.id},
                                   {QStringLiteral("code"), kept.code},
                                   {QStringLiteral("folder"), kept.folder},
                                   {QStringLiteral("classes"), QJsonArray::fromStringList(kept.classes)},
                                   {QStringLiteral("opened"), kept.opened.toString(Qt::ISODate)}});
    QSaveFile file(QDir(folder).filePath(QLatin1String(keptFileName)));
    // The folder has to exist before the file can be opened. QSaveFile replaces the old list only
    // at commit, so a failure at an earlier step leaves it as it was.
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(entries).toJson()) >= 0 && file.commit();
}

std::optional<QString> lessonResultsFolder(const QString &classFolder)
{
    if (canWriteInto(classFolder))
        return classFolder;
    // Reached only when the class folder refused the probe, so the teacher's own folder is not
    // created needlessly.
    const QString own = ownFolder(QStandardPaths::GenericDataLocation) + QStringLiteral("/lessons");
    if (QDir().mkpath(own) && canWriteInto(own))
        return own;
    return std::nullopt;
}

} // namespace physics
