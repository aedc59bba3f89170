// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/level_charts.h"

#include <algorithm>

namespace physics {

QString levelName(Level level)
{
    const std::string_view name = levelCaption(level);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

BarChartData shareChart(const LevelAnalysis &analysis)
{
    BarChartData chart{QStringLiteral("Уровень «%1»: доля верных ответов по вопросам, %").arg(levelName(analysis.level)), {}};
    const std::vector<int> hardest = analysis.hardest();
    for (int n = 1; n <= questionsPerLevel; ++n) {
        const int percent = analysis.rightPercent(n);
        chart.bars.push_back({QString::number(n), percent / 100.0, QStringLiteral("%1 %").arg(percent),
                              std::find(hardest.begin(), hardest.end(), n) != hardest.end()});
    }
    return chart;
}

BarChartData marksChart(const LevelAnalysis &analysis)
{
    BarChartData chart{QStringLiteral("Уровень «%1»: оценки").arg(levelName(analysis.level)), {}};
    const int most = std::max(1, *std::max_element(analysis.marks.begin(), analysis.marks.end()));
    for (std::size_t at = 0; at < allMarks.size(); ++at)
        chart.bars.push_back({QStringLiteral("«%1»").arg(allMarks[at]), double(analysis.marks[at]) / most,
                              QString::number(analysis.marks[at]), false});
    return chart;
}

QString testsCounted(const LevelAnalysis &analysis)
{
    QString text = QStringLiteral("Уровень «%1»: тестов %2").arg(levelName(analysis.level)).arg(analysis.tests);
    if (analysis.otherBank > 0)
        text += QStringLiteral("; ещё %1 — на вопросы другого набора, в разборе по вопросам не учтены").arg(analysis.otherBank);
    return text;
}

} // namespace physics
