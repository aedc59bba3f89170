// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/result_recorder.h"

#include "engine/controls.h"
#include "engine/grading.h"

namespace physics {

void ResultRecorder::beforeStep()
{
    for (Level level : allLevels)
        if (window_.isSelected(levelButton(level)))
            result_.level = level;
    standing_.reset();
    for (char letter : answerLetters)
        if (window_.isSelected(answerButton(letter)))
            standing_ = letter;
}

void ResultRecorder::afterStep()
{
    const int pressed = counterOf(session_, result_.level);
    if (pressed == 1) {
        TestResult fresh;
        fresh.started = QDateTime::currentDateTimeUtc();
        fresh.level = result_.level;
        result_ = fresh;
        return;
    }
    if (pressed < 2 || pressed > questionsPerLevel + 1)
        return;
    const int checked = pressed - 1;
    result_.answers[std::size_t(checked - 1)] = standing_;
    result_.verdicts[std::size_t(checked - 1)] = window_.verdict(checked).value_or(false);
}

TestResult ResultRecorder::graded() const
{
    TestResult result = result_;
    result.finished = QDateTime::currentDateTimeUtc();
    result.score = scoreOf(session_, result.level);
    result.mark = markFor(result.level, result.score);
    return result;
}

} // namespace physics
