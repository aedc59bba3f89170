// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/class_analysis.h"

#include "engine/grading.h"
#include "journal/pupil_names.h"

#include <algorithm>
#include <map>
#include <utility>

namespace physics {

// Turns test results into what a teacher reads: which tests a filter lets through, and how a level
// went question by question. filteredTests hands back positions in the list, while analyseLevel
// tallies marks, verdicts and chosen letters into a LevelAnalysis, whose methods derive shares,
// worst questions and sentences from those counts. Tests of another question bank stay out of the
// question tallies, so shares are taken of answered() and not of tests. Question numbers run from
// 1 and the arrays behind them from 0, hence the "number - 1" throughout.
QString shownPupil(const TestResult &result)
{
    return result.pupil.isEmpty() ? result.origin.login : result.pupil;
}

QString ClassFilter::inWords() const
{
    const QString format = QStringLiteral("dd.MM.yyyy");
    QStringList parts;
    if (schoolClass)
        parts << QStringLiteral("класс %1").arg(tidyEntry(*schoolClass));
    if (level)
        parts << QStringLiteral("уровень «%1»").arg(levelName(*level));
    // One and the same day reads "только 02.11.2026"; otherwise each end that is set adds its own
    // half, with a space between them only when both are set.
    if (since && until && *since == *until)
        parts << QStringLiteral("только %1").arg(since->toString(format));
    else if (since || until)
        parts << ((since ? QStringLiteral("с %1").arg(since->toString(format)) : QString())
                  + (since && until ? QStringLiteral(" ") : QString())
                  + (until ? QStringLiteral("по %1").arg(until->toString(format)) : QString()));
    if (lastOfEachPupil)
        parts << QStringLiteral("только последний тест каждого ученика");
    return parts.isEmpty() ? QStringLiteral("все тесты") : parts.join(QStringLiteral("; "));
}

QString pupilOf(const TestResult &result)
{
    // Without the line break, a class and a name could run together into the same key as another
    // class and name: "1" with "1x" and "11" with "x".
    return classKey(result.schoolClass) + u'\n' + pupilKey(shownPupil(result));
}

std::vector<std::size_t> filteredTests(const std::vector<TestResult> &results, const ClassFilter &filter)
{
    // Worked out once for the whole list; it stays empty without a class filter, and `passes` does
    // not look at it then.
    const QString wantedClass = filter.schoolClass ? classKey(*filter.schoolClass) : QString();
    const auto passes = [&](const TestResult &result) {
        return (!filter.schoolClass || classKey(result.schoolClass) == wantedClass)
               && (!filter.level || result.level == *filter.level)
               && (!filter.since || result.started.date() >= *filter.since)
               && (!filter.until || result.started.date() <= *filter.until);
    };
    // The latest test of each pupil and level among those the other parts let through.
    std::map<std::pair<QString, Level>, std::size_t> latest;
    std::vector<std::size_t> shown;
    for (std::size_t at = 0; at < results.size(); ++at) {
        if (!passes(results[at]))
            continue;
        shown.push_back(at);
        if (!filter.lastOfEachPupil)
            continue;
        const auto key = std::make_pair(pupilOf(results[at]), results[at].level);
        // try_emplace leaves an entry that is already there untouched, so `known` points at the
        // best test so far. Only a strictly later start replaces it: of two tests started at the
        // same moment, the first in `results` stays.
        const auto [known, added] = latest.try_emplace(key, at);
        if (!added && results[known->second].started < results[at].started)
            known->second = at;
    }
    // A second pass is needed because a pupil's latest test is known only once the whole list has
    // been read. Every position in `shown` entered its key in the loop above, so `at` finds each
    // one.
    if (filter.lastOfEachPupil)
        std::erase_if(shown, [&](std::size_t at) {
            return latest.at(std::make_pair(pupilOf(results[at]), results[at].level)) != at;
        });
    return shown;
}

bool answersThisBank(const TestResult &result)
{
    const std::string_view ours = questionBankVersion();
    return result.bankVersion.isEmpty() || result.bankVersion == QLatin1String(ours.data(), qsizetype(ours.size()));
}

QString levelName(Level level)
{
    const std::string_view name = levelCaption(level);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

std::vector<int> marksOf(Level level)
{
    std::vector<int> marks;
    for (const GradeBand &band : gradeBands)
        if (band.level == level)
            marks.push_back(band.mark);
    // Several bands of a level may give the same mark. unique drops only neighbours that are
    // equal, so the sort has to come first.
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    return marks;
}

int percentOf(int part, int whole)
{
    // Adds half of `whole` before dividing, with both sides doubled to stay in integers: 1 of 8
    // gives (200 + 8) / 16 = 13, for 12.5 %.
    return whole == 0 ? 0 : (200 * part + whole) / (2 * whole);
}

int LevelAnalysis::rightPercent(int number) const
{
    // The index is not checked: `number` must lie between 1 and questionsPerLevel.
    return percentOf(questions[std::size_t(number - 1)].right, answered());
}

std::vector<int> LevelAnalysis::hardest() const
{
    if (answered() == 0)
        return {};
    const int fewest = std::min_element(questions.begin(), questions.end(),
                                        [](const QuestionTally &a, const QuestionTally &b) { return a.right < b.right; })
                           ->right;
    std::vector<int> numbers;
    for (int n = 1; n <= questionsPerLevel; ++n) {
        // With 5 tests counted, 2 right gives 200 < 250 and the question is in; 3 right gives 300
        // and it is in only if no question has fewer. All questions tied at the fewest are taken,
        // unless that count equals answered(), when nobody was wrong.
        const int right = questions[std::size_t(n - 1)].right;
        // Compared as counts, not as rounded shares: 49.6 % is under half though it reads 50 %.
        if (right * 100 < worstBelowPercent * answered() || (right == fewest && fewest < answered()))
            numbers.push_back(n);
    }
    // Stable, so questions with equal counts stay in the order of their numbers.
    std::stable_sort(numbers.begin(), numbers.end(),
                     [&](int a, int b) { return questions[std::size_t(a - 1)].right < questions[std::size_t(b - 1)].right; });
    return numbers;
}

QString worstRuleInWords()
{
    return QStringLiteral("хуже всего — вопросы, на которые верно ответили меньше %1 %, и вопрос с наименьшей долей верных, "
                          "если она ниже 100 %").arg(worstBelowPercent);
}

QString LevelAnalysis::hardestInWords() const
{
    QStringList words;
    for (int n : hardest())
        words << QStringLiteral("вопрос %1 (%2 %)").arg(n).arg(rightPercent(n));
    return words.isEmpty() ? QStringLiteral("нет") : words.join(QStringLiteral(", "));
}

QString LevelAnalysis::testsInWords() const
{
    QString text = QStringLiteral("Уровень «%1»: тестов %2").arg(levelName(level)).arg(tests);
    if (otherBank > 0)
        text += QStringLiteral("; другой банк вопросов: %1 (оценки учтены, ответы в долях по вопросам — нет)").arg(otherBank);
    return text;
}

QString LevelAnalysis::mostChosenWrong(int number) const
{
    const QuestionTally &tally = questions[std::size_t(number - 1)];
    const char correct = question(level, number)->correct;
    std::optional<std::size_t> most;
    // `chose` counts the correct letter too, so it is passed over here. The strict comparison is
    // what keeps the earlier letter when two were chosen equally often.
    for (std::size_t letter = 0; letter < answerLetters.size(); ++letter)
        if (answerLetters[letter] != correct && tally.chose[letter] > 0 && (!most || tally.chose[letter] > tally.chose[*most]))
            most = letter;
    if (!most)
        return {};
    // The share is of all tests counted per question, including right answers and blanks, not of
    // the wrong answers alone: 2 of 5 reads 40 %.
    return QStringLiteral("вопрос %1: чаще всего выбирали %2 — %3 %")
        .arg(number)
        .arg(QChar::fromLatin1(answerLetters[*most]))
        .arg(percentOf(tally.chose[*most], answered()));
}

LevelAnalysis analyseLevel(Level level, const std::vector<TestResult> &results)
{
    LevelAnalysis analysis;
    analysis.level = level;
    for (const TestResult &result : results) {
        if (result.level != level)
            continue;
        // A mark outside `allMarks` is left out of the tally while its test still counts, so the
        // marks can add up to less than `tests`.
        const auto mark = std::find(allMarks.begin(), allMarks.end(), result.mark);
        if (mark != allMarks.end())
            ++analysis.marks[std::size_t(mark - allMarks.begin())];
        ++analysis.tests;
        // Has to stand after the mark and the test are counted and before the questions:
        // answered() relies on `otherBank` being a part of `tests`.
        if (!answersThisBank(result)) {
            ++analysis.otherBank;
            continue;
        }
        for (std::size_t n = 0; n < std::size_t(questionsPerLevel); ++n) {
            QuestionTally &tally = analysis.questions[n];
            // Taken from the verdict stored with the result, not by comparing the letter with the
            // bank.
            tally.right += result.verdicts[n] ? 1 : 0;
            const auto answer = result.answers[n];
            if (!answer) {
                ++tally.choseNone;
                continue;
            }
            // A letter outside `answerLetters` goes into neither `chose` nor `choseNone`, so those
            // counts need not add up to answered().
            const auto letter = std::find(answerLetters.begin(), answerLetters.end(), *answer);
            if (letter != answerLetters.end())
                ++tally.chose[std::size_t(letter - answerLetters.begin())];
        }
    }
    return analysis;
}

QStringList pupilsWhoChose(const std::vector<TestResult> &results, Level level, int number, std::optional<char> answer)
{
    // An empty `answer` equals only an empty stored answer, so passing none lists those who left
    // the question blank. A pupil with several matching tests is listed once for each.
    QStringList pupils;
    for (const TestResult &result : results)
        if (result.level == level && answersThisBank(result) && result.answers[std::size_t(number - 1)] == answer)
            pupils << shownPupil(result);
    return pupils;
}

} // namespace physics
