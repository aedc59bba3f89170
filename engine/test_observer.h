// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/level.h"

#include <optional>

namespace physics {

// Told by the handlers what a test is as it is taken, so that whoever keeps a record of it needs
// no rule of its own about what a press of the step button means.
class TestObserver {
public:
    virtual ~TestObserver() = default;

    // The press of the step button that shows question 1 of LEVEL.
    virtual void testStarted(Level level) = 0;
    // Question NUMBER checked: the letter that stood when the step button was pressed, or none,
    // and whether it was the right one.
    virtual void answerJudged(int number, std::optional<char> answer, bool right) = 0;
    // The grade button on a finished test of LEVEL: its score and the mark shown for it.
    virtual void testGraded(Level level, int score, int mark) = 0;
};

} // namespace physics
