// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/level.h"
#include "engine/test_observer.h"
#include "engine/test_session.h"
#include "engine/window.h"

namespace physics {

// The window's event handlers over one TestSession. None of them tests the phase of the window:
// hidden and disabled controls deliver no clicks, and that alone keeps each handler to its phases.
class TestEngine {
public:
    explicit TestEngine(Window &window) : window_(window) {}

    void load();                      // the window's start: the title screen
    void okClicked();                 // okButton: the level choice
    void levelClicked(Level level);   // a levelButton
    void answerStep();                // stepButton: the next question, or the end of the test
    void gradeClicked();              // gradeButton

    // Whether the step button, pressed now, would start a test: the level chosen has not begun.
    bool stepStartsTest() const;
    // From now on OBSERVER is told of each test as it is taken; none: no one is.
    void reportTo(TestObserver *observer) { observer_ = observer; }

    TestSession &session() { return session_; }
    const TestSession &session() const { return session_; }

private:
    void showQuestion(Level level, int number);
    void endTest();
    void checkAnswer(Level level, int number);

    Window &window_;
    TestSession session_;
    TestObserver *observer_ = nullptr;
};

} // namespace physics
