// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/level.h"

#include <cstdint>
#include <stdexcept>

namespace physics {

// Lives as long as the window; every value starts at 0 and the window's load leaves them alone.
struct TestSession {
    int simpleCounter = 0;
    int mediumCounter = 0;
    int hardCounter = 0;
    int simpleScore = 0;
    int mediumScore = 0;
    std::int16_t hardScore = 0;
};

// Raised when a point cannot be added to hardScore without wrapping.
class ScoreOverflow : public std::overflow_error {
public:
    ScoreOverflow() : std::overflow_error("hardScore overflow") {}
};

int &counterOf(TestSession &session, Level level);
int counterOf(const TestSession &session, Level level);
int scoreOf(const TestSession &session, Level level);
// Adds one correct answer; throws ScoreOverflow instead of wrapping hardScore.
void addPoint(TestSession &session, Level level);

} // namespace physics
