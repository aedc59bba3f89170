// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace physics {

// What a pupil may type as their name and class, and when two entries are the same pupil or the
// same class. The same rules hold in the pupil's dialog and for a file read back: a file whose
// name or class breaks them is no result.

// Why `name` is no pupil's name (2 to 60 characters after trimming: letters of any script,
// spaces, hyphens, apostrophes and dots), or nothing when it is one.
std::optional<QString> nameRefusal(const QString &name);
// Why `schoolClass` is no class (1 to 10 characters after trimming: letters, digits, spaces and
// hyphens, as "8А", "10 Б", "7-в"), or nothing when it is one.
std::optional<QString> classRefusal(const QString &schoolClass);

// An entry as it is kept: trimmed, its runs of spaces made one.
QString tidyEntry(const QString &entry);

// Equal for two entries of the same pupil: trimmed, spaces collapsed, case ignored, "ё" read as "е".
QString pupilKey(const QString &name);
// Equal for two entries of the same class: as for a pupil, and the Latin letters that look like
// Cyrillic ones (A, B, C, E, H, K, M, O, P, T, X) read as those.
QString classKey(const QString &schoolClass);

} // namespace physics
