// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace physics {

// A value of a settings file in the INI layout, read as it was typed in a text editor: a folder
// written \\server\klass-8a keeps its backslashes, which Qt's own INI reading takes for escapes
// and drops. Groups and keys are matched without regard to case, as Windows matches them; a value
// may stand in double quotes. Nothing when the file, the group or the key is missing; an empty
// string when the key is there with no value.
std::optional<QString> settingAsTyped(const QString &file, QStringView group, QStringView key);

} // namespace physics
