// The handlers against the in-memory window: phases, resets, the answer step and the grades.

#include "tests/support/fake_window.h"
#include "tests/support/phase_check.h"

#include "content/question_bank.h"
#include "engine/controls.h"
#include "engine/next_pictures.h"
#include "engine/test_engine.h"

#include <QTest>

#include <set>

using namespace physics;

Q_DECLARE_METATYPE(physics::Level)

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
    // Selects the letter (none: leaves the answers as they are) and presses Command2.
    void press(char letter = 0)
    {
        if (letter)
            window.select(answerButton(letter));
        engine.answerStep();
    }
    // Presses 1 to 11 with the answers of `letters` (one per question, ' ' for no change).
    void answerAll(const char *letters)
    {
        press();
        for (int n = 0; n < 10; ++n)
            press(letters[n] == ' ' ? 0 : letters[n]);
    }
    std::string mismatches(Phase phase, int picture, int question = 0) const
    {
        return phaseMismatches(window, {phase, picture, question});
    }
};

const char *keyOf(Level level)
{
    switch (level) {
    case Level::Simple: return "BCBCADADBC";
    case Level::Medium: return "ABDCABDCAB";
    case Level::Hard: break;
    }
    return "DCABADBCAD";
}

int gradePictureOf(Level level, int score)
{
    if (level == Level::Simple)
        return score >= 8 ? 36 : 35;
    if (level == Level::Medium)
        return score >= 8 ? 37 : score >= 5 ? 36 : 35;
    return score >= 9 ? 38 : score >= 7 ? 37 : score >= 4 ? 36 : 35;
}

void addLevelColumn()
{
    QTest::addColumn<Level>("level");
}

} // namespace

