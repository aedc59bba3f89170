// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole tests taken on the real window with mouse clicks, and the grade seen.

#include "tests/support/phase_check.h"
#include "tests/support/real_window.h"

#include "content/question_bank.h"
#include "engine/controls.h"
#include "engine/grading.h"
#include "engine/test_engine.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

using namespace physics;

// Follows a pupil from the title to the mark at every level and checks the widgets, the accessible
// names and the engine's session on the way. Each test builds its own RealWindow, so nothing
// carries over between tests. After chooseLevel, the first step press opens question 1; each later
// press marks the question on show and moves on, the eleventh press ending the test. The metatype
// lets a Level be a column of test data.
Q_DECLARE_METATYPE(physics::Level)

namespace {

// An empty result means the window matches the phase, picture and question given, so callers
// compare it with QString() and a failure prints the differences. Question stays 0 where none is
// on show.
QString mismatches(const RealWindow &window, Phase phase, Control picture, int question = 0)
{
    return QString::fromStdString(phaseMismatches(window, {phase, picture.number, question}));
}

// Ok comes first because it leads to the level choice. The test is not started yet: the caller
// still has to click the step button.
void chooseLevel(RealWindow &window, Level level)
{
    window.click(okButton);
    window.click(levelButton(level));
}

QString captionOf(Control control, const RealWindow &window)
{
    return QString::fromStdString(window.caption(control));
}

// What a screen reader is told the control is called.
QString heardOf(const RealWindow &window, Control control)
{
    return QAccessible::queryAccessibleInterface(window.widget(control))->text(QAccessible::Name);
}

} // namespace

class PupilRunTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the slot of the same name without _data once for each row, so each level gets a
    // fresh window.
    void aWholeTestAnsweredWithTheKey_data()
    {
        QTest::addColumn<Level>("level");
        QTest::newRow("simple") << Level::Simple;
        QTest::newRow("medium") << Level::Medium;
        QTest::newRow("hard") << Level::Hard;
    }
    void aWholeTestAnsweredWithTheKey()
    {
        QFETCH(Level, level);
        RealWindow window;
        chooseLevel(window, level);
        window.click(stepButton);
        for (int number = 1; number <= 10; ++number) {
            const Question &shown = *question(level, number);
            QCOMPARE(mismatches(window, Phase::TestRunning, questionPicture(level, number), number), QString());
            // The length goes along with the pointer because a string_view need not end in a zero
            // byte.
            QCOMPARE(captionOf(questionLabel, window), QString::fromUtf8(shown.text.data(), qsizetype(shown.text.size())));
            window.click(answerButton(shown.correct));
            window.click(stepButton);
        }
        QCOMPARE(mismatches(window, Phase::TestFinished, endOfTestPicture), QString());
        // A screen reader hears what the colour shows.
        for (int number = 1; number <= questionsPerLevel; ++number) {
            QCOMPARE(window.verdict(number), Verdict::Right);
            QCOMPARE(heardOf(window, marker(number)), QStringLiteral("%1 верно").arg(number));
        }
        QCOMPARE(scoreOf(window.form().engine().session(), level), 10);
        window.click(gradeButton);
        // The expected mark comes from markFor itself, so this checks which picture is shown, not
        // the grading scale.
        QCOMPARE(mismatches(window, Phase::GradeShown, gradePicture(markFor(level, questionsPerLevel))), QString());
        QCOMPARE(heardOf(window, marker(1)), "1");
    }

    void aTestWithNothingSelectedEarnsTwo()
    {
        RealWindow window;
        chooseLevel(window, Level::Hard);
        // One press opens question 1 and ten more pass the questions unanswered, each of which
        // counts as wrong.
        for (int press = 1; press <= 11; ++press)
            window.click(stepButton);
        for (int number = 1; number <= questionsPerLevel; ++number) {
            QCOMPARE(window.verdict(number), Verdict::Wrong);
            QCOMPARE(heardOf(window, marker(number)), QStringLiteral("%1 неверно").arg(number));
        }
        window.click(gradeButton);
        QCOMPARE(mismatches(window, Phase::GradeShown, gradePicture(lowestMark)), QString());
        QVERIFY(window.visible(gradePicture(lowestMark)) && !window.visible(gradePicture(lowestMark + 1)));
    }

    void aSecondTestStartsAfresh()
    {
        RealWindow window;
        chooseLevel(window, Level::Medium);
        window.click(stepButton);
        for (int number = 1; number <= 10; ++number) {
            window.click(answerButton(question(Level::Medium, number)->correct));
            window.click(stepButton);
        }
        window.click(gradeButton);
        window.click(okButton);
        QCOMPARE(mismatches(window, Phase::LevelChoice, titlePicture), QString());
        // The step button's first caption is back, but it stays disabled until a level is chosen again.
        QCOMPARE(captionOf(stepButton, window), startCaption);
        // Clicking the disabled button must change nothing, hence the same comparison as before
        // the click.
        window.click(stepButton);
        QCOMPARE(mismatches(window, Phase::LevelChoice, titlePicture), QString());
        // The level of the last test is still selected; clicking it again starts it afresh.
        QVERIFY(window.selected(levelButton(Level::Medium)));
        window.click(levelButton(Level::Medium));
        window.click(stepButton);
        QCOMPARE(mismatches(window, Phase::TestRunning, questionPicture(Level::Medium, 1), 1), QString());
        const TestSession &session = window.form().engine().session();
        QCOMPARE(session.mediumScore, 0);
        // Already 1, because the counter includes the question on show, while the score is back to
        // 0.
        QCOMPARE(session.mediumCounter, 1);
        window.click(stepButton);
        // B, the last answer of the previous test, is still selected: question 1 is keyed A.
        QCOMPARE(window.verdict(1), Verdict::Wrong);
    }

    void invisibleSpacesReachTheLabels()
    {
        RealWindow window;
        chooseLevel(window, Level::Hard);
        // Press n shows question n: three presses reach question 3, the next loop goes on to 7 and
        // the last two clicks to 9.
        for (int press = 1; press <= 3; ++press)
            window.click(stepButton);
        QCOMPARE(captionOf(answerLabel('B'), window), "  в схеме 1 ток в 2 раза больше");
        for (int press = 4; press <= 7; ++press)
            window.click(stepButton);
        QCOMPARE(captionOf(questionLabel, window), "Определите общее сопротивление  участка цепи АБ");
        window.click(stepButton);
        window.click(stepButton);
        QCOMPARE(captionOf(questionLabel, window), "Какова масса серебра (Ag), выделившаяся при электролизе? ");
    }

    void anOverflowingHardScoreIsReportedAndTheWindowStaysUsable()
    {
        RealWindow window;
        chooseLevel(window, Level::Hard);
        window.click(stepButton);
        // Written straight into the session, since ten questions could not bring the score this
        // high; one more right answer would pass 32767.
        window.form().engine().session().hardScore = 32767;
        window.click(answerButton('D'));  // right for hard question 1
        window.click(stepButton);
        // The click has returned with the box still open, so showing the message does not block
        // the caller.
        auto *message = window.form().findChild<QMessageBox *>();
        QVERIFY(message && message->isVisible());
        QCOMPARE(window.form().engine().session().hardScore, 32767);
        message->accept();
        // Keeps events running while it waits, as the box may outlive accept() for a moment.
        QTRY_VERIFY(!window.form().findChild<QMessageBox *>());
        window.click(stepButton);
        // The overflowing press still moved on from question 1 to 2, so one more press shows
        // question 3.
        QCOMPARE(mismatches(window, Phase::TestRunning, questionPicture(Level::Hard, 3), 3), QString());
    }
};

QTEST_MAIN(PupilRunTest)
#include "pupil_run_test.moc"
