// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace physics {

// A group of the school's settings: its name in the settings file, and its key under
// HKEY_LOCAL_MACHINE where Group Policy sets it (packaging/windows/policy/).
struct SettingsGroup {
    const char *name;
    const char *policyKey;
};
extern const SettingsGroup journalGroup;
extern const SettingsGroup lessonGroup;

// Written once by the school for every pupil of the machine: a system-wide file
// (/etc/xdg/<settings name>.conf; on Windows <settings name>.ini beside the program, below the
// policy), never the pupil's own settings. Nothing when neither names the key. Needs the
// application object.
std::optional<QString> systemSetting(const SettingsGroup &group, const char *key);

// That settings file. Needs the application object on Windows, where it lies beside the program.
QString systemSettingsFile();

} // namespace physics
