// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/level.h"
#include "content/question_bank.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

namespace physics {

// Where a result was made: the same for every test taken in one run of the program.
struct ResultOrigin {
    QString programVersion;
    QString machine;
    QString login;

    bool operator==(const ResultOrigin &) const = default;
};

// One finished test, as the journal keeps it.
struct TestResult {
    ResultOrigin origin;
    // Who took it, as typed in the pupil's dialog (or the account's name where each pupil has a
    // login of their own), and the class given with it. Empty in files written before the
    // program asked: such a result is shown under its login.
    QString pupil;
    QString schoolClass;
    // The question bank the answers were given to (`questionBankVersion` for this program's);
    // empty in files written before results named it.
    QString bankVersion;
    QDateTime started;   // the first press of the step button
    QDateTime finished;  // the press of the grade button
    Level level = Level::Simple;
    // Question N's entry at N - 1: the letter chosen when the step button was pressed, or none.
    std::array<std::optional<char>, questionsPerLevel> answers{};
    std::array<bool, questionsPerLevel> verdicts{};
    int score = 0;
    int mark = 0;

    bool operator==(const TestResult &) const = default;
};

} // namespace physics
