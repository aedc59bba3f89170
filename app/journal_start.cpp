// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/journal_start.h"

#include "app/error_line.h"
#include "app/journal_folder_default.h"
#include "app/setting_as_typed.h"
#include "app/system_account.h"
#include "content/program_identity.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

namespace physics {
namespace {

#ifdef Q_OS_WIN
// Where Group Policy puts what an administrator sets for a whole room (packaging/windows/policy/):
// it wins over the file beside the program, which a pupil with rights to that folder could edit.
std::optional<QString> policySetting(const char *key)
{
    const QSettings policy(QStringLiteral("HKEY_LOCAL_MACHINE\\") + QLatin1String(policyKey), QSettings::NativeFormat);
    const QVariant value = policy.value(QLatin1String(key));
    return value.isValid() ? std::optional(value.toString()) : std::nullopt;
}
#endif

// Written once by the school for every pupil of the machine: a system-wide file, never the
// pupil's own settings. Nothing when the file does not name the key.
std::optional<QString> systemSetting(const char *key)
{
#ifdef Q_OS_WIN
    if (auto byPolicy = policySetting(key))
        return byPolicy;
    // Read as typed, for a Windows folder is written with backslashes: \\server\klass-8a.
    return settingAsTyped(systemSettingsFile(), u"journal", QString::fromLatin1(key));
#else
    // On Linux Qt's native settings are its INI format, in /etc/xdg/<settingsName>.conf
    // (the first folder of XDG_CONFIG_DIRS where that is set); its IniFormat would read a .ini.
    const QSettings settings(QSettings::NativeFormat, QSettings::SystemScope, QLatin1String(settingsName));
    const QVariant value = settings.value(QStringLiteral("journal/") + QLatin1String(key));
    return value.isValid() ? std::optional(value.toString()) : std::nullopt;
#endif
}

} // namespace

QString systemSettingsFile()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + u'/' + QLatin1String(settingsName) + QLatin1String(".ini");
#else
    return QSettings(QSettings::NativeFormat, QSettings::SystemScope, QLatin1String(settingsName)).fileName();
#endif
}

JournalSettings journalSettings()
{
    const QString askName = systemSetting("ask-name").value_or(QString()).trimmed();
    return {systemSetting("folder").value_or(QString::fromUtf8(journalFolderDefault)),
            askName.compare(u"false", Qt::CaseInsensitive) != 0 && askName != u"0"};
}

std::unique_ptr<Journal> startJournal(const JournalSettings &settings)
{
    const QString &folder = settings.folder;
    if (folder.isEmpty())
        return nullptr;
    const QString queue = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' +
                          QLatin1String(settingsName) + QLatin1String("/journal-queue");
    return std::make_unique<Journal>(JournalPlaces{folder, queue},
                                     ResultOrigin{QString::fromUtf8(programVersion), QSysInfo::machineHostName(), systemLogin()},
                                     [](const QString &what) { printErrorLine(QStringLiteral("журнал: ") + what); });
}

} // namespace physics
