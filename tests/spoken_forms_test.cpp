// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is handed for the texts of the question bank and for values in general:
// numbers and units as a physics teacher reads them aloud, while what is printed stays as it is.

#include "assets/heard_marks.h"
#include "content/question_bank.h"
#include "ui/access/spoken_text.h"

#include <QRegularExpression>
#include <QTest>

#include <set>
#include <tuple>

using namespace physics;

namespace {

// Every text of the bank as printed and as it must be heard. The slot is 'Q' for the question,
// 'A' to 'D' for its answers.
struct HeardText {
    // Level, number and slot together are the key of a row: everyTextOfTheBankHasItsRow refuses a
    // second row with the same three and looks for a row for each combination.
    Level level;
    // Counted from 1 within the level and handed to question() as it stands, so the first question
    // of each level is 1, not 0.
    int number;
    char slot;
    // Compared with the bank character by character, so stray spaces belong here too: answer B of
    // simple question 1 ends in a space, and answer B of hard question 3 begins with two.
    const char *printed;
    // The exact result wanted from forListening, in which the stray spaces are gone: outer ones
    // are cut and the double space inside hard question 7 becomes a single one.
    const char *spoken;
};

// Ten questions of five texts on three levels make 150 rows. Most texts are heard as printed; the
// others show the rules: a number with a unit turns into words, a dash between spaces becomes a
// comma, a closing colon becomes a full stop, "(Ag)" loses its brackets and is named, and "ЭДС" is
// spelled out by the names of its letters. A number without a unit, as in "1 и 3", keeps its
// digits. The order of the rows only sets the order in which they are run.
constexpr HeardText bankAsHeard[] = {
    {Level::Simple, 1, 'Q', "Одноименные заряды…",
     "Одноименные заряды…"},
    {Level::Simple, 1, 'A', "притягиваются",
     "притягиваются"},
    {Level::Simple, 1, 'B', "отталкиваются ",
     "отталкиваются"},
    {Level::Simple, 1, 'C', "не взаимодействуют",
     "не взаимодействуют"},
    {Level::Simple, 1, 'D', "другой вариант ответа",
     "другой вариант ответа"},
    {Level::Simple, 2, 'Q', "Упорядоченное движение свободных носителей зарядов называется…",
     "Упорядоченное движение свободных носителей зарядов называется…"},
    {Level::Simple, 2, 'A', "броуновское движение",
     "броуновское движение"},
    {Level::Simple, 2, 'B', "тепловое движение",
     "тепловое движение"},
    {Level::Simple, 2, 'C', "электрический ток",
     "электрический ток"},
    {Level::Simple, 2, 'D', "другой вариант ответа",
     "другой вариант ответа"},
    {Level::Simple, 3, 'Q', "Для измерения силы тока используют…",
     "Для измерения силы тока используют…"},
    {Level::Simple, 3, 'A', "вольтметр",
     "вольтметр"},
    {Level::Simple, 3, 'B', "амперметр",
     "амперметр"},
    {Level::Simple, 3, 'C', "электроскоп",
     "электроскоп"},
    {Level::Simple, 3, 'D', "гальванометр",
     "гальванометр"},
    {Level::Simple, 4, 'Q', "Для измерения напряжения используют…",
     "Для измерения напряжения используют…"},
    {Level::Simple, 4, 'A', "гальванометр",
     "гальванометр"},
    {Level::Simple, 4, 'B', "амперметр",
     "амперметр"},
    {Level::Simple, 4, 'C', "вольтметр",
     "вольтметр"},
    {Level::Simple, 4, 'D', "электроскоп",
     "электроскоп"},
    {Level::Simple, 5, 'Q', "Взаимодействие электронов проводимости с кристаллической решеткой называется…",
     "Взаимодействие электронов проводимости с кристаллической решеткой называется…"},
    {Level::Simple, 5, 'A', "сопротивление",
     "сопротивление"},
    {Level::Simple, 5, 'B', "сила тока",
     "сила тока"},
    {Level::Simple, 5, 'C', "напряжение",
     "напряжение"},
    {Level::Simple, 5, 'D', "мощность тока",
     "мощность тока"},
    {Level::Simple, 6, 'Q', "На рисунке изображена схема…",
     "На рисунке изображена схема…"},
    {Level::Simple, 6, 'A', "елочной гирлянды",
     "елочной гирлянды"},
    {Level::Simple, 6, 'B', "зарядного устройства",
     "зарядного устройства"},
    {Level::Simple, 6, 'C', "домашней осветительной сети",
     "домашней осветительной сети"},
    {Level::Simple, 6, 'D', "карманного фонарика",
     "карманного фонарика"},
    {Level::Simple, 7, 'Q', "Каково общее сопротивление участка АБ?",
     "Каково общее сопротивление участка АБ?"},
    {Level::Simple, 7, 'A', "10 кОм",
     "десять килоом"},
    {Level::Simple, 7, 'B', "15 кОм",
     "пятнадцать килоом"},
    {Level::Simple, 7, 'C', "5 кОм",
     "пять килоом"},
    {Level::Simple, 7, 'D', "1 кОм",
     "один килоом"},
    {Level::Simple, 8, 'Q', "Вычислите мощность лампы накаливания",
     "Вычислите мощность лампы накаливания"},
    {Level::Simple, 8, 'A', "7 Вт",
     "семь ватт"},
    {Level::Simple, 8, 'B', "4,5 Вт",
     "четыре целых пять десятых ватта"},
    {Level::Simple, 8, 'C', "3 Вт",
     "три ватта"},
    {Level::Simple, 8, 'D', "1,75 Вт",
     "одна целая семьдесят пять сотых ватта"},
    {Level::Simple, 9, 'Q', "Определите направление движения ионов.",
     "Определите направление движения ионов."},
    {Level::Simple, 9, 'A', "положительный - к аноду, отрицательный - к катоду",
     "положительный, к аноду, отрицательный, к катоду"},
    {Level::Simple, 9, 'B', "положительный - к катоду, отрицательный - к аноду",
     "положительный, к катоду, отрицательный, к аноду"},
    {Level::Simple, 9, 'C', "оба к катоду",
     "оба к катоду"},
    {Level::Simple, 9, 'D', "оба к аноду",
     "оба к аноду"},
    {Level::Simple, 10, 'Q', "Электрический ток в полупроводниках представляет собой движение…",
     "Электрический ток в полупроводниках представляет собой движение…"},
    {Level::Simple, 10, 'A', "дырок",
     "дырок"},
    {Level::Simple, 10, 'B', "электронов",
     "электронов"},
    {Level::Simple, 10, 'C', "дырок и электронов в противоположные стороны",
     "дырок и электронов в противоположные стороны"},
    {Level::Simple, 10, 'D', "дырок и электронов в одну сторону",
     "дырок и электронов в одну сторону"},
    {Level::Medium, 1, 'Q', "Каков заряд тела?",
     "Каков заряд тела?"},
    {Level::Medium, 1, 'A', "положительный",
     "положительный"},
    {Level::Medium, 1, 'B', "отрицательный",
     "отрицательный"},
    {Level::Medium, 1, 'C', "нейтральное тело",
     "нейтральное тело"},
    {Level::Medium, 1, 'D', "для ответа не хватает данных",
     "для ответа не хватает данных"},
    {Level::Medium, 2, 'Q', "Условия существования электрического тока:",
     "Условия существования электрического тока."},
    {Level::Medium, 2, 'A', "наличие свободных носителей зарядов и проводника",
     "наличие свободных носителей зарядов и проводника"},
    {Level::Medium, 2, 'B', "наличие свободных носителей зарядов и электрического поля",
     "наличие свободных носителей зарядов и электрического поля"},
    {Level::Medium, 2, 'C', "наличие электрического поля",
     "наличие электрического поля"},
    {Level::Medium, 2, 'D', "наличие свободных носителей зарядов",
     "наличие свободных носителей зарядов"},
    {Level::Medium, 3, 'Q', "Вычислите время вспышки молнии",
     "Вычислите время вспышки молнии"},
    {Level::Medium, 3, 'A', "1 с",
     "одна секунда"},
    {Level::Medium, 3, 'B', "0,1 с",
     "ноль целых одна десятая секунды"},
    {Level::Medium, 3, 'C', "0,01 с",
     "ноль целых одна сотая секунды"},
    {Level::Medium, 3, 'D', "0,001 с",
     "ноль целых одна тысячная секунды"},
    {Level::Medium, 4, 'Q', "Каково напряжение источника тока?",
     "Каково напряжение источника тока?"},
    {Level::Medium, 4, 'A', "2 В",
     "два вольта"},
    {Level::Medium, 4, 'B', "10 В",
     "десять вольт"},
    {Level::Medium, 4, 'C', "5 В",
     "пять вольт"},
    {Level::Medium, 4, 'D', "20 В",
     "двадцать вольт"},
    {Level::Medium, 5, 'Q', "Определите показание амперметра.",
     "Определите показание амперметра."},
    {Level::Medium, 5, 'A', "10 мА",
     "десять миллиампер"},
    {Level::Medium, 5, 'B', "100 мА",
     "сто миллиампер"},
    {Level::Medium, 5, 'C', "1 А",
     "один ампер"},
    {Level::Medium, 5, 'D', "10 А",
     "десять ампер"},
    {Level::Medium, 6, 'Q', "В какой схеме допущена ошибка?",
     "В какой схеме допущена ошибка?"},
    {Level::Medium, 6, 'A', "1",
     "1"},
    {Level::Medium, 6, 'B', "2",
     "2"},
    {Level::Medium, 6, 'C', "3",
     "3"},
    {Level::Medium, 6, 'D', "4",
     "4"},
    {Level::Medium, 7, 'Q', "Каково общее сопротивление участка цепи АБ?",
     "Каково общее сопротивление участка цепи АБ?"},
    {Level::Medium, 7, 'A', "2 Ом",
     "два ома"},
    {Level::Medium, 7, 'B', "1,5 Ом",
     "одна целая пять десятых ома"},
    {Level::Medium, 7, 'C', "1 Ом",
     "один ом"},
    {Level::Medium, 7, 'D', "0,5 Ом",
     "ноль целых пять десятых ома"},
    {Level::Medium, 8, 'Q', "Какой предохранитель надо поставить в схему?",
     "Какой предохранитель надо поставить в схему?"},
    {Level::Medium, 8, 'A', "0,2 А",
     "ноль целых две десятых ампера"},
    {Level::Medium, 8, 'B', "0,4 А",
     "ноль целых четыре десятых ампера"},
    {Level::Medium, 8, 'C', "0,5 А",
     "ноль целых пять десятых ампера"},
    {Level::Medium, 8, 'D', "0,3 А",
     "ноль целых три десятых ампера"},
    {Level::Medium, 9, 'Q', "Носителями зарядов в электролитах являются…",
     "Носителями зарядов в электролитах являются…"},
    {Level::Medium, 9, 'A', "положительные и отрицательные ионы",
     "положительные и отрицательные ионы"},
    {Level::Medium, 9, 'B', "только положительные ионы",
     "только положительные ионы"},
    {Level::Medium, 9, 'C', "только отрицательные ионы",
     "только отрицательные ионы"},
    {Level::Medium, 9, 'D', "всё зависит от химического состава электролита",
     "всё зависит от химического состава электролита"},
    {Level::Medium, 10, 'Q', "При повышении температуры полупроводника, его сопротивление…",
     "При повышении температуры полупроводника, его сопротивление…"},
    {Level::Medium, 10, 'A', "увеличивается",
     "увеличивается"},
    {Level::Medium, 10, 'B', "уменьшается",
     "уменьшается"},
    {Level::Medium, 10, 'C', "изменение не предсказуемо",
     "изменение не предсказуемо"},
    {Level::Medium, 10, 'D', "не изменяется",
     "не изменяется"},
    {Level::Hard, 1, 'Q', "Как изменится сила взаимодействие между зарядами?",
     "Как изменится сила взаимодействие между зарядами?"},
    {Level::Hard, 1, 'A', "увеличится в два раза",
     "увеличится в два раза"},
    {Level::Hard, 1, 'B', "уменьшится в два раза",
     "уменьшится в два раза"},
    {Level::Hard, 1, 'C', "увеличится в четыре раза",
     "увеличится в четыре раза"},
    {Level::Hard, 1, 'D', "уменьшится в четыре раза",
     "уменьшится в четыре раза"},
    {Level::Hard, 2, 'Q', "В источнике тока произошло разделение заряда 10 Кл. Какова ЭДС?",
     "В источнике тока произошло разделение заряда десять кулонов. Какова э дэ эс?"},
    {Level::Hard, 2, 'A', "15 В",
     "пятнадцать вольт"},
    {Level::Hard, 2, 'B', "10 В",
     "десять вольт"},
    {Level::Hard, 2, 'C', "1,5 В",
     "одна целая пять десятых вольта"},
    {Level::Hard, 2, 'D', "1 В",
     "один вольт"},
    {Level::Hard, 3, 'Q', "Сравните показания амперметров",
     "Сравните показания амперметров"},
    {Level::Hard, 3, 'A', "в схеме 1 ток в 4 раза больше",
     "в схеме 1 ток в 4 раза больше"},
    {Level::Hard, 3, 'B', "  в схеме 1 ток в 2 раза больше",
     "в схеме 1 ток в 2 раза больше"},
    {Level::Hard, 3, 'C', "в схеме 2 ток в 4 раза больше",
     "в схеме 2 ток в 4 раза больше"},
    {Level::Hard, 3, 'D', "в схеме 2 ток в 2 раза больше",
     "в схеме 2 ток в 2 раза больше"},
    {Level::Hard, 4, 'Q', "Сравните показания вольтметров",
     "Сравните показания вольтметров"},
    {Level::Hard, 4, 'A', "показания правого в 2 раза больше",
     "показания правого в 2 раза больше"},
    {Level::Hard, 4, 'B', "показания одинаковы",
     "показания одинаковы"},
    {Level::Hard, 4, 'C', "показания левого в два раза больше",
     "показания левого в два раза больше"},
    {Level::Hard, 4, 'D', "для ответа не хватает данных",
     "для ответа не хватает данных"},
    {Level::Hard, 5, 'Q', "Сравните показания амперметров",
     "Сравните показания амперметров"},
    {Level::Hard, 5, 'A', "сила тока через стальной проводник в два раза меньше",
     "сила тока через стальной проводник в два раза меньше"},
    {Level::Hard, 5, 'B', "сила тока через цинковый проводник в два раза меньше",
     "сила тока через цинковый проводник в два раза меньше"},
    {Level::Hard, 5, 'C', "сила тока в обоих проводниках одинакова",
     "сила тока в обоих проводниках одинакова"},
    {Level::Hard, 5, 'D', "для ответа не хватает данных",
     "для ответа не хватает данных"},
    {Level::Hard, 6, 'Q', "Какой элемент электрической цепи неправильно включен в схему",
     "Какой элемент электрической цепи неправильно включен в схему"},
    {Level::Hard, 6, 'A', "амперметр",
     "амперметр"},
    {Level::Hard, 6, 'B', "вольтметр",
     "вольтметр"},
    {Level::Hard, 6, 'C', "резистор",
     "резистор"},
    {Level::Hard, 6, 'D', "выключатель",
     "выключатель"},
    {Level::Hard, 7, 'Q', "Определите общее сопротивление  участка цепи АБ",
     "Определите общее сопротивление участка цепи АБ"},
    {Level::Hard, 7, 'A', "3/17 Ом",
     "три семнадцатых ома"},
    {Level::Hard, 7, 'B', "1 Ом",
     "один ом"},
    {Level::Hard, 7, 'C', "4 Ом",
     "четыре ома"},
    {Level::Hard, 7, 'D', "7/6 Ом",
     "семь шестых ома"},
    {Level::Hard, 8, 'Q', "Какова общая мощность гирлянды?",
     "Какова общая мощность гирлянды?"},
    {Level::Hard, 8, 'A', "160 Вт",
     "сто шестьдесят ватт"},
    {Level::Hard, 8, 'B', "40 Вт",
     "сорок ватт"},
    {Level::Hard, 8, 'C', "10 Вт",
     "десять ватт"},
    {Level::Hard, 8, 'D', "1 Вт",
     "один ватт"},
    {Level::Hard, 9, 'Q', "Какова масса серебра (Ag), выделившаяся при электролизе? ",
     "Какова масса серебра аргентум, выделившаяся при электролизе?"},
    {Level::Hard, 9, 'A', "1,1 мг",
     "одна целая одна десятая миллиграмма"},
    {Level::Hard, 9, 'B', "0,11 мг",
     "ноль целых одиннадцать сотых миллиграмма"},
    {Level::Hard, 9, 'C', "0,011 мг",
     "ноль целых одиннадцать тысячных миллиграмма"},
    {Level::Hard, 9, 'D', "0,0011 мг",
     "ноль целых одиннадцать десятитысячных миллиграмма"},
    {Level::Hard, 10, 'Q', "Какие лампочки загорятся при замыкании ключа?",
     "Какие лампочки загорятся при замыкании ключа?"},
    {Level::Hard, 10, 'A', "1 и 3",
     "1 и 3"},
    {Level::Hard, 10, 'B', "2 и 4",
     "2 и 4"},
    {Level::Hard, 10, 'C', "ни одна",
     "ни одна"},
    {Level::Hard, 10, 'D', "все",
     "все"},
};

// Looks up what the bank holds now for the key of a row, so that the test can tell a text changed
// in the bank from a text spoken wrongly. The result is a view that owns no characters; the caller
// turns it into a QString at once.
std::string_view printedInTheBank(const HeardText &row)
{
    // The pointer is used as it comes, so a row has to name a level and a number that the bank
    // holds.
    const Question *asked = question(row.level, row.number);
    // Answers are indexed by distance from 'A': 'A' gives 0, 'C' gives 2 and 'D' gives 3. 'Q' must
    // be sorted out first, since its distance of 16 is no answer.
    return row.slot == 'Q' ? asked->text : asked->answers[std::size_t(row.slot - 'A')];
}

// A unit's letters left beside a number, read by a synthesiser as letters, a foreign word or a
// preposition ("5 В", "0,001 с", "10 мА"): a Latin letter, a capital, or a word of one or two
// letters other than "и" and "из" that follows a digit.
QString unitLettersBesideANumber(const QString &spoken)
{
    // Captures the whole run of letters that follows a digit, with or without spaces between. Only
    // the last digit of a number matters, so "0,001 с" matches from its final 1. Punctuation in
    // between breaks the link: in "10. В какой" the "В" begins a sentence and is not captured.
    static const QRegularExpression beside(QStringLiteral("\\d\\s*(\\p{L}+)"));
    // Two ways to look like a unit. The first branch takes a word of any length with a Latin
    // letter or a capital anywhere in it, such as "мА" or "Ohm". The second takes one or two
    // letters, such as "с" or "мг"; its lookahead is tied to the end of the word, so it spares
    // exactly "и" and "из". A lower-case Cyrillic word of three letters or more, such as "раза",
    // fits neither branch.
    static const QRegularExpression unitLike(QStringLiteral("^(?:.*[A-Za-z\\p{Lu}].*|(?!и$|из$)\\p{L}{1,2})$"));
    // next() moves the iterator on, so the loop has no step of its own. All matches have to be
    // tried, because a harmless word may come first: in "6 из 10 В" the "из" is passed over and
    // the "В" is reported.
    for (auto found = beside.globalMatch(spoken); found.hasNext();) {
        const QString word = found.next().captured(1);
        // The first hit is enough: the word itself is returned, so that a failed comparison shows
        // which letters were left.
        if (unitLike.match(word).hasMatch())
            return word;
    }
    // A null string means that nothing was found. Qt compares null and empty strings as equal, so
    // it matches both QString() and the "" in the rows of unitLettersAreFound_data.
    return {};
}

// Names the level in the row titles and failure messages, where a bare number would make the row
// harder to find.
const char *levelName(Level level)
{
    // Indexed by the value of the enumerator, so the names must stay in the order of Level, with
    // Simple as 0. A level added to the enum needs a name here as well.
    static const char *const names[] = {"simple", "medium", "hard"};
    return names[static_cast<int>(level)];
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test: it fills the table for the slot of the same name, which then runs once for each
// row. The bank is tested first for its wording and then for its completeness; the last two pairs
// test the reading of values and the unit finder on examples of their own. Q_OBJECT in a .cpp file
// is why the .moc file is included at the end.
class SpokenFormsTest : public QObject {
    Q_OBJECT
private slots:
    // Each question and answer of the bank is heard in words, with no unit left as letters.
    void eachTextOfTheBankIsHeardInWords_data()
    {
        // Each row must supply its values in the order in which the columns are added, and with
        // the same types. QFETCH later finds a column by its name, so the variable there must be
        // spelled like the string here.
        QTest::addColumn<QString>("printed");
        // The bank's own text travels beside the copy in the table, so that the test can compare
        // the two before it judges the spoken form.
        QTest::addColumn<QString>("inTheBank");
        QTest::addColumn<QString>("spoken");
        for (const HeardText &row : bankAsHeard) {
            const std::string_view bank = printedInTheBank(row);
            // The title is built like a printf string, for example "hard 9 Q", and names the
            // failing row in the report. The bank's text is passed with its size because a
            // string_view need not end in a null character, while the literals of the table do.
            QTest::addRow("%s %d %c", levelName(row.level), row.number, row.slot)
                << QString::fromUtf8(row.printed) << QString::fromUtf8(bank.data(), qsizetype(bank.size()))
                << QString::fromUtf8(row.spoken);
        }
    }
    void eachTextOfTheBankIsHeardInWords()
    {
        QFETCH(QString, printed);
        QFETCH(QString, inTheBank);
        QFETCH(QString, spoken);
        // A failed QCOMPARE leaves the slot, so the order counts. Once this one holds, printed is
        // the text that the bank really has, and the checks below speak about the bank and not
        // about an outdated copy.
        QCOMPARE(inTheBank, printed);
        // The hardest rows here are the small decimals: "0,0011 мг" has four places, hence
        // "десятитысячных", while its digits after the comma are read as the plain number 11.
        QCOMPARE(forListening(printed), spoken);
        // The result already equals the spoken column, so this in fact checks the table: a row
        // that expected "5 В" to stay "5 В" would pass the line above and fail here.
        QCOMPARE(unitLettersBesideANumber(forListening(printed)), QString());
        // A screen reader would name the mark aloud, whatever the row above expects.
        QCOMPARE(firstMarkReadAloud(forListening(printed)), -1);
    }

    // A text added to the bank fails until it is given its spoken form above.
    void everyTextOfTheBankHasItsRow()
    {
        // Holds the key of each row met. The test above walks only the rows that exist and cannot
        // notice a missing one; this set lets the search run the other way, from the bank's layout
        // to the table.
        std::set<std::tuple<Level, int, char>> rows;
        // insert() reports false in second when the key is already there, so a row copied and left
        // with its old key stops the test by name.
        for (const HeardText &row : bankAsHeard)
            QVERIFY2(rows.insert({row.level, row.number, row.slot}).second,
                     qPrintable(QStringLiteral("two rows for %1 %2 %3").arg(levelName(row.level)).arg(row.number).arg(row.slot)));
        // Goes through every key that the layout calls for: with ten questions to a level, 3 x 10
        // x 5 = 150. The levels are written out here, so a new one has to be added to this list,
        // whereas a larger questionsPerLevel is followed by itself.
        for (Level level : {Level::Simple, Level::Medium, Level::Hard})
            for (int number = 1; number <= questionsPerLevel; ++number)
                for (char slot : {'Q', 'A', 'B', 'C', 'D'})
                    QVERIFY2(rows.count({level, number, slot}),
                             qPrintable(QStringLiteral("no spoken form for %1 %2 %3").arg(levelName(level)).arg(number).arg(slot)));
    }

    // The unit agrees with the number as a teacher makes it agree: after 1 and 21, after 2 to 4,
    // after 5 to 20 and after the teens whatever their last digit; after a decimal and a
    // fraction it takes the form of a part. What is no value with a unit stays as printed.
    void valuesAreReadAsATeacherReadsThem_data()
    {
        // No bank column here: these values are made up to reach forms that the bank may not
        // contain, such as 21, 111 or 2001.
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("1") << "1 В" << "один вольт";
        // The number word follows the gender of the unit as well: "секунда" is feminine, so 1 is
        // "одна" and, in the next row, 2 is "две", where volts take "один" and "два".
        QTest::newRow("1, feminine") << "1 с" << "одна секунда";
        QTest::newRow("2 to 4") << "2 с" << "две секунды";
        QTest::newRow("4") << "4 Ом" << "четыре ома";
        // The form after 5 differs from unit to unit: "кулонов" has an ending, while "вольт" and
        // "миллиампер" have none, so one common ending would not do.
        QTest::newRow("5") << "5 Кл" << "пять кулонов";
        // The last digit alone would mislead: 12 ends in 2 but takes "вольт", not the "вольта" of
        // 2.
        QTest::newRow("12, a teen") << "12 В" << "двенадцать вольт";
        QTest::newRow("20") << "20 мА" << "двадцать миллиампер";
        // Above the teens the last digit decides again, so 21 takes the singular "кулон" just as 1
        // does.
        QTest::newRow("21") << "21 Кл" << "двадцать один кулон";
        QTest::newRow("21, feminine") << "21 с" << "двадцать одна секунда";
        QTest::newRow("22") << "22 мг" << "двадцать два миллиграмма";
        QTest::newRow("111, a teen in the hundreds") << "111 Вт" << "сто одиннадцать ватт";
        // Two agreements in one number: "две" goes with the feminine "тысячи", and "одна" with the
        // feminine "секунда".
        QTest::newRow("thousands") << "2001 с" << "две тысячи одна секунда";
        // The digits after the comma are read as a whole number and their count names the part:
        // one place gives tenths. The whole part is spoken even when it is zero, and the unit
        // stands in the genitive singular, "ампера".
        QTest::newRow("decimal below one") << "0,5 А" << "ноль целых пять десятых ампера";
        // Both halves are singular here: one whole, and one hundredth, as the 0 in "01" only adds
        // a place.
        QTest::newRow("decimal, one whole") << "1,01 с" << "одна целая одна сотая секунды";
        QTest::newRow("decimal, two wholes") << "2,25 кОм" << "две целых двадцать пять сотых килоома";
        // The parts agree like any number: 21 ends in 1, so it is "одна тысячная", not "тысячных".
        QTest::newRow("decimal, 21 parts") << "0,021 мг" << "ноль целых двадцать одна тысячная миллиграмма";
        // A decimal is put into words even without a unit, unlike a whole number, which then keeps
        // its digits. Four places are the most spoken in these rows.
        QTest::newRow("decimal alone") << "0,0005" << "ноль целых пять десятитысячных";
        // The lower number becomes the name of the part, singular after one ("шестая") and plural
        // after two or three, as the next rows show.
        QTest::newRow("fraction, one part") << "1/6 Ом" << "одна шестая ома";
        QTest::newRow("fraction, third") << "2/3 Ом" << "две третьих ома";
        // Spaces around the stroke make no difference: the result is the same as for "3/17 Ом" in
        // the bank.
        QTest::newRow("fraction, spaced") << "3 / 17 Ом" << "три семнадцатых ома";
        // When the lower number has no word, both numbers keep their digits and only the stroke is
        // replaced, by "дробь".
        QTest::newRow("fraction with no word for its parts") << "1/25" << "1 дробь 25";
        // One place more than "0,0005" above. The value is left whole, unit letter included, and
        // not put into words by halves.
        QTest::newRow("more places than words") << "0,00001 с" << "0,00001 с";
        QTest::newRow("a count stays in digits") << "в схеме 2 ток в 4 раза больше" << "в схеме 2 ток в 4 раза больше";
        // The word begins with the letter that stands for seconds, so this row fails if a unit is
        // recognised without checking that the word ends after it.
        QTest::newRow("a word after a count") << "1 слово" << "1 слово";
        // "В" after "10." looks like volts but opens a new sentence; the full stop between them
        // must keep the number and the letter apart.
        QTest::newRow("a sentence after a count") << "вопрос 6 из 10. В какой схеме" << "вопрос 6 из 10. В какой схеме";
        // The full stop after the unit has to survive, or the two sentences would run together
        // when heard.
        QTest::newRow("a value inside a sentence") << "заряд 10 Кл. Какова ЭДС?" << "заряд десять кулонов. Какова э дэ эс?";
        // The letter before the full stop is read by its name, while the "В" after 5 is read as
        // volts.
        QTest::newRow("an answer letter") << "C. 5 В." << "цэ. пять вольт.";
    }
    void valuesAreReadAsATeacherReadsThem()
    {
        QFETCH(QString, printed);
        QFETCH(QString, spoken);
        // Only the wording is compared. The unit finder is not run on these rows, as it would
        // report the "с" that the five-place decimal keeps.
        QCOMPARE(forListening(printed), spoken);
    }

    // The guard above finds what a synthesiser would read as letters.
    void unitLettersAreFound_data()
    {
        // The second column is the word to be reported; an empty string stands for a text in which
        // nothing should be found.
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("found");
        // The word before the digit is ignored, since only letters after a digit are captured.
        QTest::newRow("volts") << "пять 5 В" << "В";
        // Caught by length alone: "с" is neither Latin nor a capital.
        QTest::newRow("seconds") << "0,001 с" << "с";
        // Caught by the capital inside the word, and by its two letters as well.
        QTest::newRow("milliamperes") << "10 мА" << "мА";
        // Three letters are too long for the short-word branch, so this row depends on the Latin
        // one.
        QTest::newRow("Latin") << "3 Ohm" << "Ohm";
        // "и" is one of the two short words let through, and nothing follows the 3.
        QTest::newRow("a count") << "1 и 3" << "";
        // "в" stands before the digit, "раза" is too long and all lower case, and "больше" does
        // not follow a digit directly.
        QTest::newRow("words") << "в 2 раза больше" << "";
    }
    void unitLettersAreFound()
    {
        QFETCH(QString, spoken);
        QFETCH(QString, found);
        QCOMPARE(unitLettersBesideANumber(spoken), found);
    }
};

// Makes a main() without an application object. That is enough for tests that only turn strings
// into strings; a test that needed a window or the event loop would need QTEST_MAIN.
QTEST_APPLESS_MAIN(SpokenFormsTest)
#include "spoken_forms_test.moc"
