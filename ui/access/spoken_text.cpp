// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/spoken_text.h"

#include "ui/access/spoken_forms.h"

#include "assets/heard_marks.h"

#include <QRegularExpression>

#include <utility>

namespace physics {

QString forListening(const QString &text)
{
    // Compiled once, on the first call. A dash needs space on both sides to become a comma, so a
    // hyphen inside a word or a minus against its number stays.
    static const std::pair<QRegularExpression, QString> replacements[] = {
        {QRegularExpression(QStringLiteral("\\s+[-–—]\\s+")), QStringLiteral(", ")},
        {QRegularExpression(QStringLiteral("[:;]")), QStringLiteral(".")},
        {QRegularExpression(QStringLiteral("[()«»\"“”„]")), QString()},
    };
    // Before the marks change: "R:5 Ом" would become "R.5 Ом", and a number straight after a full
    // stop is not put into words.
    QString heard = spokenForms(text);
    for (const auto &[mark, spoken] : replacements)
        heard.replace(mark, spoken);
    return heard.simplified();
}

QString sentences(const QStringList &parts)
{
    QString joined;
    for (const QString &part : parts) {
        const QString heard = forListening(part);
        // A part of nothing but spaces or brackets leaves no stray full stop, and back() below has
        // a character to read.
        if (heard.isEmpty())
            continue;
        if (!joined.isEmpty())
            joined += u' ';
        joined += heard;
        if (!QStringView(sentenceEnds).contains(heard.back()))
            joined += u'.';
    }
    return joined;
}

} // namespace physics
