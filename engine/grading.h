// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/level.h"

#include <array>
#include <limits>

namespace physics {

// One rule per grade band, in the order the grade button applies them. The two levels not taken
// score 0 and so show the lowest grade; the stacking of the grade pictures puts the best one shown
// on top. Each level's picture (assets/level-*.svg) draws its bands and speaks them in its
// description; the build holds them to this table and names the picture that no longer agrees.
struct GradeBand {
    Level level;
    int lowest;   // inclusive
    int highest;  // inclusive
    int mark;

    constexpr bool holds(int score) const { return score >= lowest && score <= highest; }
};

inline constexpr int noFloor = std::numeric_limits<int>::min();
inline constexpr int noCeiling = std::numeric_limits<int>::max();

inline constexpr std::array<GradeBand, 9> gradeBands{{
    {Level::Simple, noFloor, 7, 2}, {Level::Simple, 8, noCeiling, 3},
    {Level::Medium, noFloor, 4, 2}, {Level::Medium, 5, 7, 3}, {Level::Medium, 8, noCeiling, 4},
    {Level::Hard, noFloor, 3, 2},   {Level::Hard, 4, 6, 3},   {Level::Hard, 7, 8, 4},
    {Level::Hard, 9, noCeiling, 5},
}};

// The mark a score earns on a level, by the bands the grade button applies: the mark of the
// picture that lies on top after grading a test of that level.
int markFor(Level level, int score);

} // namespace physics