class EngineTest : public QObject {
    Q_OBJECT
private slots:
    // Question N of a level has its own picture, its level's Nth, and the marker of number N on
    // every level; the end-of-test picture belongs to no question.
    void everyQuestionHasItsPictureAndMarker()
    {
        std::set<Control> pictures;
        for (Level level : allLevels) {
            const int first = 5 + 10 * static_cast<int>(level);
            for (int number = 1; number <= questionsPerLevel; ++number) {
                const Control picture = questionPicture(level, number);
                QCOMPARE(picture, image(first + number - 1));
                QCOMPARE(marker(number), label(5 + number));
                const auto place = questionShownBy(picture);
                QVERIFY(place && place->level == level && place->number == number);
                pictures.insert(picture);
            }
        }
        QCOMPARE(pictures.size(), std::size_t(30));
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
        QTest::newRow("title screen") << 0 << QList<int>{};
        QTest::newRow("level choice") << 1 << QList<int>{2, 3, 4};
        QTest::newRow("ready to start") << 2 << QList<int>{2, 4, 15};
        QTest::newRow("question 1") << 3 << QList<int>{16};
        QTest::newRow("question 9") << 11 << QList<int>{24};
        QTest::newRow("question 10") << 12 << QList<int>{39};
        QTest::newRow("test finished, all right") << 13 << QList<int>{37};
        QTest::newRow("grade shown") << 14 << QList<int>{1};
    }
    void theNextPressCanShow()
    {
        QFETCH(int, steps);
        QFETCH(QList<int>, pictures);
        Pupil pupil;
        const char *key = keyOf(Level::Medium);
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

    void loadGivesTheTitleScreen()
    {
        Pupil pupil;
        QCOMPARE(pupil.mismatches(Phase::TitleScreen, 1), "");
        for (int n = 2; n <= pictureCount; ++n)
            QVERIFY(!pupil.window.visible(image(n)));
    }

    void okLeadsToTheLevelChoiceAndClearsScores()
    {
        Pupil pupil;
        pupil.engine.session() = {4, 5, 6, 7, 8, 9};
        pupil.engine.okClicked();
        QCOMPARE(pupil.mismatches(Phase::LevelChoice, 1), "");
        const TestSession &after = pupil.engine.session();
        QCOMPARE(after.simpleScore + after.mediumScore + after.hardScore, 0);
        QCOMPARE(after.simpleCounter, 4);  // counters are the level buttons' business
    }

    void changingTheLevelReplacesItsPictureAndResetsCounters()
    {
        Pupil pupil;
        pupil.engine.okClicked();
        pupil.chooseLevel(Level::Medium);
        QCOMPARE(pupil.mismatches(Phase::ReadyToStart, 3), "");
        pupil.engine.session() = {1, 2, 3, 4, 5, 6};
        pupil.chooseLevel(Level::Simple);
        QCOMPARE(pupil.mismatches(Phase::ReadyToStart, 2), "");
        QVERIFY(!pupil.window.visible(image(3)) && !pupil.window.visible(image(4)));
        const TestSession &after = pupil.engine.session();
        QCOMPARE(after.simpleCounter + after.mediumCounter + after.hardCounter, 0);
        QCOMPARE(after.hardScore, 6);
    }

    void firstPressShowsQuestionOne()
    {
        Pupil pupil;
        pupil.startTest(Level::Simple);
        pupil.press();
        QCOMPARE(pupil.mismatches(Phase::TestRunning, 5, 1), "");
        QCOMPARE(pupil.engine.session().simpleCounter, 1);
        QCOMPARE(pupil.window.caption(label(1)), "Одноименные заряды…");
        QCOMPARE(pupil.window.caption(label(3)), "отталкиваются ");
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
        QCOMPARE(pupil.mismatches(Phase::TestRunning, 6, 2), "");
        QCOMPARE(pupil.window.caption(label(1)), std::string(question(Level::Simple, 2)->text));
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
        QVERIFY(pupil.window.selected(option(6)));
        QCOMPARE(pupil.engine.session().simpleScore, 1);
    }

    void afterFivePressesFourMarkersTellTheirVerdicts()
    {
        Pupil pupil;
        pupil.startTest(Level::Medium);
        pupil.press();
        for (char letter : {'A', 'C', 'D', 'A'})
            pupil.press(letter);
        QCOMPARE(pupil.mismatches(Phase::TestRunning, 19, 5), "");
        const Verdict expected[] = {Verdict::Right, Verdict::Wrong, Verdict::Right, Verdict::Wrong, Verdict::Unmarked};
        for (int n = 0; n < 5; ++n)
            QCOMPARE(pupil.window.verdict(1 + n), expected[n]);
        QVERIFY(!pupil.window.visible(label(11)));
        QCOMPARE(pupil.engine.session().mediumScore, 2);
    }

    void eleventhPressEndsTheTest()
    {
        Pupil pupil;
        pupil.startTest(Level::Hard);
        pupil.answerAll(keyOf(Level::Hard));
        QCOMPARE(pupil.mismatches(Phase::TestFinished, 39), "");
        QVERIFY(pupil.window.visible(image(34)));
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
        QCOMPARE(pupil.mismatches(Phase::GradeShown, gradePictureOf(level, 10)), "");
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
        QCOMPARE(pupil.mismatches(Phase::GradeShown, 35), "");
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
        QVERIFY(!pupil.window.enabled(command(2)));  // only the preamble ran
        QCOMPARE(pupil.window.caption(label(1)), "");
    }

    void gradeBands_data()
    {
        addLevelColumn();
        QTest::addColumn<int>("score");
        QTest::addColumn<QList<int>>("visible");
        const struct {
            Level level;
            int score;
            QList<int> visible;
        } rows[] = {
            {Level::Simple, 0, {35}},     {Level::Simple, 7, {35}},     {Level::Simple, 8, {35, 36}},
            {Level::Simple, 10, {35, 36}}, {Level::Medium, 4, {35}},    {Level::Medium, 5, {35, 36}},
            {Level::Medium, 7, {35, 36}}, {Level::Medium, 8, {35, 37}}, {Level::Medium, 10, {35, 37}},
            {Level::Hard, 3, {35}},       {Level::Hard, 4, {35, 36}},   {Level::Hard, 6, {35, 36}},
            {Level::Hard, 7, {35, 37}},   {Level::Hard, 8, {35, 37}},   {Level::Hard, 9, {35, 38}},
            {Level::Hard, 10, {35, 38}},
        };
        const char *names[] = {"simple", "medium", "hard"};
        for (const auto &row : rows)
            QTest::addRow("%s %d", names[static_cast<int>(row.level)], row.score)
                << row.level << row.score << row.visible;
    }
    void gradeBands()
    {
        QFETCH(Level, level);
        QFETCH(int, score);
        QFETCH(QList<int>, visible);
        Pupil pupil;
        pupil.startTest(level);
        // A score of `score`: the first `score` answers right, the rest left blank or wrong.
        const std::string key = keyOf(level);
        std::string letters;
        for (int n = 0; n < 10; ++n)
            letters += n < score ? key[static_cast<std::size_t>(n)] : (key[static_cast<std::size_t>(n)] == 'A' ? 'B' : 'A');
        pupil.answerAll(letters.c_str());
        QCOMPARE(scoreOf(pupil.engine.session(), level), score);
        pupil.engine.gradeClicked();
        QList<int> shown;
        for (int n = 35; n <= 38; ++n)
            if (pupil.window.visible(image(n)))
                shown << n;
        QCOMPARE(shown, visible);
        QCOMPARE(pupil.mismatches(Phase::GradeShown, visible.last()), "");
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
        QCOMPARE(pupil.mismatches(Phase::LevelChoice, 1), "");
        QCOMPARE(session.hardScore, 0);
        QVERIFY(pupil.window.selected(option(3)));  // the previous level stays chosen
        pupil.chooseLevel(Level::Simple);
        // The last letter (D) is still selected: the first simple answer keyed B is wrong.
        pupil.press();
        pupil.press();
        QCOMPARE(pupil.window.verdict(1), Verdict::Wrong);
        QCOMPARE(session.simpleScore, 0);
        QCOMPARE(session.hardCounter, 0);
        QCOMPARE(pupil.mismatches(Phase::TestRunning, 6, 2), "");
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
        QCOMPARE(pupil.mismatches(Phase::TestRunning, questionPicture(level, 2).number, 2), "");
    }
};

QTEST_APPLESS_MAIN(EngineTest)
#include "engine_test.moc"
