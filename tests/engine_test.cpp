// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The handlers against the in-memory window: phases, resets, the answer step and the grades.

#include "tests/support/fake_window.h"
#include "tests/support/phase_check.h"

#include "content/question_bank.h"
#include "engine/controls.h"
#include "engine/grading.h"
#include "engine/next_pictures.h"
#include "engine/test_engine.h"
#include "engine/test_observer.h"

#include <QTest>

#include <set>

using namespace physics;

Q_DECLARE_METATYPE(physics::Level)
Q_DECLARE_METATYPE(physics::Control)

namespace {

struct Pupil {
    FakeWindow window;
    TestEngine engine{window};

    Pupil() { engine.load(); }

    void chooseLevel(Level level)
    {
        window.select(levelButton(level));
        engine.levelClicked(level);
    }
    void startTest(Level level)
    {
        engine.okClicked();
        chooseLevel(level);
    }
    // Selects the letter (none: leaves the answers as they are) and presses the step button.
    void press(char letter = 0)
    {
        if (letter)
            window.select(answerButton(letter));
        engine.answerStep();
    }
    // Presses 1 to 11 with the answers of `letters` (one per question, ' ' for no change).
    void answerAll(const std::string &letters)
    {
        press();
        for (char letter : letters)
            press(letter == ' ' ? 0 : letter);
    }
    std::string mismatches(Phase phase, Control picture, int question = 0) const
    {
        return phaseMismatches(window, {phase, picture.number, question});
    }
};

// The right letters of a level, question by question (question_bank_test holds them to the key).
std::string keyOf(Level level)
{
    std::string key;
    for (int number = 1; number <= questionsPerLevel; ++number)
        key += question(level, number)->correct;
    return key;
}

// The grades a pupil is promised, written out apart from the engine's table so that a band
// changed there alone shows up here: both edges of every band, scores running from 0 to 10.
struct BandEdge {
    Level level;
    int score;
    int mark;
};
constexpr BandEdge bandEdges[] = {
    {Level::Simple, 0, 2}, {Level::Simple, 7, 2}, {Level::Simple, 8, 3}, {Level::Simple, 10, 3},
    {Level::Medium, 0, 2}, {Level::Medium, 4, 2}, {Level::Medium, 5, 3}, {Level::Medium, 7, 3},
    {Level::Medium, 8, 4}, {Level::Medium, 10, 4},
    {Level::Hard, 0, 2},   {Level::Hard, 3, 2},   {Level::Hard, 4, 3},   {Level::Hard, 6, 3},
    {Level::Hard, 7, 4},   {Level::Hard, 8, 4},   {Level::Hard, 9, 5},   {Level::Hard, 10, 5},
};

// The grade picture of a whole test with the key: the best mark of the level.
Control topGradeOf(Level level)
{
    int best = lowestMark;
    for (const BandEdge &edge : bandEdges)
        if (edge.level == level && edge.score == questionsPerLevel)
            best = edge.mark;
    return gradePicture(best);
}

// What the engine reports of a test, one line a report: "start medium", "3 B +" (question 3,
// the letter standing, right), "4 - -" (no letter, wrong), "graded medium 10 4".
class ReportLog : public TestObserver {
public:
    QStringList lines;

    void testStarted(Level level) override { lines << QStringLiteral("start ") + levelWord(level); }
    void answerJudged(int number, std::optional<char> answer, bool right) override
    {
        lines << QStringLiteral("%1 %2 %3").arg(number).arg(answer ? QChar::fromLatin1(*answer) : QChar(u'-')).arg(QChar(right ? u'+' : u'-'));
    }
    void testGraded(Level level, int score, int mark) override
    {
        lines << QStringLiteral("graded %1 %2 %3").arg(levelWord(level)).arg(score).arg(mark);
    }

private:
    static QString levelWord(Level level)
    {
        static const char *const words[] = {"simple", "medium", "hard"};
        return QString::fromLatin1(words[static_cast<int>(level)]);
    }
};

void addLevelColumn()
{
    QTest::addColumn<Level>("level");
}

} // namespace

