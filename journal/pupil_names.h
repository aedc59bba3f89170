// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace physics {

// What a pupil may type as their name and class, what a file may bring in as one, and when two
// entries are the same pupil or the same class. The dialog's rules may grow stricter from one
// year to the next; a file's rule is looser and stays, so that last term's files still read.

// Why `name` is no pupil's name (2 to 60 characters after trimming: letters of any script,
// spaces, hyphens, apostrophes and dots), or nothing when it is one.
std::optional<QString> nameRefusal(const QString &name);
// Why `schoolClass` is no class (1 to 10 characters after trimming: letters, digits, spaces and
// hyphens, as "8А", "10 Б", "7-в"), or nothing when it is one.
std::optional<QString> classRefusal(const QString &schoolClass);

// Why a name or class read from a file is none (nothing after trimming, longer than
// `longestStoredEntry`, or holding a control character or a line break), or nothing when it is one.
std::optional<QString> storedEntryRefusal(const QString &entry);
inline constexpr qsizetype longestStoredEntry = 100;

// An entry as it is kept: trimmed, its runs of spaces made one.
QString tidyEntry(const QString &entry);

// Equal for two entries of the same pupil: trimmed, spaces collapsed, case ignored, "ё" read as "е".
QString pupilKey(const QString &name);
// Equal for two entries of the same class: as for a pupil, with no spaces at all ("8 А" is "8А"),
// and the Latin letters that look like Cyrillic ones (A, B, C, E, H, K, M, O, P, T, X) read as those.
QString classKey(const QString &schoolClass);

} // namespace physics
