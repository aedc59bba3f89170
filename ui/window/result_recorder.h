// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/test_session.h"
#include "journal/test_result.h"
#include "ui/window/widget_window.h"

namespace physics {

// Follows a test through the presses of the window and makes its result when the grade is
// shown: the answer that stood at each press of the step button, the verdict the marker showed,
// the score and the mark. Reads the window and the session, and changes neither.
class ResultRecorder {
public:
    ResultRecorder(const WidgetWindow &window, const TestSession &session) : window_(window), session_(session) {}

    // Around the step button's handler: what stood when it was pressed, then what it checked.
    void beforeStep();
    void afterStep();
    // After the grade button's handler: the test as just graded, its origin left to the journal.
    TestResult graded() const;

private:
    const WidgetWindow &window_;
    const TestSession &session_;
    TestResult result_;
    std::optional<char> standing_;
};

} // namespace physics
