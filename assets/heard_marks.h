// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

namespace physics {

// Which marks of a text a screen reader speaks as words. At its default level of punctuation Orca
// names most of them in the middle of a sentence ("двоеточие", "левая круглая", "минус"), so a
// text handed to a screen reader holds only letters, digits, spaces, the marks below, which are
// heard only as pauses, and the marks that join a word: a hyphen ("из-за"), which is not heard at
// all, and the @ of an e-mail address, which is read as part of it. The window
// turns the other marks into pauses or leaves them out (ui/access/spoken_text.cpp), a picture whose
// words hold one fails the build (assets/bake/picture_text.cpp), and the Orca test listens for
// them in what Orca says (tests/orca_test.py reads the marks from this file).
inline constexpr char16_t pauseMarks[] = u".,?!…";
// Those of them that end a sentence.
inline constexpr char16_t sentenceEnds[] = u".?!…";
// Marks heard as part of the word they stand inside.
inline constexpr char16_t wordJoiners[] = u"-@";

// The position of the first character in TEXT that a screen reader would speak as a word of its
// own; -1 when there is none.
inline qsizetype firstMarkReadAloud(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isLetterOrNumber() || c.isSpace() || QStringView(pauseMarks).contains(c))
            continue;
        if (QStringView(wordJoiners).contains(c) && i > 0 && i + 1 < text.size() && text[i - 1].isLetter() &&
            text[i + 1].isLetter())
            continue;
        return i;
    }
    return -1;
}

} // namespace physics
