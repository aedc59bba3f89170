// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/test_result.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace physics {

// Which tests the teacher looks at. Every part left empty lets every test through.
struct ClassFilter {
    std::optional<QString> schoolClass;  // as typed: compared by `classKey`
    std::optional<Level> level;
    std::optional<QDate> since;          // the first day of the tests, as the machine they were taken on read it
    std::optional<QDate> until;          // the last day, read so too
    bool lastOfEachPupil = false;        // only each pupil's latest test of each level

    // The filter as a teacher reads it: "класс 8А; уровень «средний»; с 02.11.2026 по 05.11.2026",
    // or "все тесты".
    QString inWords() const;

    bool operator==(const ClassFilter &) const = default;
};

// The name a result is shown under: the pupil's, or the login for a file that names no pupil.
QString shownPupil(const TestResult &result);

// A pupil is their class and name together: namesakes of two classes are two pupils.
QString pupilOf(const TestResult &result);

// The positions in `results` of the tests `filter` lets through, in the order of `results`.
std::vector<std::size_t> filteredTests(const std::vector<TestResult> &results, const ClassFilter &filter);

// Whether a result's answers were given to this program's questions: the files written before
// results named their bank were.
bool answersThisBank(const TestResult &result);

inline constexpr std::array<char, 4> answerLetters{'A', 'B', 'C', 'D'};
inline constexpr std::array<int, 4> allMarks{2, 3, 4, 5};

QString levelName(Level level);
// The marks a test of `level` can earn, lowest first, as the grade bands give them.
std::vector<int> marksOf(Level level);

// A question is among the worst when fewer than this share of the tests got it right, or when it
// is the one fewest got right and some got it wrong.
inline constexpr int worstBelowPercent = 50;
// That rule as a teacher reads it beside the figures.
QString worstRuleInWords();

struct QuestionTally {
    int right = 0;
    std::array<int, answerLetters.size()> chose{};  // by answer, in the order of `answerLetters`
    int choseNone = 0;
};

// How one level went for the tests given: the charts of "where the class goes wrong". A test of
// another question bank is a test, and its mark counts, for the program that graded it gave it;
// its answers were given to other questions, so they count in no question's figures.
struct LevelAnalysis {
    Level level = Level::Simple;
    int tests = 0;           // of this level, every one
    int otherBank = 0;       // of those, the tests whose questions were another bank's
    std::array<QuestionTally, questionsPerLevel> questions{};
    std::array<int, allMarks.size()> marks{};  // how many got each of `allMarks`, every test counted

    // The tests whose answers count per question: those given to this program's questions.
    int answered() const { return tests - otherBank; }
    // The share of those tests that got question `number` (1 to 10) right, in whole percent.
    int rightPercent(int number) const;
    // The worst questions (1 to 10), worst first, by `worstBelowPercent`: none while no test
    // counts per question, nor when every answer was right.
    std::vector<int> hardest() const;
    // "вопрос 10 (0 %), вопрос 3 (40 %)", or "нет".
    QString hardestInWords() const;
    // "Уровень «средний»: тестов 4; другой банк вопросов: 1 (оценки учтены, ответы в долях по вопросам — нет)".
    QString testsInWords() const;
    // "вопрос 5: чаще всего выбирали B — 40 %", for the wrong answer to question `number` chosen
    // most often (the first in letter order of those chosen as often), or empty when no test
    // chose a wrong one.
    QString mostChosenWrong(int number) const;
};

LevelAnalysis analyseLevel(Level level, const std::vector<TestResult> &results);

// Who chose `answer` (a letter, or none) to question `number` of `level`, among the tests given
// whose answers were given to this program's questions, in the order of `results`.
QStringList pupilsWhoChose(const std::vector<TestResult> &results, Level level, int number, std::optional<char> answer);

// Whole percent, half rounded up; 0 of nothing is 0.
int percentOf(int part, int whole);

} // namespace physics
