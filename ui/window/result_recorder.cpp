// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/result_recorder.h"

#include <algorithm>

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
    if (record_.started)
        record_.started(result_);
}

void ResultRecorder::answerJudged(int number, std::optional<char> answer, bool right)
{
    result_.answers[std::size_t(number - 1)] = answer;
    result_.verdicts[std::size_t(number - 1)] = right;
    if (record_.judged)
        record_.judged(number, int(std::count(result_.verdicts.begin(), result_.verdicts.begin() + number, true)));
}

// The origin and the question bank are left to the keeper, which knows the machine and the login.
void ResultRecorder::testGraded(Level level, int score, int mark)
{
    TestResult result = result_;
    result.level = level;
    result.finished = QDateTime::currentDateTimeUtc();
    result.score = score;
    result.mark = mark;
    record_.graded(std::move(result));
}

} // namespace physics
