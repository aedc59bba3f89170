#pragma once

#include "window_view.h"

#include <string>

namespace physics {

enum class Phase { TitleScreen, LevelChoice, ReadyToStart, TestRunning, TestFinished, GradeShown };

struct ExpectedPhase {
    Phase phase;
    int picture;       // the picture the pupil must see
    int question = 0;  // in a running test: the question on screen
};

// Every way the window differs from the phase as the phase table describes it, one per line;
// empty when it matches.
std::string phaseMismatches(const WindowView &window, const ExpectedPhase &expected);

const char *phaseName(Phase phase);

} // namespace physics
