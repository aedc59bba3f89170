// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/sample_result.h"

#include "engine/grading.h"

namespace physics {

// Builds a graded test from a string of letters, filling answers, verdicts, score and mark
// together so that they agree. `letters` needs at least questionsPerLevel characters, as the index
// into it is unchecked.
TestResult sampleResult(Level level, std::string_view letters, const QDateTime &started, const ResultOrigin &origin)
{
    TestResult result;
    result.origin = origin;
    const std::string_view bank = questionBankVersion();
    result.bankVersion = QString::fromLatin1(bank.data(), qsizetype(bank.size()));
    result.started = started;
    result.finished = started.addSecs(7 * 60);
    result.level = level;
    for (int n = 0; n < questionsPerLevel; ++n) {
        const char letter = letters[std::size_t(n)];
        if (letter != '-')
            result.answers[std::size_t(n)] = letter;
        // '-' equals no key letter, so an unanswered question is wrong and adds no point.
        result.verdicts[std::size_t(n)] = letter == question(level, n + 1)->correct;
        result.score += result.verdicts[std::size_t(n)] ? 1 : 0;
    }
    result.mark = markFor(level, result.score);
    return result;
}

} // namespace physics
