// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <variant>

namespace physics {

// The window the command line asks for.
struct WindowStart {
    bool teacher = false;   // the teacher's window, not the pupil's
    bool lesson = false;    // the pupil's window, for tests taken in a lesson
    QString teacherFolder;  // the folder it names, or empty: the setting's, else ask
    bool printLayout = false;  // print where the pupil's controls lie once shown, and close
};

// Reads the command line, all before the toolkit is started, and answers what needs no window:
// --help, --version, the teacher's --journal, a wrong command line (status 2), and no graphical
// session to be reached (status 1: without a display the toolkit aborts with a core dump, which
// tells an administrator at a terminal nothing). Returns the exit status when the program is
// done, else the window to open.
std::variant<int, WindowStart> readCommandLine(int argc, char **argv);

// Turns the toolkit's fatal failure to open its display into the same one-line refusal. Call
// before the application object is created, and `startupDone` once it exists.
void reportDisplayFailures();
void startupDone();

}  // namespace physics
