// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace physics {

// A lesson opened on this machine, kept so that the teacher can go on with it and its tests can
// still come home at a later one.
struct KeptLesson {
    QString id;
    QString code;
    QString folder;
    QStringList classes;
    QDateTime opened;
};

// The teacher's own settings folder, where the lessons and the lesson log are kept.
QString teacherSettingsFolder();

// The lessons kept in `folder`, the latest first; none where the file is missing or unreadable.
std::vector<KeptLesson> readKeptLessons(const QString &folder);
// Keeps `lesson` first, in place of an earlier entry of the same identifier. False where the
// file could not be written.
bool keepLesson(const QString &folder, const KeptLesson &lesson);

// Where a lesson's results are saved: the class folder where this window can write into it, else
// a folder of the teacher's own on this machine; nothing where neither can be written.
std::optional<QString> lessonResultsFolder(const QString &classFolder);

} // namespace physics
