// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/journal_start.h"

#include "app/journal_folder_default.h"
#include "app/program_version.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

namespace physics {
namespace {

constexpr const char *settingsName = "electrical-phenomena";
constexpr const char *folderKey = "journal/folder";

// Written once by the school for every pupil of the machine: a system-wide file, never the
// pupil's own settings.
QString journalFolder()
{
#ifdef Q_OS_WIN
    const QSettings settings(QCoreApplication::applicationDirPath() + u'/' + QLatin1String(settingsName) + QLatin1String(".ini"),
                             QSettings::IniFormat);
#else
    // On Linux Qt's native settings are its INI format, in /etc/xdg/electrical-phenomena.conf
    // (the first folder of XDG_CONFIG_DIRS where that is set); its IniFormat would read a .ini.
    const QSettings settings(QSettings::NativeFormat, QSettings::SystemScope, QLatin1String(settingsName));
#endif
    return settings.value(QLatin1String(folderKey), QString::fromUtf8(journalFolderDefault)).toString();
}

QString login()
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("USERNAME");
#else
    return qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"));
#endif
}

} // namespace

std::unique_ptr<Journal> startJournal()
{
    const QString folder = journalFolder();
    if (folder.isEmpty())
        return nullptr;
    const QString queue = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' +
                          QLatin1String(settingsName) + QLatin1String("/journal-queue");
    return std::make_unique<Journal>(JournalPlaces{folder, queue},
                                     ResultOrigin{QString::fromUtf8(programVersion), QSysInfo::machineHostName(), login()});
}

} // namespace physics
