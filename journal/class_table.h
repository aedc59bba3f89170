// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/test_result.h"

#include <QString>

#include <vector>

namespace physics {

// What a teacher reads at a terminal: the rows of the class table, then for each level taken the
// share of right answers to each question and the worst questions, as `analyseLevel` counts them.
QString classTable(const std::vector<TestResult> &results);

} // namespace physics
