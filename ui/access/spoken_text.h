// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace physics {

// A text as a screen reader should be handed it: with its default settings Orca reads most
// punctuation aloud ("двоеточие", "левая круглая"), so the marks it would name give way to pauses
// or words, and runs of spaces close up. Full stops, commas, question and exclamation marks and
// the ellipsis stay: they are only heard as pauses. Numbers and units are read as a teacher reads
// them (ui/access/spoken_forms.h).
QString forListening(const QString &text);

// Parts joined into sentences, each ended by a full stop unless it ends in a mark of its own.
QString sentences(const QStringList &parts);

} // namespace physics
