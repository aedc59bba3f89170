// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bench/first_frame.h"
#include "content/level.h"
#include "engine/control.h"

#include <string_view>
#include <vector>

namespace physics {
class Form1;
}

namespace bench {

// A left click at the centre of a control, delivered to whatever the pupil would hit there, then
// the repaint that follows.
void click(physics::Form1 &form, physics::Control control);

// The idle time a pupil leaves between two presses: the window readies the pictures the next
// press can show and lets the others go.
void idle(physics::Form1 &form);

enum class PressKind { Ok, Level, Start, Answer, Next, Finish, Grade };
inline constexpr PressKind allPressKinds[] = {PressKind::Ok,   PressKind::Level,  PressKind::Start, PressKind::Answer,
                                              PressKind::Next, PressKind::Finish, PressKind::Grade};
std::string_view pressName(PressKind kind);

struct Press {
    PressKind kind;
    physics::Control control;
};

// Every press of one whole test from the title screen, answering each question with its key:
// the Ok button, the level, the step button, then ten times an answer and the step button, then
// the grade button.
std::vector<Press> wholeTest(physics::Level level);

} // namespace bench
