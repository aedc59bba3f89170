// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/class_analysis.h"
#include "teacher/bar_chart.h"

namespace physics {

// The share of right answers to each question, the worst questions marked.
BarChartData shareChart(const LevelAnalysis &analysis);
// How many got each mark the level can give.
BarChartData marksChart(const LevelAnalysis &analysis);

} // namespace physics
