// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/test_observer.h"
#include "journal/test_result.h"

#include <functional>

namespace physics {

// Whoever keeps the tests, told as each goes: where it began (the level, who takes it, when),
// each question judged with the right answers so far, and the result once the grade is shown.
struct TestRecord {
    std::function<void(const TestResult &begun)> started;
    std::function<void(int question, int rightSoFar)> judged;
    std::function<void(TestResult)> graded;
};

// Makes each test's result from what the engine reports of it, and hands it on when the grade is
// shown. The pupil and the class are those given for the test before it started.
class ResultRecorder : public TestObserver {
public:
    explicit ResultRecorder(TestRecord record) : record_(std::move(record)) {}

    // Who takes the tests that start from now on.
    void takenBy(const QString &pupil, const QString &schoolClass);

    void testStarted(Level level) override;
    void answerJudged(int number, std::optional<char> answer, bool right) override;
    void testGraded(Level level, int score, int mark) override;

private:
    TestRecord record_;
    QString pupil_;
    QString schoolClass_;
    TestResult result_;
};

} // namespace physics
