// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/class_table.h"

#include "journal/class_analysis.h"
#include "journal/class_rows.h"

#include <QTextStream>

#include <algorithm>

namespace physics {
namespace {

// Lays out plain text for a terminal in two aligned blocks, the rows of the tests and then each
// level's shares of right answers, with the worst questions named below. Both blocks go through
// writeAligned, which first measures the widest cell of each column over all lines and only then
// pads and writes them, so a block must be complete before it is handed over.
void writeAligned(QTextStream &out, const std::vector<QStringList> &lines)
{
    std::vector<qsizetype> widths;
    for (const QStringList &line : lines)
        for (qsizetype column = 0; column < line.size(); ++column) {
            // Lines may differ in length: the widths grow to the longest line so far, new ones
            // starting at 0, and never shrink.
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
    for (const TestResult &result : results)
        rows.push_back(classRow(result));
    writeAligned(out, rows);

    out << "\nДоля верных ответов по вопросам, %\n";
    // The first line is the header; the question numbers are added to it before any level's line
    // follows.
    std::vector<QStringList> shares{{QStringLiteral("уровень"), QStringLiteral("тестов")}};
    for (int n = 1; n <= questionsPerLevel; ++n)
        shares.front() << QString::number(n);
    QStringList hardest;
    QStringList otherBanks;
    for (Level level : allLevels) {
        const LevelAnalysis analysis = analyseLevel(level, results);
        // A level nobody took gets no line of shares and no entry among the worst questions.
        if (analysis.tests == 0)
            continue;
        QStringList line{levelName(level), QString::number(analysis.tests)};
        // The count before these shares takes in every test of the level, the shares only those of
        // this program's bank. A level taken with another bank alone shows 0 throughout, and its
        // line in `otherBanks` accounts for that.
        for (int n = 1; n <= questionsPerLevel; ++n)
            line << QString::number(analysis.rightPercent(n));
        shares.push_back(line);
        // Both texts are put in by one call, so a percent sign inside the second is not read as a
        // placeholder.
        hardest << QStringLiteral("%1 — %2").arg(levelName(level), analysis.hardestInWords());
        if (analysis.otherBank > 0)
            otherBanks << analysis.testsInWords();
    }
    writeAligned(out, shares);
    for (const QString &line : otherBanks)
        out << line << '\n';
    out << "\nХуже всего: " << hardest.join(QStringLiteral("; ")) << "\n(" << worstRuleInWords() << ")\n";
    return text;
}

} // namespace physics
