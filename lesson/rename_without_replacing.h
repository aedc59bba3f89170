// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace physics {

enum class Renamed { Done, NameTaken, Failed };

struct RenameOutcome {
    Renamed what;
    QString why;  // what failed, for Renamed::Failed
};

// Gives the file at `from` the name `to` in one step that never replaces a file of that name,
// however close another writer comes: the system refuses where the name is taken.
RenameOutcome renameWithoutReplacing(const QString &from, const QString &to);

} // namespace physics
