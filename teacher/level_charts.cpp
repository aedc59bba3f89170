// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/level_charts.h"

#include <algorithm>

namespace physics {

// Turns the analysis of one level into data for two bar charts, giving each bar its label, a
// height as a fraction, a caption and whether it is marked.
BarChartData shareChart(const LevelAnalysis &analysis)
{
    BarChartData chart{QStringLiteral("Уровень «%1»: доля верных ответов по вопросам, %").arg(levelName(analysis.level)), {}};
    const std::vector<int> hardest = analysis.hardest();
    for (int n = 1; n <= questionsPerLevel; ++n) {
        const int percent = analysis.rightPercent(n);
        // 45 percent gives a bar of height 0.45 with the caption "45 %".
        chart.bars.push_back({QString::number(n), percent / 100.0, QStringLiteral("%1 %").arg(percent),
                              std::find(hardest.begin(), hardest.end(), n) != hardest.end()});
    }
    return chart;
}

BarChartData marksChart(const LevelAnalysis &analysis)
{
    BarChartData chart{QStringLiteral("Уровень «%1»: оценки").arg(levelName(analysis.level)), {}};
    // Heights are relative to the commonest mark: counts of 2, 4 and 1 give 0.5, 1 and 0.25. The
    // floor of 1 avoids dividing by zero when there are no tests.
    const int most = std::max(1, *std::max_element(analysis.marks.begin(), analysis.marks.end()));
    for (int mark : marksOf(analysis.level)) {
        // Counts are stored by place in allMarks, so each mark of the level must be found there.
        const int count = analysis.marks[std::size_t(std::find(allMarks.begin(), allMarks.end(), mark) - allMarks.begin())];
        chart.bars.push_back({QStringLiteral("«%1»").arg(mark), double(count) / most, QString::number(count), false});
    }
    return chart;
}

} // namespace physics
