// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/installer_setting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace physics {
namespace {

// The installer's mark, and a word to whoever opens the file in Notepad.
constexpr const char *installerLine =
    "; Записано установщиком и удаляется вместе с программой. Свои настройки пишите без этой строки.";

bool writtenByInstaller(const QString &file)
{
    QFile opened(file);
    if (!opened.open(QIODevice::ReadOnly))
        return false;
    QByteArray first = opened.readLine().trimmed();
    if (first.startsWith("\xEF\xBB\xBF"))
        first.remove(0, 3);
    return first == installerLine;
}

QString handWritten(const QString &file)
{
    return QStringLiteral("%1 написан не установщиком и оставлен как есть").arg(QDir::toNativeSeparators(file));
}

} // namespace

std::optional<QString> writeInstallerSetting(const QString &file, const QString &folder)
{
    // A line break would end the key and start whatever follows it as settings of its own.
    if (folder.trimmed().isEmpty() || folder.contains(u'\n') || folder.contains(u'\r'))
        return QStringLiteral("папка журнала «%1» не годится: пустая или в несколько строк").arg(folder);
    if (QFileInfo::exists(file) && !writtenByInstaller(file))
        return handWritten(file);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile saved(file);
    if (!saved.open(QIODevice::WriteOnly))
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), saved.errorString());
    // UTF-8, as both readers of the file take it, so that a Cyrillic folder stays what it was.
    saved.write(QByteArray(installerLine) + "\n[journal]\nfolder=" + folder.toUtf8() + '\n');
    if (!saved.commit())
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), saved.errorString());
    return std::nullopt;
}

std::optional<QString> removeInstallerSetting(const QString &file)
{
    if (!QFileInfo::exists(file))
        return std::nullopt;
    if (!writtenByInstaller(file))
        return handWritten(file);
    QFile removed(file);
    if (!removed.remove())
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), removed.errorString());
    return std::nullopt;
}

} // namespace physics
