// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/pupil_names.h"

namespace physics {
namespace {

// Decides whether a typed or stored name or class is acceptable, tidies it for keeping, and
// derives the keys by which two entries compare as one. Typed entries share one check of length
// and characters, while stored ones go through a looser check; both return the reason for a
// refusal, or nothing. Neither check changes the entry, so tidying is a separate step for the
// caller. The keys start from the same tidying, so a raw entry and its tidied form give equal
// keys.
constexpr qsizetype shortestName = 2;
constexpr qsizetype longestName = 60;
constexpr qsizetype shortestClass = 1;
constexpr qsizetype longestClass = 10;

// Latin capitals a pupil types for the Cyrillic letter of the same look, in a class's name.
constexpr std::pair<char16_t, char16_t> latinLookalikes[] = {
    {u'A', u'А'}, {u'B', u'В'}, {u'C', u'С'}, {u'E', u'Е'}, {u'H', u'Н'}, {u'K', u'К'},
    {u'M', u'М'}, {u'O', u'О'}, {u'P', u'Р'}, {u'T', u'Т'}, {u'X', u'Х'},
};

bool isNameMark(QChar c)
{
    return c == u' ' || c == u'-' || c == u'\'' || c == u'’' || c == u'.';
}

bool isClassMark(QChar c)
{
    return c == u' ' || c == u'-';
}

// The length is checked before the characters, and the first failure is the answer. Sizes count
// UTF-16 units after composition. A combining mark passes in either field, since some letters have
// no composed form and keep their mark as a separate QChar.
template <typename Allowed>
std::optional<QString> refusal(const QString &entry, qsizetype shortest, qsizetype longest, Allowed allowed,
                               const QString &allowedWords)
{
    // Only the ends are trimmed before the check: a tab or a line break inside is refused, not
    // quietly made a space.
    const QString trimmed = entry.normalized(QString::NormalizationForm_C).trimmed();
    if (trimmed.size() < shortest)
        return shortest == 1 ? QStringLiteral("Поле не заполнено.")
                             : QStringLiteral("Нужно не меньше %1 знаков.").arg(shortest);
    if (trimmed.size() > longest)
        return QStringLiteral("Нужно не больше %1 знаков.").arg(longest);
    for (const QChar c : trimmed)
        if (!allowed(c) && !c.isMark())
            return c.isPrint() && !c.isSpace() ? QStringLiteral("Знак «%1» здесь не подходит: можно только %2.").arg(c, allowedWords)
                                               : QStringLiteral("Здесь можно только %1.").arg(allowedWords);
    return std::nullopt;
}

// Tidying composes "е" and a separate diaeresis into "ё". Folding must come before the
// replacement, which looks for the small letter only: "Ё" becomes "ё", then "е".
QString sameKey(const QString &entry)
{
    QString key = tidyEntry(entry).toCaseFolded();
    key.replace(u'ё', u'е');
    return key;
}

} // namespace

std::optional<QString> nameRefusal(const QString &name)
{
    return refusal(name, shortestName, longestName, [](QChar c) { return c.isLetter() || isNameMark(c); },
                   QStringLiteral("буквы, пробел, дефис, апостроф и точка"));
}

std::optional<QString> classRefusal(const QString &schoolClass)
{
    return refusal(schoolClass, shortestClass, longestClass,
                   [](QChar c) { return c.isLetterOrNumber() || isClassMark(c); },
                   QStringLiteral("буквы, цифры, пробел и дефис"));
}

std::optional<QString> storedEntryRefusal(const QString &entry)
{
    const QString trimmed = entry.normalized(QString::NormalizationForm_C).trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("Поле не заполнено.");
    if (trimmed.size() > longestStoredEntry)
        return QStringLiteral("Нужно не больше %1 знаков.").arg(longestStoredEntry);
    // A tab inside is a control character and is refused; a line break at either end has already
    // been trimmed away.
    for (const QChar c : trimmed)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            return QStringLiteral("Управляющий знак или перевод строки.");
    return std::nullopt;
}

QString tidyEntry(const QString &entry)
{
    return entry.normalized(QString::NormalizationForm_C).simplified();
}

QString pupilKey(const QString &name)
{
    return sameKey(name);
}

QString classKey(const QString &schoolClass)
{
    // Upper case first, because the lookalike table holds capitals only: Latin "10 b" becomes "10
    // B", then takes the Cyrillic "В", loses its space, and is folded by sameKey to "10в".
    QString upper = tidyEntry(schoolClass).toUpper();
    for (QChar &c : upper)
        for (const auto &[latin, cyrillic] : latinLookalikes)
            if (c == QChar(latin))
                c = QChar(cyrillic);
    upper.remove(u' ');
    return sameKey(upper);
}

} // namespace physics
