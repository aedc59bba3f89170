// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/controls.h"
#include "engine/grading.h"
#include "engine/test_engine.h"

#include <array>
#include <limits>

namespace physics {
namespace {

// One rule per grade band, in the order they are applied. The two levels not taken score 0 and
// so show the lowest grade; the stacking of the grade pictures puts the best one shown on top.
struct GradeRule {
    Level level;
    int lowest;   // inclusive
    int highest;  // inclusive
    int mark;
};

constexpr int noFloor = std::numeric_limits<int>::min();
constexpr int noCeiling = std::numeric_limits<int>::max();

constexpr std::array<GradeRule, 9> gradeRules{{
    {Level::Simple, noFloor, 7, 2}, {Level::Simple, 8, noCeiling, 3},
    {Level::Medium, noFloor, 4, 2}, {Level::Medium, 5, 7, 3}, {Level::Medium, 8, noCeiling, 4},
    {Level::Hard, noFloor, 3, 2},   {Level::Hard, 4, 6, 3},   {Level::Hard, 7, 8, 4},
    {Level::Hard, 9, noCeiling, 5},
}};

} // namespace

int markFor(Level level, int score)
{
    for (const GradeRule &rule : gradeRules)
        if (rule.level == level && score >= rule.lowest && score <= rule.highest)
            return rule.mark;
    return lowestMark;
}

void TestEngine::gradeClicked()
{
    for (int number = 1; number <= questionsPerLevel; ++number)
        window_.hide(marker(number));
    window_.hide(gradeButton);
    window_.hide(stepButton);
    window_.show(okButton);
    for (int n = titlePicture.number + 1; n <= pictureCount; ++n)
        window_.hide(image(n));
    window_.clearMarks();
    for (Level level : allLevels)
        counterOf(session_, level) = 0;
    for (const GradeRule &rule : gradeRules)
        if (const int score = scoreOf(session_, rule.level); score >= rule.lowest && score <= rule.highest)
            window_.show(gradePicture(rule.mark));
}

} // namespace physics
