// Whole tests taken on the real window with mouse clicks, the grade seen, and every text of the
// bank fitting its label.

#include "support/phase_check.h"
#include "support/real_window.h"

#include "content/question_bank.h"
#include "engine/test_engine.h"
#include "ui/caption_label.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

using namespace physics;

// Takes whole tests by clicking through a real window and checks what it shows at each stage:
// phase, picture, texts, marker colours and grade. Each test opens its own RealWindow, so nothing
// carries over between them. A run goes from the title screen to a level, takes eleven presses of
// command(2), one to start and ten to answer, and then command(1) shows the grade. A few tests
// also reach into the engine's session or a label to read a score or set up a case directly.
Q_DECLARE_METATYPE(physics::Level)

namespace {

// An empty result means the window matches, so callers compare with QString() and a failure prints
// the differences.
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

} // namespace

class TestRunTest : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this first, then runs the slot of the same name without _data once per row. The
    // grade is the number of the picture that a full score must bring up, which differs by level.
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
            QCOMPARE(mismatches(window, Phase::TestRunning, shown.picture.number, number), QString());
            QCOMPARE(captionOf(label(1), window), QString::fromUtf8(shown.text.data(), qsizetype(shown.text.size())));
            window.click(answerButton(shown.correct));
            // One press marks the answer and brings up the next question; after question 10 it
            // ends the test instead.
            window.click(command(2));
        }
        QCOMPARE(mismatches(window, Phase::TestFinished, 39), QString());
        // A screen reader hears what the colour shows.
        for (int n = 6; n <= 15; ++n) {
            // Label n is the marker of question n - 5, so label 6 belongs to question 1 and label
            // 15 to question 10.
            QCOMPARE(window.backColor(label(n)), CorrectColor);
            QCOMPARE(window.widget(label(n))->accessibleDescription(), "верно");
        }
        QCOMPARE(scoreOf(window.form().engine().session(), level), 10);
        window.click(command(1));
        QCOMPARE(mismatches(window, Phase::GradeShown, grade), QString());
        QCOMPARE(window.widget(label(6))->accessibleDescription(), QString());
    }

    // The first press starts the test and the other ten each hand in a question with no option
    // chosen, which counts as wrong.
    void aTestWithNothingSelectedEarnsTwo()
    {
        RealWindow window;
        chooseLevel(window, Level::Hard);
        for (int press = 1; press <= 11; ++press)
            window.click(command(2));
        for (int n = 6; n <= 15; ++n) {
            QCOMPARE(window.backColor(label(n)), WrongColor);
            QCOMPARE(window.widget(label(n))->accessibleDescription(), "неверно");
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
        // The score stood at 10 after the first run, so 0 shows that it was cleared. The counter
        // is 1 because the starting press has already brought up question 1.
        const TestSession &session = window.form().engine().session();
        QCOMPARE(session.mediumScore, 0);
        QCOMPARE(session.mediumCounter, 1);
        window.click(command(2));
        // B, the last answer of the previous test, is still selected: question 1 is keyed A.
        QCOMPARE(window.backColor(label(6)), WrongColor);
    }

    // After n presses question n is up, so the checks fall on questions 3, 7 and 9. Trimming or
    // collapsing spaces on the way to the label would break them.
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

    // No text of the bank may lose a line to the bottom edge of its label.
    void everyTextFitsItsLabel()
    {
        RealWindow window;
        int tallest = 0;
        QString tallestText;
        for (Level level : allLevels)
            for (int number = 1; number <= 10; ++number) {
                const Question &row = *question(level, number);
                for (int field = 0; field < 5; ++field) {
                    // Field 0 is the question, in label 1; fields 1 to 4 are the answers at index
                    // 0 to 3, in labels 2 to 5.
                    const std::string_view text = field == 0 ? row.text : row.answers[std::size_t(field - 1)];
                    auto *box = static_cast<CaptionLabel *>(window.widget(label(1 + field)));
                    box->setCaption(QString::fromUtf8(text.data(), qsizetype(text.size())));
                    const QRect needed = box->fontMetrics().boundingRect(box->contentsRect(), Qt::TextWordWrap, box->text());
                    QVERIFY2(box->captionFits(), qPrintable(box->objectName() + ": " + box->text()));
                    // Whole per cent of the label's height: 60 px of text in an 89 px label gives
                    // 67. The figure only feeds the log; captionFits decides whether the test
                    // passes.
                    if (needed.height() * 100 / box->height() > tallest) {
                        tallest = needed.height() * 100 / box->height();
                        tallestText = box->objectName() + QStringLiteral(" %1 of %2 px: ").arg(needed.height()).arg(box->height()) + box->text();
                    }
                }
            }
        qInfo("tallest text: %s", qPrintable(tallestText));
    }

    void answerButtonsAreLabelledByTheirAnswers()
    {
        RealWindow window;
        chooseLevel(window, Level::Simple);
        window.click(command(2));
        for (int n = 0; n < 4; ++n) {
            QAccessibleInterface *button = QAccessible::queryAccessibleInterface(window.widget(option(4 + n)));
            // A button can have several labels related to it, so its answer only has to be among
            // them.
            QStringList labels;
            for (const auto &[other, relation] : button->relations(QAccessible::Label))
                labels << other->text(QAccessible::Name);
            const std::string_view answer = question(Level::Simple, 1)->answers[std::size_t(n)];
            QVERIFY2(labels.contains(QString::fromUtf8(answer.data(), qsizetype(answer.size()))), qPrintable(labels.join('|')));
        }
    }

    // Twelve copies of a 20-character phrase are too much for the label. Such text is aligned to
    // the top so that its beginning stays readable, and a short one must bring the centring back.
    void aTextTooLongLosesItsLastLinesAtTheBottom()
    {
        RealWindow window;
        auto *box = static_cast<CaptionLabel *>(window.widget(label(4)));
        box->setCaption(QString("очень длинный ответ ").repeated(12));
        QVERIFY(!box->captionFits());
        QVERIFY(box->alignment() & Qt::AlignTop);
        box->setCaption("коротко");
        QVERIFY(box->alignment() & Qt::AlignVCenter);
    }

    void anOverflowingHardScoreIsReportedAndTheWindowStaysUsable()
    {
        RealWindow window;
        chooseLevel(window, Level::Hard);
        window.click(command(2));
        // The largest signed 16-bit value, so the point for a right answer cannot be added. It is
        // set after the start, since beginning a test clears the score.
        window.form().engine().session().hardScore = 32767;
        window.click(option(7));  // D is right for hard question 1
        window.click(command(2));
        auto *message = window.form().findChild<QMessageBox *>();
        QVERIFY(message && message->isVisible());
        QCOMPARE(window.form().engine().session().hardScore, 32767);
        message->accept();
        // The box leaves the window's children only once events are processed, so the check is
        // repeated until then.
        QTRY_VERIFY(!window.form().findChild<QMessageBox *>());
        // The press that failed to score still moved on to question 2, so this one brings up
        // question 3.
        window.click(command(2));
        QCOMPARE(mismatches(window, Phase::TestRunning, 27, 3), QString());
    }
};

// Supplies main with a QApplication. The moc output is included after it because the Q_OBJECT
// class is defined in a source file, not a header.
QTEST_MAIN(TestRunTest)
#include "test_run_test.moc"
