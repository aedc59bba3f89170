// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/level.h"

namespace physics {

// The grade bands as the tests expect them, written out apart from the engine's own table so
// that a band changed there and not here shows up as a difference. Scores run from 0 to 10.
struct ExpectedBand {
    Level level;
    int lowest;   // inclusive
    int highest;  // inclusive
    int mark;
};

inline constexpr ExpectedBand expectedBands[] = {
    {Level::Simple, 0, 7, 2}, {Level::Simple, 8, 10, 3},
    {Level::Medium, 0, 4, 2}, {Level::Medium, 5, 7, 3}, {Level::Medium, 8, 10, 4},
    {Level::Hard, 0, 3, 2},   {Level::Hard, 4, 6, 3},   {Level::Hard, 7, 8, 4},   {Level::Hard, 9, 10, 5},
};

// The mark a score earns on a level; 0 for a score outside every band.
constexpr int expectedMark(Level level, int score)
{
    for (const ExpectedBand &band : expectedBands)
        if (band.level == level && score >= band.lowest && score <= band.highest)
            return band.mark;
    return 0;
}

} // namespace physics
