// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/class_analysis.h"
#include "teacher/bar_chart.h"

namespace physics {

QString levelName(Level level);

// The share of right answers to each question, the questions fewest got right marked.
BarChartData shareChart(const LevelAnalysis &analysis);
// How many got each mark.
BarChartData marksChart(const LevelAnalysis &analysis);
// How many tests of the level are counted, and how many were left out as another bank's.
QString testsCounted(const LevelAnalysis &analysis);

} // namespace physics
