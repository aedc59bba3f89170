// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/spoken_forms.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace physics {
namespace {

enum class Gender { Masculine, Feminine };

// The form a noun takes after a whole number: "один вольт", "два вольта", "пять вольт"; and
// after a decimal or a fraction, whatever it is, the second: "1,5 вольта", "7/6 ома".
struct NounForms {
    QStringView one;
    QStringView few;
    QStringView many;

    constexpr QStringView after(int number) const
    {
        const int last = number % 10;
        const int lastTwo = number % 100;
        if (lastTwo >= 11 && lastTwo <= 14)
            return many;
        if (last == 1)
            return one;
        return last >= 2 && last <= 4 ? few : many;
    }
    constexpr QStringView afterAPart() const { return few; }
};

struct Unit {
    QStringView symbol;
    Gender gender;
    NounForms name;
};

// The units the program's texts print after a value.
constexpr Unit units[] = {
    {u"В", Gender::Masculine, {u"вольт", u"вольта", u"вольт"}},
    {u"А", Gender::Masculine, {u"ампер", u"ампера", u"ампер"}},
    {u"мА", Gender::Masculine, {u"миллиампер", u"миллиампера", u"миллиампер"}},
    {u"Ом", Gender::Masculine, {u"ом", u"ома", u"ом"}},
    {u"кОм", Gender::Masculine, {u"килоом", u"килоома", u"килоом"}},
    {u"Вт", Gender::Masculine, {u"ватт", u"ватта", u"ватт"}},
    {u"Кл", Gender::Masculine, {u"кулон", u"кулона", u"кулонов"}},
    {u"с", Gender::Feminine, {u"секунда", u"секунды", u"секунд"}},
    {u"мг", Gender::Masculine, {u"миллиграмм", u"миллиграмма", u"миллиграммов"}},
};

// Letters a synthesiser would read as a word, or in another language, named as a teacher names
// them: among them the answer letters, Latin on screen, which it would read in English ("си").
constexpr std::pair<QStringView, QStringView> namedLetters[] = {
    {u"A", u"а"}, {u"B", u"бэ"}, {u"C", u"цэ"}, {u"D", u"дэ"}, {u"ЭДС", u"э дэ эс"}, {u"Ag", u"аргентум"},
};

// Whole numbers in words go up to this; a larger one stays in digits.
constexpr int wordsBelow = 1000000;

QString cardinal(int number, Gender gender)
{
    static const QStringList ones{"", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"};
    static const QStringList onesFeminine{"", "одна", "две"};
    static const QStringList teens{"десять", "одиннадцать", "двенадцать", "тринадцать", "четырнадцать",
                                   "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"};
    static const QStringList tens{"", "", "двадцать", "тридцать", "сорок", "пятьдесят", "шестьдесят", "семьдесят",
                                  "восемьдесят", "девяносто"};
    static const QStringList hundreds{"", "сто", "двести", "триста", "четыреста", "пятьсот", "шестьсот", "семьсот",
                                      "восемьсот", "девятьсот"};
    constexpr NounForms thousand{u"тысяча", u"тысячи", u"тысяч"};
    if (number == 0)
        return QStringLiteral("ноль");
    QStringList words;
    if (number >= 1000)
        words << cardinal(number / 1000, Gender::Feminine) << thousand.after(number / 1000).toString();
    const int below = number % 1000;
    words << hundreds[below / 100];
    const int rest = below % 100;
    if (rest >= 10 && rest < 20) {
        words << teens[rest - 10];
    } else {
        words << tens[rest / 10];
        const int last = rest % 10;
        words << (gender == Gender::Feminine && last > 0 && last < 3 ? onesFeminine[last] : ones[last]);
    }
    words.removeAll(QString());
    return words.join(u' ');
}

// The parts a decimal counts in, by the number of its digits after the comma: "одна десятая",
// "пять десятых".
constexpr NounForms decimalParts[] = {
    {u"десятая", u"десятых", u"десятых"},
    {u"сотая", u"сотых", u"сотых"},
    {u"тысячная", u"тысячных", u"тысячных"},
    {u"десятитысячная", u"десятитысячных", u"десятитысячных"},
};

// The parts a fraction counts in, by its denominator from 2: "одна шестая", "семь шестых".
constexpr NounForms fractionParts[] = {
    {u"вторая", u"вторых", u"вторых"},
    {u"третья", u"третьих", u"третьих"},
    {u"четвёртая", u"четвёртых", u"четвёртых"},
    {u"пятая", u"пятых", u"пятых"},
    {u"шестая", u"шестых", u"шестых"},
    {u"седьмая", u"седьмых", u"седьмых"},
    {u"восьмая", u"восьмых", u"восьмых"},
    {u"девятая", u"девятых", u"девятых"},
    {u"десятая", u"десятых", u"десятых"},
    {u"одиннадцатая", u"одиннадцатых", u"одиннадцатых"},
    {u"двенадцатая", u"двенадцатых", u"двенадцатых"},
    {u"тринадцатая", u"тринадцатых", u"тринадцатых"},
    {u"четырнадцатая", u"четырнадцатых", u"четырнадцатых"},
    {u"пятнадцатая", u"пятнадцатых", u"пятнадцатых"},
    {u"шестнадцатая", u"шестнадцатых", u"шестнадцатых"},
    {u"семнадцатая", u"семнадцатых", u"семнадцатых"},
    {u"восемнадцатая", u"восемнадцатых", u"восемнадцатых"},
    {u"девятнадцатая", u"девятнадцатых", u"девятнадцатых"},
    {u"двадцатая", u"двадцатых", u"двадцатых"},
};
constexpr int firstDenominator = 2;

// "ноль целых одна тысячная", or nothing when it has more places than there are words for.
std::optional<QString> decimalInWords(int whole, const QString &places)
{
    const int count = int(places.size());
    if (count > int(std::size(decimalParts)))
        return std::nullopt;
    constexpr NounForms wholes{u"целая", u"целых", u"целых"};
    const int part = places.toInt();
    return QStringList{cardinal(whole, Gender::Feminine), wholes.after(whole).toString(),
                       cardinal(part, Gender::Feminine), decimalParts[count - 1].after(part).toString()}
        .join(u' ');
}

// "семь шестых"; where a denominator has no word here, read as the digits "дробь" the digits.
QString fractionInWords(int numerator, int denominator)
{
    const int at = denominator - firstDenominator;
    if (at < 0 || at >= int(std::size(fractionParts)))
        return QStringLiteral("%1 дробь %2").arg(numerator).arg(denominator);
    return cardinal(numerator, Gender::Feminine) + u' ' + fractionParts[at].after(numerator).toString();
}

const Unit *unitOf(QStringView symbol)
{
    const auto found = std::find_if(std::begin(units), std::end(units), [&](const Unit &u) { return u.symbol == symbol; });
    return found == std::end(units) ? nullptr : found;
}

// A number not inside a word or another number, with its decimals or its denominator, and the unit
// printed after it. A longer symbol is tried first, so that "мА" is not taken for "м".
const QRegularExpression &valuePattern()
{
    static const QRegularExpression pattern = [] {
        QStringList symbols;
        for (const Unit &unit : units)
            symbols << QRegularExpression::escape(unit.symbol);
        std::sort(symbols.begin(), symbols.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
        return QRegularExpression(QStringLiteral("(?<![\\p{L}\\d,./])(\\d+)(?:,(\\d+)|\\s*/\\s*(\\d+))?"
                                                 "(?:\\s+(%1))?(?![\\p{L}\\d])")
                                      .arg(symbols.join(u'|')));
    }();
    return pattern;
}

QString valueInWords(const QRegularExpressionMatch &value)
{
    const QString printed = value.captured(0);
    bool small = false;
    const int whole = value.captured(1).toInt(&small);
    if (!small || whole >= wordsBelow)
        return printed;
    const Unit *unit = unitOf(value.capturedView(4));
    QString number;
    const NounForms *agreeing = unit ? &unit->name : nullptr;
    if (value.hasCaptured(2)) {
        const auto decimal = decimalInWords(whole, value.captured(2));
        if (!decimal)
            return printed;
        number = *decimal;
    } else if (value.hasCaptured(3)) {
        number = fractionInWords(whole, value.captured(3).toInt());
    } else if (unit) {
        return cardinal(whole, unit->gender) + u' ' + unit->name.after(whole).toString();
    } else {
        // A whole number alone: the synthesiser reads it well, agreeing it with the next word.
        return printed;
    }
    return agreeing ? number + u' ' + agreeing->afterAPart().toString() : number;
}

} // namespace

QString spokenForms(const QString &printed)
{
    QString spoken;
    qsizetype from = 0;
    for (auto values = valuePattern().globalMatch(printed); values.hasNext();) {
        const QRegularExpressionMatch value = values.next();
        spoken += QStringView(printed).mid(from, value.capturedStart() - from);
        spoken += valueInWords(value);
        from = value.capturedEnd();
    }
    spoken += QStringView(printed).mid(from);
    static const QList<QRegularExpression> lettersAlone = [] {
        QList<QRegularExpression> alone;
        for (const auto &[letters, named] : namedLetters)
            alone << QRegularExpression(QStringLiteral("(?<!\\p{L})%1(?!\\p{L})").arg(letters));
        return alone;
    }();
    for (qsizetype at = 0; at < lettersAlone.size(); ++at)
        spoken.replace(lettersAlone[at], namedLetters[at].second.toString());
    return spoken;
}

} // namespace physics
