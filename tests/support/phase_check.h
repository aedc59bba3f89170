// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/window_view.h"

#include <string>

namespace physics {

enum class Phase { TitleScreen, LevelChoice, ReadyToStart, TestRunning, TestFinished, GradeShown };

struct ExpectedPhase {
    Phase phase;
    int picture;       // the picture the pupil must see; in a running test it names the level too
    int question = 0;  // in a running test: the question on screen
};

// Every way the window differs from the phase as the phase table (tests/phases.md) describes it,
// one per line; empty when it matches. Besides the table's columns it holds the window to what
// the phase implies: every picture view shown or hidden as the phase piles them up, the question
// and answer labels reading the question on screen (empty outside a test), and the contact line
// shown.
std::string phaseMismatches(const WindowView &window, const ExpectedPhase &expected);

const char *phaseName(Phase phase);

} // namespace physics
