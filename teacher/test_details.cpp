// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/test_details.h"

#include "journal/class_analysis.h"
#include "teacher/level_charts.h"

#include <QStringList>

namespace physics {
namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The letter doubles as the index into the answers: 'A' gives 0, 'C' gives 2. It must therefore
// name an answer the question has, and a question left unanswered has to be caught by the caller.
QString answerText(const Question &asked, char letter)
{
    return QStringLiteral("%1 — %2").arg(QChar::fromLatin1(letter)).arg(utf8(asked.answers[std::size_t(letter - 'A')]));
}

} // namespace

QString testDetails(const TestResult &result)
{
    QStringList lines;
    lines << QStringLiteral("%1, класс %2, уровень «%3»: %4 из %5, оценка %6")
                 .arg(shownPupil(result), result.schoolClass.isEmpty() ? QStringLiteral("не указан") : result.schoolClass,
                      levelName(result.level))
                 .arg(result.score)
                 .arg(questionsPerLevel)
                 .arg(result.mark);
    lines << QStringLiteral("Машина %1, логин %2, начат %3, окончен %4")
                 .arg(result.origin.machine, result.origin.login,
                      result.started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                      result.finished.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Letters given to another bank would be paired with the wrong texts here, so this branch
    // returns before any question is looked up and shows just the stored letters and verdicts.
    if (!answersThisBank(result)) {
        lines << QString()
              << QStringLiteral("Этот тест — на другой банк вопросов (версия %1), не этой программы: "
                                "тексты его вопросов здесь не показаны.")
                     .arg(result.bankVersion);
        for (int n = 1; n <= questionsPerLevel; ++n) {
            // Questions count from 1 as the reader sees them, the result's arrays from 0: question
            // 1 is at index 0.
            const auto answer = result.answers[std::size_t(n - 1)];
            lines << QStringLiteral("%1. выбран %2 %3").arg(n)
                         .arg(answer ? QString(QChar::fromLatin1(*answer)) : QStringLiteral("ответа нет"),
                              result.verdicts[std::size_t(n - 1)] ? QStringLiteral("+") : QStringLiteral("−"));
        }
        return lines.join(u'\n');
    }
    for (int n = 1; n <= questionsPerLevel; ++n) {
        const Question &asked = *question(result.level, n);
        const auto answer = result.answers[std::size_t(n - 1)];
        lines << QString() << QStringLiteral("%1. %2").arg(n).arg(utf8(asked.text));
        // The verdict is the one stored in the result, not worked out again from the bank's key.
        // An empty answer is replaced by words before answerText could need its letter.
        lines << QStringLiteral("   выбран: %1 %2")
                     .arg(answer ? answerText(asked, *answer) : QStringLiteral("ответа нет"),
                          result.verdicts[std::size_t(n - 1)] ? QStringLiteral("(верно)") : QStringLiteral("(неверно)"));
        // Printed after a right answer too, so each question takes the same lines.
        lines << QStringLiteral("   верный: %1").arg(answerText(asked, asked.correct));
    }
    return lines.join(u'\n');
}

} // namespace physics
