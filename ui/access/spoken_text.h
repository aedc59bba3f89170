// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace physics {

// A text as a screen reader should be handed it: the marks it would name aloud give way to pauses
// or words (which are heard only as pauses is said in assets/heard_marks.h), and runs of spaces
// close up. Numbers and units are read as a teacher reads them (ui/access/spoken_forms.h).
QString forListening(const QString &text);

// Parts joined into sentences, each ended by a full stop unless it ends in a mark of its own.
QString sentences(const QStringList &parts);

} // namespace physics
