// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace physics {

// The class folder an administrator gave an installer (the setup's /JOURNAL=, the MSI's JOURNAL=),
// kept in the system's settings file as the installer's own: the file is the installer's while its
// first line says so. An upgrade writes it anew or leaves it; the uninstaller removes it. A file
// an administrator wrote by hand is never overwritten nor removed. Each returns why it did nothing,
// or nothing when it is done.
std::optional<QString> writeInstallerSetting(const QString &file, const QString &folder);
std::optional<QString> removeInstallerSetting(const QString &file);

} // namespace physics
