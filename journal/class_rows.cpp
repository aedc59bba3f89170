// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/class_rows.h"

#include <iterator>

namespace physics {
namespace {

// Builds the class table's header and rows by walking one list of columns, so that the two stay in
// step. The signs for the questions follow those columns, and firstVerdictColumn and isOutsideText
// measure by the list's length, so a column added to it shifts them along.
QString levelText(const TestResult &result)
{
    const std::string_view level = levelCaption(result.level);
    return QString::fromUtf8(level.data(), qsizetype(level.size()));
}

// `cell` is a plain function pointer, so the lambdas in the list must not capture anything.
struct Column {
    const char *header;
    bool outsideText;
    QString (*cell)(const TestResult &);
};

// The columns before the ten of the questions.
constexpr Column columns[] = {
    {"класс", true, [](const TestResult &r) { return r.schoolClass; }},
    {"ученик", true, [](const TestResult &r) { return r.pupil.isEmpty() ? r.origin.login : r.pupil; }},
    {"логин", true, [](const TestResult &r) { return r.origin.login; }},
    {"машина", true, [](const TestResult &r) { return r.origin.machine; }},
    {"начало", false, [](const TestResult &r) { return r.started.toString(QStringLiteral("yyyy-MM-dd HH:mm")); }},
    {"уровень", false, levelText},
    {"баллы", false, [](const TestResult &r) { return QString::number(r.score); }},
    {"оценка", false, [](const TestResult &r) { return QString::number(r.mark); }},
};

} // namespace

QStringList classHeader()
{
    QStringList header;
    for (const Column &column : columns)
        header << QString::fromUtf8(column.header);
    for (int n = 1; n <= questionsPerLevel; ++n)
        header << QString::number(n);
    return header;
}

QStringList classRow(const TestResult &result)
{
    QStringList row;
    for (const Column &column : columns)
        row << column.cell(result);
    // The signs line up with the numbered headers only while `verdicts` holds questionsPerLevel
    // entries.
    for (bool right : result.verdicts)
        row << verdictMark(right);
    return row;
}

qsizetype firstVerdictColumn()
{
    return qsizetype(std::size(columns));
}

QString verdictMark(bool right)
{
    // The sign for a wrong answer is the typographic minus, not the hyphen: a comparison with "-"
    // does not match it.
    return right ? QStringLiteral("+") : QStringLiteral("−");
}

bool isOutsideText(qsizetype column)
{
    // The range is checked before the list is indexed; a question's column, being past its end,
    // gives false.
    return column >= 0 && column < qsizetype(std::size(columns)) && columns[column].outsideText;
}

} // namespace physics
