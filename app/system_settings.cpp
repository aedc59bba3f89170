// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/system_settings.h"

#include "app/setting_as_typed.h"
#include "content/program_identity.h"

#include <QCoreApplication>
#include <QSettings>

namespace physics {

const SettingsGroup journalGroup{"journal", policyKey};
const SettingsGroup lessonGroup{"lesson", lessonPolicyKey};

namespace {

#ifdef Q_OS_WIN
// Where Group Policy puts what an administrator sets for a whole room: it wins over the file
// beside the program, which a pupil with rights to that folder could edit.
std::optional<QString> policySetting(const SettingsGroup &group, const char *key)
{
    const QSettings policy(QStringLiteral("HKEY_LOCAL_MACHINE\\") + QLatin1String(group.policyKey), QSettings::NativeFormat);
    const QVariant value = policy.value(QLatin1String(key));
    return value.isValid() ? std::optional(value.toString()) : std::nullopt;
}
#endif

} // namespace

std::optional<QString> systemSetting(const SettingsGroup &group, const char *key)
{
#ifdef Q_OS_WIN
    if (auto byPolicy = policySetting(group, key))
        return byPolicy;
    // Read as typed, for a Windows folder is written with backslashes: \\server\klass-8a.
    return settingAsTyped(systemSettingsFile(), QString::fromLatin1(group.name), QString::fromLatin1(key));
#else
    // On Linux Qt's native settings are its INI format, in /etc/xdg/<settingsName>.conf
    // (the first folder of XDG_CONFIG_DIRS where that is set); its IniFormat would read a .ini.
    const QSettings settings(QSettings::NativeFormat, QSettings::SystemScope, QLatin1String(settingsName));
    const QVariant value = settings.value(QLatin1String(group.name) + u'/' + QLatin1String(key));
    return value.isValid() ? std::optional(value.toString()) : std::nullopt;
#endif
}

QString systemSettingsFile()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + u'/' + QLatin1String(settingsName) + QLatin1String(".ini");
#else
    return QSettings(QSettings::NativeFormat, QSettings::SystemScope, QLatin1String(settingsName)).fileName();
#endif
}

} // namespace physics
