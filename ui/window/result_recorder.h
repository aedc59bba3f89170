// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/test_observer.h"
#include "journal/test_result.h"

#include <functional>

namespace physics {

// Makes each test's result from what the engine reports of it, and hands it on when the grade is
// shown. The pupil and the class are those given for the test before it started.
class ResultRecorder : public TestObserver {
public:
    explicit ResultRecorder(std::function<void(TestResult)> graded) : graded_(std::move(graded)) {}

    // Who takes the tests that start from now on.
    void takenBy(const QString &pupil, const QString &schoolClass);

    void testStarted(Level level) override;
    void answerJudged(int number, std::optional<char> answer, bool right) override;
    void testGraded(Level level, int score, int mark) override;

private:
    std::function<void(TestResult)> graded_;
    QString pupil_;
    QString schoolClass_;
    TestResult result_;
};

} // namespace physics
