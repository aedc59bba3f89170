// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/identifiers.h"

#include <QRandomGenerator>

#include <algorithm>

namespace physics {
namespace {

// Draws identifiers and lesson codes from the system's random source, and checks that a text has
// exactly their length and digits.
constexpr int identifierDigits = 32;
constexpr int codeDigits = 4;

} // namespace

QString newIdentifier()
{
    QString text;
    // Two 64-bit halves of 16 digits each; without the padding a half such as 0x1f would give two
    // digits, and isIdentifier would reject the text.
    for (int half = 0; half < 2; ++half)
        text += QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0');
    return text;
}

bool isIdentifier(const QString &text)
{
    return text.size() == identifierDigits && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

QString newLessonCode()
{
    // The draw is 0 to 9999, so 7 becomes 0007.
    return QString::number(QRandomGenerator::system()->bounded(10000)).rightJustified(codeDigits, u'0');
}

bool isLessonCode(const QString &text)
{
    return text.size() == codeDigits && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace physics
