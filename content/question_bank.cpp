// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/question_bank.h"

#include <cstdint>

namespace physics {
namespace {

// Some texts carry spaces that print cannot show ("отталкиваются ", "  в схеме 1…", the double
// space in hard question 7, the space after the question mark of hard question 9): they are
// shown exactly as stored, so keep them.
constexpr std::array<Question, 3 * questionsPerLevel> bank{{
    // Simple
    Question{Level::Simple, 1, "Одноименные заряды…",
        {"притягиваются", "отталкиваются ", "не взаимодействуют", "другой вариант ответа"}, 'B'},
    Question{Level::Simple, 2, "Упорядоченное движение свободных носителей зарядов называется…",
        {"броуновское движение", "тепловое движение", "электрический ток", "другой вариант ответа"}, 'C'},
    Question{Level::Simple, 3, "Для измерения силы тока используют…",
        {"вольтметр", "амперметр", "электроскоп", "гальванометр"}, 'B'},
    Question{Level::Simple, 4, "Для измерения напряжения используют…",
        {"гальванометр", "амперметр", "вольтметр", "электроскоп"}, 'C'},
    Question{Level::Simple, 5, "Взаимодействие электронов проводимости с кристаллической решеткой называется…",
        {"сопротивление", "сила тока", "напряжение", "мощность тока"}, 'A'},
    Question{Level::Simple, 6, "На рисунке изображена схема…",
        {"елочной гирлянды", "зарядного устройства", "домашней осветительной сети", "карманного фонарика"}, 'D'},
    Question{Level::Simple, 7, "Каково общее сопротивление участка АБ?",
        {"10 кОм", "15 кОм", "5 кОм", "1 кОм"}, 'A'},
    Question{Level::Simple, 8, "Вычислите мощность лампы накаливания",
        {"7 Вт", "4,5 Вт", "3 Вт", "1,75 Вт"}, 'D'},
    Question{Level::Simple, 9, "Определите направление движения ионов.",
        {"положительный - к аноду, отрицательный - к катоду", "положительный - к катоду, отрицательный - к аноду", "оба к катоду", "оба к аноду"}, 'B'},
    Question{Level::Simple, 10, "Электрический ток в полупроводниках представляет собой движение…",
        {"дырок", "электронов", "дырок и электронов в противоположные стороны", "дырок и электронов в одну сторону"}, 'C'},
    // Medium
    Question{Level::Medium, 1, "Каков заряд тела?",
        {"положительный", "отрицательный", "нейтральное тело", "для ответа не хватает данных"}, 'A'},
    Question{Level::Medium, 2, "Условия существования электрического тока:",
        {"наличие свободных носителей зарядов и проводника", "наличие свободных носителей зарядов и электрического поля", "наличие электрического поля", "наличие свободных носителей зарядов"}, 'B'},
    Question{Level::Medium, 3, "Вычислите время вспышки молнии",
        {"1 с", "0,1 с", "0,01 с", "0,001 с"}, 'D'},
    Question{Level::Medium, 4, "Каково напряжение источника тока?",
        {"2 В", "10 В", "5 В", "20 В"}, 'C'},
    Question{Level::Medium, 5, "Определите показание амперметра.",
        {"10 мА", "100 мА", "1 А", "10 А"}, 'A'},
    Question{Level::Medium, 6, "В какой схеме допущена ошибка?",
        {"1", "2", "3", "4"}, 'B'},
    Question{Level::Medium, 7, "Каково общее сопротивление участка цепи АБ?",
        {"2 Ом", "1,5 Ом", "1 Ом", "0,5 Ом"}, 'D'},
    Question{Level::Medium, 8, "Какой предохранитель надо поставить в схему?",
        {"0,2 А", "0,4 А", "0,5 А", "0,3 А"}, 'C'},
    Question{Level::Medium, 9, "Носителями зарядов в электролитах являются…",
        {"положительные и отрицательные ионы", "только положительные ионы", "только отрицательные ионы", "всё зависит от химического состава электролита"}, 'A'},
    Question{Level::Medium, 10, "При повышении температуры полупроводника, его сопротивление…",
        {"увеличивается", "уменьшается", "изменение не предсказуемо", "не изменяется"}, 'B'},
    // Hard
    Question{Level::Hard, 1, "Как изменится сила взаимодействие между зарядами?",
        {"увеличится в два раза", "уменьшится в два раза", "увеличится в четыре раза", "уменьшится в четыре раза"}, 'D'},
    Question{Level::Hard, 2, "В источнике тока произошло разделение заряда 10 Кл. Какова ЭДС?",
        {"15 В", "10 В", "1,5 В", "1 В"}, 'C'},
    Question{Level::Hard, 3, "Сравните показания амперметров",
        {"в схеме 1 ток в 4 раза больше", "  в схеме 1 ток в 2 раза больше", "в схеме 2 ток в 4 раза больше", "в схеме 2 ток в 2 раза больше"}, 'A'},
    Question{Level::Hard, 4, "Сравните показания вольтметров",
        {"показания правого в 2 раза больше", "показания одинаковы", "показания левого в два раза больше", "для ответа не хватает данных"}, 'B'},
    Question{Level::Hard, 5, "Сравните показания амперметров",
        {"сила тока через стальной проводник в два раза меньше", "сила тока через цинковый проводник в два раза меньше", "сила тока в обоих проводниках одинакова", "для ответа не хватает данных"}, 'A'},
    Question{Level::Hard, 6, "Какой элемент электрической цепи неправильно включен в схему",
        {"амперметр", "вольтметр", "резистор", "выключатель"}, 'D'},
    Question{Level::Hard, 7, "Определите общее сопротивление  участка цепи АБ",
        {"3/17 Ом", "1 Ом", "4 Ом", "7/6 Ом"}, 'B'},
    Question{Level::Hard, 8, "Какова общая мощность гирлянды?",
        {"160 Вт", "40 Вт", "10 Вт", "1 Вт"}, 'C'},
    Question{Level::Hard, 9, "Какова масса серебра (Ag), выделившаяся при электролизе? ",
        {"1,1 мг", "0,11 мг", "0,011 мг", "0,0011 мг"}, 'A'},
    Question{Level::Hard, 10, "Какие лампочки загорятся при замыкании ключа?",
        {"1 и 3", "2 и 4", "ни одна", "все"}, 'D'},
}};

} // namespace

namespace {

// FNV-1a over every byte that a result's answers are judged by, with a separator between the
// parts so that moving a character from one text to the next changes the sum too.
constexpr std::uint32_t bankChecksum()
{
    // FNV-1a counts on each multiplication wrapping modulo 2^32. Unsigned arithmetic does that,
    // while a signed overflow would not be allowed in a constant expression.
    std::uint32_t sum = 2166136261u;
    const auto add = [&sum](std::string_view bytes) {
        // The cast matters for the Cyrillic texts: where char is signed, a UTF-8 byte such as 0xD0
        // would be negative and its sign bits would flip the upper 24 bits of the sum, so the
        // version would differ between platforms.
        for (const char c : bytes)
            sum = (sum ^ static_cast<unsigned char>(c)) * 16777619u;
        // The byte 0xFF never occurs in UTF-8, so the separator cannot be taken for text: "ab"
        // then "c" feeds 61 62 FF 63 FF, but "a" then "bc" feeds 61 FF 62 63 FF.
        sum = (sum ^ 0xFFu) * 16777619u;
    };
    // Rows go in by their order in the bank, and the number field is left out, so editing a number
    // alone keeps the version. The level goes in by its caption, so rewording levelCaption affects
    // the version too.
    for (const Question &row : bank) {
        add(levelCaption(row.level));
        add(row.text);
        for (const std::string_view answer : row.answers)
            add(answer);
        // The key is a single char with no terminating zero, so its length of 1 is given outright.
        add(std::string_view(&row.correct, 1));
    }
    return sum;
}

// Leading zeros are kept, so the length is the same for any value: 0x2F becomes "0000002f".
constexpr std::array<char, 9> hexOf(std::uint32_t value)
{
    // Nine places for eight digits: the braces zero them all, and the loop never touches index 8,
    // which stays the terminating zero.
    std::array<char, 9> hex{};
    // Fills from the right, since the lowest four bits are the last digit: for 0x2F index 7 gets
    // 'f', index 6 gets '2', and the value, now 0, gives '0' for the rest.
    for (int i = 7; i >= 0; --i, value >>= 4)
        hex[std::size_t(i)] = "0123456789abcdef"[value & 0xFu];
    return hex;
}

// Computed at compile time and kept for the whole run, so views into it stay valid.
constexpr std::array<char, 9> bankVersion = hexOf(bankChecksum());

} // namespace

std::string_view questionBankVersion()
{
    // Leaves off the terminating zero, so the view holds just the eight digits.
    return {bankVersion.data(), bankVersion.size() - 1};
}

// Finds the row by position, without comparing its level or number fields. The bank must therefore
// keep questionsPerLevel rows for each level, with the levels in enum order and the numbers rising
// from 1. The pointer leads into the constant bank, so the caller does not own it.
const Question *question(Level level, int number)
{
    // Keeps the index within the level's own rows: number 11 of Simple would otherwise reach
    // question 1 of Medium. The level itself is not checked.
    if (number < 1 || number > questionsPerLevel)
        return nullptr;
    // Medium question 3 is 1 * 10 + 2, index 12. The check above makes number - 1 at least 0, so
    // the cast cannot wrap.
    return &bank[static_cast<std::size_t>(level) * questionsPerLevel + static_cast<std::size_t>(number - 1)];
}

} // namespace physics
