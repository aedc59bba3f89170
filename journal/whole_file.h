// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace physics {

// Writes a new file whole or not at all: the bytes go to a temporary name beside it, are
// flushed to the disk, and only then take the file's own name; on Linux the folder is then
// synced, so that the name is on the disk too. The folder is never listed, so that this works
// in a folder where a pupil may only add files (where the pupil cannot open it to sync it,
// that is left undone and is no failure). A file of the name that is there already is left as
// it is (the same result, delivered before). Returns what failed, if anything.
std::optional<QString> writeWholeFile(const QString &folder, const QString &name, const QByteArray &bytes);

// Puts the latest renames in `folder` on the disk, where the system needs it asked (Linux). Where
// the folder cannot be opened for reading, or its file system syncs no folder, that is left to the
// file system and is no failure. False, with errno saying why, where the sync failed.
bool syncFolder(const QString &folder);

// The temporary name's ending: what a write that was cut off leaves behind.
inline constexpr const char *unfinishedSuffix = ".part";

} // namespace physics
