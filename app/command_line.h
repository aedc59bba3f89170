// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace physics {

// Answers --help, --version and the teacher's --journal, and refuses to start where no graphical session can be reached,
// all before the toolkit is started: without a display the toolkit aborts with a core dump, which
// tells an administrator at a terminal nothing. Returns the exit status when the program is done.
std::optional<int> answerWithoutWindow(int argc, char **argv);
// The window is to print where its controls lie once shown, and close.
bool printsLayout(int argc, char **argv);

// Turns the toolkit's fatal failure to open its display into the same one-line refusal. Call
// before the application object is created, and `startupDone` once it exists.
void reportDisplayFailures();
void startupDone();

}  // namespace physics