class EngineTest : public QObject {
    Q_OBJECT
private slots:
    // Each role names the control the window designs for it. With the order checked below, the
    // first and last of each run pin down every picture and marker between them.
    void eachRoleNamesItsDesignedControl_data()
    {
        QTest::addColumn<Control>("control");
        QTest::addColumn<QString>("name");
        const struct {
            const char *role;
            Control control;
            const char *name;
        } rows[] = {
            {"grade button", gradeButton, "Command1"},
            {"step button", stepButton, "Command2"},
            {"Ok button", okButton, "Command3"},
            {"level frame", levelFrame, "Frame1"},
            {"question frame", questionFrame, "Frame2"},
            {"answer frame", answerFrame, "Frame3"},
            {"simple level button", levelButton(Level::Simple), "Option1"},
            {"hard level button", levelButton(Level::Hard), "Option3"},
            {"answer button A", answerButton('A'), "Option4"},
            {"answer button D", answerButton('D'), "Option7"},
            {"question label", questionLabel, "Label1"},
            {"answer label A", answerLabel('A'), "Label2"},
            {"answer label D", answerLabel('D'), "Label5"},
            {"marker 1", marker(1), "Label6"},
            {"marker 10", marker(questionsPerLevel), "Label15"},
            {"contact line", contactLabel, "Label16"},
            {"title picture", titlePicture, "Image1"},
            {"simple level picture", levelPicture(Level::Simple), "Image2"},
            {"hard level picture", levelPicture(Level::Hard), "Image4"},
            {"simple question 1", questionPicture(Level::Simple, 1), "Image5"},
            {"simple question 10", questionPicture(Level::Simple, questionsPerLevel), "Image14"},
            {"medium question 1", questionPicture(Level::Medium, 1), "Image15"},
            {"hard question 10", questionPicture(Level::Hard, questionsPerLevel), "Image34"},
            {"grade 2", gradePicture(lowestMark), "Image35"},
            {"grade 5", gradePicture(highestMark), "Image38"},
            {"end of the test", endOfTestPicture, "Image39"},
        };
        for (const auto &row : rows)
            QTest::newRow(row.role) << row.control << QString(row.name);
    }
    void eachRoleNamesItsDesignedControl()
    {
        QFETCH(Control, control);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(controlName(control)), name);
    }

    // Question N of a level has its own picture, its level's Nth, and the marker of number N on
    // every level; the end-of-test picture belongs to no question. The question pictures follow
    // one another level by level, each above the one before, between the level and grade pictures.
    void everyQuestionHasItsPictureAndMarker()
    {
        std::set<Control> pictures;
        std::set<Control> markers;
        Control below = levelPicture(Level::Hard);
        for (Level level : allLevels) {
            for (int number = 1; number <= questionsPerLevel; ++number) {
                const Control picture = questionPicture(level, number);
                QCOMPARE(picture.kind, ControlKind::Image);
                QVERIFY(below < picture);
                below = picture;
                const auto place = questionShownBy(picture);
                QVERIFY(place && place->level == level && place->number == number);
                pictures.insert(picture);
                markers.insert(marker(number));
            }
        }
        QVERIFY(below < gradePicture(lowestMark));
        QCOMPARE(pictures.size(), std::size_t(30));
        QCOMPARE(markers.size(), std::size_t(questionsPerLevel));
        for (int number = 1; number < questionsPerLevel; ++number)
            QVERIFY(marker(number) < marker(number + 1));
        QVERIFY(!pictures.count(endOfTestPicture));
        QVERIFY(!questionShownBy(endOfTestPicture) && !questionShownBy(levelPicture(Level::Hard)));
    }

    // What the next press can bring to the top, foreseen from the window as it stands: every
    // level's table on the level choice, the other tables and question 1 when a level is chosen,
    // the next question, the end of the test, the grade earned so far, and the title after it.
    void theNextPressCanShow_data()
    {
        QTest::addColumn<int>("steps");  // how far along one medium test with the key
        QTest::addColumn<QList<int>>("pictures");
        const auto medium = [](int number) { return questionPicture(Level::Medium, number).number; };
        const int simpleTable = levelPicture(Level::Simple).number, mediumTable = levelPicture(Level::Medium).number,
                  hardTable = levelPicture(Level::Hard).number;
        QTest::newRow("title screen") << 0 << QList<int>{};
        QTest::newRow("level choice") << 1 << QList<int>{simpleTable, mediumTable, hardTable};
        QTest::newRow("ready to start") << 2 << QList<int>{simpleTable, hardTable, medium(1)};
        QTest::newRow("question 1") << 3 << QList<int>{medium(2)};
        QTest::newRow("question 9") << 11 << QList<int>{medium(10)};
        QTest::newRow("question 10") << 12 << QList<int>{endOfTestPicture.number};
        QTest::newRow("test finished, all right") << 13 << QList<int>{topGradeOf(Level::Medium).number};
        QTest::newRow("grade shown") << 14 << QList<int>{titlePicture.number};
    }
    void theNextPressCanShow()
    {
        QFETCH(int, steps);
        QFETCH(QList<int>, pictures);
        Pupil pupil;
        const std::string key = keyOf(Level::Medium);
        for (int step = 1; step <= steps; ++step) {
            if (step == 1)
                pupil.engine.okClicked();
            else if (step == 2)
                pupil.chooseLevel(Level::Medium);
            else if (step <= 13)
                pupil.press(step == 3 ? 0 : key[step - 4]);
            else
                pupil.engine.gradeClicked();
        }
        const TestSession before = pupil.engine.session();
        const int seenBefore = pupil.window.pictureSeen();
        const std::vector<int> foreseen = picturesTheNextPressCanShow(pupil.engine.session(), pupil.window);
        QCOMPARE(QList<int>(foreseen.begin(), foreseen.end()), pictures);
        // Foreseeing changes nothing: the window and the session are as they were.
        QCOMPARE(pupil.window.pictureSeen(), seenBefore);
        const TestSession &after = pupil.engine.session();
        QVERIFY(after.mediumCounter == before.mediumCounter && after.mediumScore == before.mediumScore);
    }

    // The record of a test comes from the engine as it judges, with the letter that stood at each
    // press, a choice left standing included; foreseeing the next press reports nothing.
    void theEngineReportsEachTestAsItIsTaken_data()
    {
        addLevelColumn();
        QTest::addColumn<QString>("letters");  // one per question, ' ' for no change
        QTest::addColumn<QStringList>("reports");
        QTest::newRow("medium, the key")
            << Level::Medium << "ABDCABDCAB"
            << QStringList{"start medium", "1 A +", "2 B +", "3 D +", "4 C +", "5 A +", "6 B +", "7 D +",
                           "8 C +", "9 A +", "10 B +", "graded medium 10 4"};
        QTest::newRow("simple, three blank, then A left standing")
            << Level::Simple << "   A      "
            << QStringList{"start simple", "1 - -", "2 - -", "3 - -", "4 A -", "5 A +", "6 A -", "7 A +",
                           "8 A -", "9 A -", "10 A -", "graded simple 2 2"};
        QTest::newRow("hard, D once")
            << Level::Hard << "D         "
            << QStringList{"start hard", "1 D +", "2 D -", "3 D -", "4 D -", "5 D -", "6 D +", "7 D -",
                           "8 D -", "9 D -", "10 D +", "graded hard 3 2"};
    }
    void theEngineReportsEachTestAsItIsTaken()
    {
        QFETCH(Level, level);
        QFETCH(QString, letters);
        QFETCH(QStringList, reports);
        Pupil pupil;
        ReportLog log;
        pupil.engine.reportTo(&log);
        const auto foresee = [&] {
            const QStringList before = log.lines;
            picturesTheNextPressCanShow(pupil.engine.session(), pupil.window);
            QCOMPARE(log.lines, before);
        };
        pupil.startTest(level);
        QVERIFY(pupil.engine.stepStartsTest());
        foresee();
        pupil.press();
        QVERIFY(!pupil.engine.stepStartsTest());
        for (QChar letter : letters) {
            foresee();
            pupil.press(letter == u' ' ? 0 : char(letter.unicode()));
        }
        foresee();
        pupil.engine.gradeClicked();
        QCOMPARE(log.lines, reports);
        // The next test starts afresh, and the one taken was reported once.
        pupil.startTest(level);
        QVERIFY(pupil.engine.stepStartsTest());
        QCOMPARE(log.lines, reports);
    }

    void loadGivesTheTitleScreen()
    {
        Pupil pupil;
        QCOMPARE(pupil.mismatches(Phase::TitleScreen, titlePicture), "");
        for (int n = titlePicture.number + 1; n <= pictureCount; ++n)
            QVERIFY(!pupil.window.visible(image(n)));
    }

    void okLeadsToTheLevelChoiceAndClearsScores()
    {
        Pupil pupil;
        pupil.engine.session() = {4, 5, 6, 7, 8, 9};
        pupil.engine.okClicked();
        QCOMPARE(pupil.mismatches(Phase::LevelChoice, titlePicture), "");
        const TestSession &after = pupil.engine.session();
        QCOMPARE(after.simpleScore + after.mediumScore + after.hardScore, 0);
        QCOMPARE(after.simpleCounter, 4);  // counters are the level buttons' business
    }

    void changingTheLevelReplacesItsPictureAndResetsCounters()
    {
        Pupil pupil;
        pupil.engine.okClicked();
        pupil.chooseLevel(Level::Medium);
        QCOMPARE(pupil.mismatches(Phase::ReadyToStart, levelPicture(Level::Medium)), "");
        pupil.engine.session() = {1, 2, 3, 4, 5, 6};
        pupil.chooseLevel(Level::Simple);
        QCOMPARE(pupil.mismatches(Phase::ReadyToStart, levelPicture(Level::Simple)), "");
        QVERIFY(!pupil.window.visible(levelPicture(Level::Medium)) && !pupil.window.visible(levelPicture(Level::Hard)));
        const TestSession &after = pupil.engine.session();
        QCOMPARE(after.simpleCounter + after.mediumCounter + after.hardCounter, 0);
        QCOMPARE(after.hardScore, 6);
    }

    void firstPressShowsQuestionOne()
    {
        Pupil pupil;
        pupil.startTest(Level::Simple);
        pupil.press();
        QCOMPARE(pupil.mismatches(Phase::TestRunning, questionPicture(Level::Simple, 1), 1), "");
        QCOMPARE(pupil.engine.session().simpleCounter, 1);
        QCOMPARE(pupil.window.caption(questionLabel), "Одноименные заряды…");
        QCOMPARE(pupil.window.caption(answerLabel('B')), "отталкиваются ");
        QCOMPARE(pupil.window.verdict(1), Verdict::Unmarked);
        QCOMPARE(pupil.engine.session().simpleScore, 0);
    }

    void secondPressChecksTheFirstAnswer_data()
    {
        QTest::addColumn<char>("letter");
        QTest::addColumn<bool>("correct");
        QTest::newRow("right letter B") << 'B' << true;
        QTest::newRow("wrong letter A") << 'A' << false;
        QTest::newRow("wrong letter D") << 'D' << false;
        QTest::newRow("no answer") << char(0) << false;
    }
    void secondPressChecksTheFirstAnswer()
    {
        QFETCH(char, letter);
        QFETCH(bool, correct);
        Pupil pupil;
        pupil.startTest(Level::Simple);
        pupil.press();
        pupil.press(letter);
        QCOMPARE(pupil.mismatches(Phase::TestRunning, questionPicture(Level::Simple, 2), 2), "");
        QCOMPARE(pupil.window.caption(questionLabel), std::string(question(Level::Simple, 2)->text));
        QCOMPARE(pupil.window.verdict(1), correct ? Verdict::Right : Verdict::Wrong);
        QCOMPARE(pupil.engine.session().simpleScore, correct ? 1 : 0);
    }

    void anUnchangedChoiceIsSubmittedAgain()
    {
        // Simple questions 1 and 2 are keyed B and C: C, chosen once, answers both.
        Pupil pupil;
        pupil.startTest(Level::Simple);
        pupil.press();
        pupil.press('C');
        pupil.press();
        QCOMPARE(pupil.window.verdict(1), Verdict::Wrong);
        QCOMPARE(pupil.window.verdict(2), Verdict::Right);
        QVERIFY(pupil.window.selected(answerButton('C')));
        QCOMPARE(pupil.engine.session().simpleScore, 1);
    }

    void afterFivePressesFourMarkersTellTheirVerdicts()
    {
        Pupil pupil;
        pupil.startTest(Level::Medium);
        pupil.press();
        for (char letter : {'A', 'C', 'D', 'A'})
            pupil.press(letter);
        QCOMPARE(pupil.mismatches(Phase::TestRunning, questionPicture(Level::Medium, 5), 5), "");
        const Verdict expected[] = {Verdict::Right, Verdict::Wrong, Verdict::Right, Verdict::Wrong, Verdict::Unmarked};
        for (int n = 0; n < 5; ++n)
            QCOMPARE(pupil.window.verdict(1 + n), expected[n]);
        QVERIFY(!pupil.window.visible(marker(6)));
        QCOMPARE(pupil.engine.session().mediumScore, 2);
    }

    void eleventhPressEndsTheTest()
    {
        Pupil pupil;
        pupil.startTest(Level::Hard);
        pupil.answerAll(keyOf(Level::Hard));
        QCOMPARE(pupil.mismatches(Phase::TestFinished, endOfTestPicture), "");
        QVERIFY(pupil.window.visible(questionPicture(Level::Hard, questionsPerLevel)));
        QCOMPARE(pupil.window.verdict(10), Verdict::Right);
    }

    void aWholeTestWithTheKey_data()
    {
        addLevelColumn();
        QTest::newRow("simple") << Level::Simple;
        QTest::newRow("medium") << Level::Medium;
        QTest::newRow("hard") << Level::Hard;
    }
    void aWholeTestWithTheKey()
    {
        QFETCH(Level, level);
        Pupil pupil;
        pupil.startTest(level);
        pupil.answerAll(keyOf(level));
        for (int number = 1; number <= questionsPerLevel; ++number)
            QCOMPARE(pupil.window.verdict(number), Verdict::Right);
        QCOMPARE(scoreOf(pupil.engine.session(), level), 10);
        pupil.engine.gradeClicked();
        QCOMPARE(pupil.mismatches(Phase::GradeShown, topGradeOf(level)), "");
    }

    void aWholeTestWithoutAnyAnswer_data() { aWholeTestWithTheKey_data(); }
    void aWholeTestWithoutAnyAnswer()
    {
        QFETCH(Level, level);
        Pupil pupil;
        pupil.startTest(level);
        pupil.answerAll("          ");
        for (int number = 1; number <= questionsPerLevel; ++number)
            QCOMPARE(pupil.window.verdict(number), Verdict::Wrong);
        QCOMPARE(scoreOf(pupil.engine.session(), level), 0);
        pupil.engine.gradeClicked();
        QCOMPARE(pupil.mismatches(Phase::GradeShown, gradePicture(lowestMark)), "");
    }

    void aCounterPastTheEndOnlyRunsThePreamble()
    {
        Pupil pupil;
        pupil.startTest(Level::Simple);
        pupil.answerAll(keyOf(Level::Simple));
        pupil.engine.session().simpleCounter = 11;
        pupil.press('A');
        QCOMPARE(pupil.engine.session().simpleCounter, 12);
        QCOMPARE(pupil.engine.session().simpleScore, 10);
        QCOMPARE(pupil.window.verdict(10), Verdict::Right);
        QVERIFY(!pupil.window.enabled(stepButton));  // only the preamble ran
        QCOMPARE(pupil.window.caption(questionLabel), "");
    }

    // The marks whose pictures are shown after a test: the two levels not taken show the lowest.
    void gradeBands_data()
    {
        addLevelColumn();
        QTest::addColumn<int>("score");
        QTest::addColumn<QList<int>>("marks");
        // Both edges of every band.
        const char *names[] = {"simple", "medium", "hard"};
        for (const BandEdge &edge : bandEdges) {
            const QList<int> marks = edge.mark == lowestMark ? QList<int>{lowestMark} : QList<int>{lowestMark, edge.mark};
            QTest::addRow("%s %d", names[static_cast<int>(edge.level)], edge.score) << edge.level << edge.score << marks;
        }
    }
    void gradeBands()
    {
        QFETCH(Level, level);
        QFETCH(int, score);
        QFETCH(QList<int>, marks);
        Pupil pupil;
        pupil.startTest(level);
        // A score of `score`: the first `score` answers right, the rest left blank or wrong.
        const std::string key = keyOf(level);
        std::string letters;
        for (int n = 0; n < 10; ++n)
            letters += n < score ? key[static_cast<std::size_t>(n)] : (key[static_cast<std::size_t>(n)] == 'A' ? 'B' : 'A');
        pupil.answerAll(letters);
        QCOMPARE(scoreOf(pupil.engine.session(), level), score);
        pupil.engine.gradeClicked();
        QList<int> shown;
        for (int mark = lowestMark; mark <= highestMark; ++mark)
            if (pupil.window.visible(gradePicture(mark)))
                shown << mark;
        QCOMPARE(shown, marks);
        // The mark the journal records is the one on top.
        QCOMPARE(markFor(level, score), marks.last());
        QCOMPARE(pupil.mismatches(Phase::GradeShown, gradePicture(marks.last())), "");
    }

    void gradingResetsCountersAndOkStartsAFreshTest()
    {
        Pupil pupil;
        pupil.startTest(Level::Hard);
        pupil.answerAll(keyOf(Level::Hard));
        pupil.engine.gradeClicked();
        const TestSession &session = pupil.engine.session();
        QCOMPARE(session.hardCounter, 0);
        QCOMPARE(session.hardScore, 10);  // kept until "Ok"
        pupil.engine.okClicked();
        QCOMPARE(pupil.mismatches(Phase::LevelChoice, titlePicture), "");
        QCOMPARE(session.hardScore, 0);
        QVERIFY(pupil.window.selected(levelButton(Level::Hard)));  // the previous level stays chosen
        pupil.chooseLevel(Level::Simple);
        // The last letter (D) is still selected: the first simple answer keyed B is wrong.
        pupil.press();
        pupil.press();
        QCOMPARE(pupil.window.verdict(1), Verdict::Wrong);
        QCOMPARE(session.simpleScore, 0);
        QCOMPARE(session.hardCounter, 0);
        QCOMPARE(pupil.mismatches(Phase::TestRunning, questionPicture(Level::Simple, 2), 2), "");
    }

    // Only hardScore is a 16-bit number whose point is checked: a point at its limit fails and
    // leaves it there, after the marker has turned; a point just below the limit, and any point of
    // the other two scores, goes through.
    void aPointAtTheScoreLimit_data()
    {
        addLevelColumn();
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("overflows");
        QTest::newRow("hard just below the limit") << Level::Hard << 32766 << false;
        QTest::newRow("hard at the limit") << Level::Hard << 32767 << true;
        QTest::newRow("simple past 16 bits") << Level::Simple << 32767 << false;
        QTest::newRow("medium past 16 bits") << Level::Medium << 32767 << false;
    }
    void aPointAtTheScoreLimit()
    {
        QFETCH(Level, level);
        QFETCH(int, before);
        QFETCH(bool, overflows);
        Pupil pupil;
        pupil.startTest(level);
        pupil.press();
        TestSession &session = pupil.engine.session();
        switch (level) {
        case Level::Simple: session.simpleScore = before; break;
        case Level::Medium: session.mediumScore = before; break;
        case Level::Hard: session.hardScore = static_cast<std::int16_t>(before); break;
        }
        const char right = keyOf(level)[0];
        if (overflows)
            QVERIFY_THROWS_EXCEPTION(ScoreOverflow, pupil.press(right));
        else
            pupil.press(right);
        QCOMPARE(scoreOf(session, level), overflows ? before : before + 1);
        QCOMPARE(pupil.window.verdict(1), Verdict::Right);
        QCOMPARE(pupil.mismatches(Phase::TestRunning, questionPicture(level, 2), 2), "");
    }
};

QTEST_APPLESS_MAIN(EngineTest)
#include "engine_test.moc"
