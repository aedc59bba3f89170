// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/test_session.h"

#include <limits>

namespace physics {

// Picks one level's counter or score out of the session by switching on the level. Hard leaves the
// switch for the last lines, so every function has a path for it.
int &counterOf(TestSession &session, Level level)
{
    switch (level) {
    case Level::Simple: return session.simpleCounter;
    case Level::Medium: return session.mediumCounter;
    case Level::Hard: break;
    }
    return session.hardCounter;
}

int counterOf(const TestSession &session, Level level)
{
    // The cast only reaches the overload above; the counter is returned by value and nothing is
    // written.
    return counterOf(const_cast<TestSession &>(session), level);
}

int scoreOf(const TestSession &session, Level level)
{
    switch (level) {
    case Level::Simple: return session.simpleScore;
    case Level::Medium: return session.mediumScore;
    case Level::Hard: break;
    }
    return session.hardScore;
}

void addPoint(TestSession &session, Level level)
{
    switch (level) {
    case Level::Simple: ++session.simpleScore; return;
    case Level::Medium: ++session.mediumScore; return;
    case Level::Hard: break;
    }
    // Only hardScore is 16 bits wide: at 32767 this throws before the increment, so the score
    // keeps its value.
    if (session.hardScore == std::numeric_limits<std::int16_t>::max())
        throw ScoreOverflow();
    ++session.hardScore;
}

} // namespace physics
