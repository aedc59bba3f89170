// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/class_folders.h"

#include "content/program_identity.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>

namespace physics {
namespace {

// The teacher's own settings, apart from the system-wide ones the school writes for pupils.
QSettings teacherSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(settingsName),
                     QStringLiteral("teacher"));
}

constexpr const char *foldersKey = "folders";
// A term's classes, and a few more.
constexpr int foldersKept = 12;

} // namespace

QStringList rememberedFolders()
{
    return teacherSettings().value(QLatin1String(foldersKey)).toStringList();
}

void rememberFolder(const QString &folder)
{
    const QString absolute = QDir(folder).absolutePath();
    QStringList folders = rememberedFolders();
    folders.removeAll(absolute);
    folders.prepend(absolute);
    teacherSettings().setValue(QLatin1String(foldersKey), folders.mid(0, foldersKept));
}

QString askForClassFolder(QWidget *parent)
{
    const QStringList known = rememberedFolders();
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Папка класса"), known.value(0, QDir::homePath()));
}

} // namespace physics
