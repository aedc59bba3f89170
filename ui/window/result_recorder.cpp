// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/result_recorder.h"

namespace physics {

void ResultRecorder::takenBy(const QString &pupil, const QString &schoolClass)
{
    pupil_ = pupil;
    schoolClass_ = schoolClass;
}

void ResultRecorder::testStarted(Level level)
{
    result_ = TestResult{};
    result_.pupil = pupil_;
    result_.schoolClass = schoolClass_;
    result_.started = QDateTime::currentDateTimeUtc();
    result_.level = level;
}

void ResultRecorder::answerJudged(int number, std::optional<char> answer, bool right)
{
    result_.answers[std::size_t(number - 1)] = answer;
    result_.verdicts[std::size_t(number - 1)] = right;
}

// The origin and the question bank are left to the journal, which knows the machine and the login.
void ResultRecorder::testGraded(Level level, int score, int mark)
{
    TestResult result = result_;
    result.level = level;
    result.finished = QDateTime::currentDateTimeUtc();
    result.score = score;
    result.mark = mark;
    graded_(std::move(result));
}

} // namespace physics
