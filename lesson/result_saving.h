// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson/message_kinds.h"

#include <QByteArray>
#include <QString>

#include <variant>

namespace physics {

struct SavedResult {
    QString sha256;     // of the bytes as read back from the disk, in hexadecimal
    bool savedBefore;   // the same bytes were there already: a delivery made again
};

struct SaveRefusal {
    RefusalReason reason;  // Conflict, or NotSaved
    QString detail;
};

// Writes a result into the lesson's folder exactly as the pupil's program writes it into a class
// folder: the same bytes under the name it gave them, whole or not at all. The write goes to a
// temporary name of its own, which is then renamed without replacing; where the name is taken, the
// file there is compared: the same bytes are the same result saved before, other bytes a conflict.
// A file already there is never changed, moved or deleted.
std::variant<SavedResult, SaveRefusal> saveResultFile(const QString &folder, const QString &name, const QByteArray &bytes);

} // namespace physics
