// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/level.h"
#include "content/question_bank.h"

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

    bool operator==(const TestSession &) const = default;
};

// A level's counter counts the presses of the step button since the level was chosen: question N
// is shown at press N, and at this press, one after the last question, the test ends.
inline constexpr int finishedCounter = questionsPerLevel + 1;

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
