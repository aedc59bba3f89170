// Whole tests taken on the real window with mouse clicks, and the grade seen.

#include "tests/support/phase_check.h"
#include "tests/support/real_window.h"

#include "content/question_bank.h"
#include "engine/controls.h"
#include "engine/test_engine.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

using namespace physics;

Q_DECLARE_METATYPE(physics::Level)

namespace {

QString mismatches(const RealWindow &window, Phase phase, int picture, int question = 0)
{
    return QString::fromStdString(phaseMismatches(window, {phase, picture, question}));
}

void chooseLevel(RealWindow &window, Level level)
{
    window.click(command(3));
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
    void aWholeTestAnsweredWithTheKey_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<int>("grade");
        QTest::newRow("simple") << Level::Simple << 36;
        QTest::newRow("medium") << Level::Medium << 37;
        QTest::newRow("hard") << Level::Hard << 38;
    }
    void aWholeTestAnsweredWithTheKey()
    {
        QFETCH(Level, level);
        QFETCH(int, grade);
        RealWindow window;
        chooseLevel(window, level);
        window.click(command(2));
        for (int number = 1; number <= 10; ++number) {
            const Question &shown = *question(level, number);
            QCOMPARE(mismatches(window, Phase::TestRunning, questionPicture(level, number).number, number), QString());
            QCOMPARE(captionOf(label(1), window), QString::fromUtf8(shown.text.data(), qsizetype(shown.text.size())));
            window.click(answerButton(shown.correct));
            window.click(command(2));
        }
        QCOMPARE(mismatches(window, Phase::TestFinished, 39), QString());
        // A screen reader hears what the colour shows.
        for (int number = 1; number <= questionsPerLevel; ++number) {
            QCOMPARE(window.verdict(number), Verdict::Right);
            QCOMPARE(heardOf(window, marker(number)), QStringLiteral("%1 верно").arg(number));
        }
        QCOMPARE(scoreOf(window.form().engine().session(), level), 10);
        window.click(command(1));
        QCOMPARE(mismatches(window, Phase::GradeShown, grade), QString());
        QCOMPARE(heardOf(window, marker(1)), "1");
    }

    void aTestWithNothingSelectedEarnsTwo()
    {
        RealWindow window;
        chooseLevel(window, Level::Hard);
        for (int press = 1; press <= 11; ++press)
            window.click(command(2));
        for (int number = 1; number <= questionsPerLevel; ++number) {
            QCOMPARE(window.verdict(number), Verdict::Wrong);
            QCOMPARE(heardOf(window, marker(number)), QStringLiteral("%1 неверно").arg(number));
        }
        window.click(command(1));
        QCOMPARE(mismatches(window, Phase::GradeShown, 35), QString());
        QVERIFY(window.visible(image(35)) && !window.visible(image(36)));
    }

    void aSecondTestStartsAfresh()
    {
        RealWindow window;
        chooseLevel(window, Level::Medium);
        window.click(command(2));
        for (int number = 1; number <= 10; ++number) {
            window.click(answerButton(question(Level::Medium, number)->correct));
            window.click(command(2));
        }
        window.click(command(1));
        window.click(command(3));
        QCOMPARE(mismatches(window, Phase::LevelChoice, 1), QString());
        // "начать" is back but stays disabled until a level is chosen again.
        QCOMPARE(captionOf(command(2), window), "начать");
        window.click(command(2));
        QCOMPARE(mismatches(window, Phase::LevelChoice, 1), QString());
        // The level of the last test is still selected; clicking it again starts it afresh.
        QVERIFY(window.selected(option(2)));
        window.click(option(2));
        window.click(command(2));
        QCOMPARE(mismatches(window, Phase::TestRunning, 15, 1), QString());
        const TestSession &session = window.form().engine().session();
        QCOMPARE(session.mediumScore, 0);
        QCOMPARE(session.mediumCounter, 1);
        window.click(command(2));
        // B, the last answer of the previous test, is still selected: question 1 is keyed A.
        QCOMPARE(window.verdict(1), Verdict::Wrong);
    }

    void invisibleSpacesReachTheLabels()
    {
        RealWindow window;
        chooseLevel(window, Level::Hard);
        for (int press = 1; press <= 3; ++press)
            window.click(command(2));
        QCOMPARE(captionOf(label(3), window), "  в схеме 1 ток в 2 раза больше");
        for (int press = 4; press <= 7; ++press)
            window.click(command(2));
        QCOMPARE(captionOf(label(1), window), "Определите общее сопротивление  участка цепи АБ");
        window.click(command(2));
        window.click(command(2));
        QCOMPARE(captionOf(label(1), window), "Какова масса серебра (Ag), выделившаяся при электролизе? ");
    }

    void anOverflowingHardScoreIsReportedAndTheWindowStaysUsable()
    {
        RealWindow window;
        chooseLevel(window, Level::Hard);
        window.click(command(2));
        window.form().engine().session().hardScore = 32767;
        window.click(option(7));  // D is right for hard question 1
        window.click(command(2));
        auto *message = window.form().findChild<QMessageBox *>();
        QVERIFY(message && message->isVisible());
        QCOMPARE(window.form().engine().session().hardScore, 32767);
        message->accept();
        QTRY_VERIFY(!window.form().findChild<QMessageBox *>());
        window.click(command(2));
        QCOMPARE(mismatches(window, Phase::TestRunning, 27, 3), QString());
    }
};

QTEST_MAIN(PupilRunTest)
#include "pupil_run_test.moc"
