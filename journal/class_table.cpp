// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/class_table.h"

#include "journal/class_rows.h"

#include <QTextStream>

#include <algorithm>
#include <array>
#include <map>

namespace physics {
namespace {

struct LevelTally {
    int tests = 0;
    std::array<int, questionsPerLevel> right{};
};

int percent(int part, int whole)
{
    return (200 * part + whole) / (2 * whole);  // rounded half up
}

QString levelText(Level level)
{
    const std::string_view name = levelCaption(level);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

void writeAligned(QTextStream &out, const std::vector<QStringList> &lines)
{
    std::vector<qsizetype> widths;
    for (const QStringList &line : lines)
        for (qsizetype column = 0; column < line.size(); ++column) {
            widths.resize(std::max(widths.size(), std::size_t(line.size())));
            widths[std::size_t(column)] = std::max(widths[std::size_t(column)], line[column].size());
        }
    for (const QStringList &line : lines) {
        QStringList cells;
        for (qsizetype column = 0; column < line.size(); ++column)
            cells << line[column].leftJustified(widths[std::size_t(column)]);
        // Only the end is trimmed: a row in no class begins with that empty column.
        QString text = cells.join(QStringLiteral("  "));
        while (text.endsWith(u' '))
            text.chop(1);
        out << text << '\n';
    }
}

} // namespace

QString classTable(const std::vector<TestResult> &results)
{
    QString text;
    QTextStream out(&text);
    if (results.empty()) {
        out << "Результатов нет.\n";
        return text;
    }
    std::vector<QStringList> rows{classHeader()};
    std::map<Level, LevelTally> tallies;
    for (const TestResult &result : results) {
        rows.push_back(classRow(result));
        LevelTally &tally = tallies[result.level];
        ++tally.tests;
        for (int n = 0; n < questionsPerLevel; ++n)
            tally.right[std::size_t(n)] += result.verdicts[std::size_t(n)] ? 1 : 0;
    }
    writeAligned(out, rows);

    out << "\nДоля верных ответов по вопросам, %\n";
    std::vector<QStringList> shares{{QStringLiteral("уровень"), QStringLiteral("тестов")}};
    for (int n = 1; n <= questionsPerLevel; ++n)
        shares.front() << QString::number(n);
    QStringList hardest;
    for (const auto &[level, tally] : tallies) {
        QStringList line{levelText(level), QString::number(tally.tests)};
        for (int right : tally.right)
            line << QString::number(percent(right, tally.tests));
        shares.push_back(line);
        const int fewest = *std::min_element(tally.right.begin(), tally.right.end());
        QStringList questions;
        for (int n = 0; n < questionsPerLevel; ++n)
            if (tally.right[std::size_t(n)] == fewest)
                questions << QString::number(n + 1);
        hardest << QStringLiteral("%1 — %2 %3 (%4 %)")
                       .arg(levelText(level), questions.size() == 1 ? QStringLiteral("вопрос") : QStringLiteral("вопросы"),
                            questions.join(QStringLiteral(", ")))
                       .arg(percent(fewest, tally.tests));
    }
    writeAligned(out, shares);
    out << "\nМеньше всего верных ответов: " << hardest.join(QStringLiteral("; ")) << '\n';
    return text;
}

} // namespace physics
