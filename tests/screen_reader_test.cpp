// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a pupil who cannot see the pictures, or cannot use a mouse, meets in the real window:
// the pictures and the news of each press as a screen reader is told of them through the
// toolkit's accessibility interface, and whole tests taken with the keyboard alone.

#include "tests/support/phase_check.h"
#include "tests/support/real_window.h"

#include "content/question_bank.h"
#include "engine/controls.h"
#include "engine/test_engine.h"
#include "ui/access/announcer.h"
#include "ui/access/spoken_text.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>

using namespace physics;

Q_DECLARE_METATYPE(physics::Level)

namespace {

// The sentences the window hands a screen reader to speak, since last asked.
class ScreenReaderEar {
public:
    explicit ScreenReaderEar(const RealWindow &window)
    {
        QObject::connect(window.form().findChild<Announcer *>(), &Announcer::said,
                         [this](const QString &sentence) { news_ << sentence; });
    }
    QStringList news() { return std::exchange(news_, {}); }

private:
    QStringList news_;
};

QAccessibleInterface *accessibleOf(const RealWindow &window, int picture)
{
    return QAccessible::queryAccessibleInterface(window.widget(image(picture)));
}

QString nameOf(int picture)
{
    return QString::fromStdString(controlName(image(picture)));
}

// The pictures a screen reader is told are showing, by the window's names.
QStringList picturesShowing(const RealWindow &window)
{
    QStringList showing;
    for (int n = titlePicture.number; n <= pictureCount; ++n) {
        const QAccessible::State state = accessibleOf(window, n)->state();
        if (!state.invisible && !state.offscreen)
            showing << nameOf(n);
    }
    return showing;
}

// Only the picture a sighted pupil sees is showing for a screen reader, named as the picture says.
QString onlyTheSeenPictureShows(const RealWindow &window, const QString &name)
{
    const QString seen = nameOf(window.pictureSeen());
    const QStringList showing = picturesShowing(window);
    if (showing != QStringList{seen})
        return QStringLiteral("showing %1 where the pupil sees %2").arg(showing.join(','), seen);
    const QString heard = accessibleOf(window, window.pictureSeen())->text(QAccessible::Name);
    if (heard != name)
        return QStringLiteral("%1 is called \"%2\", not \"%3\"").arg(seen, heard, name);
    return {};
}

QString mismatches(const RealWindow &window, Phase phase, Control picture, int question = 0)
{
    return QString::fromStdString(phaseMismatches(window, {phase, picture.number, question}));
}

// A keyboard user moves the focus with Tab (or Shift+Tab) until it is on the control, then presses
// Space. Fails when the control cannot be reached.
bool press(RealWindow &window, Control control, Qt::Key direction = Qt::Key_Tab)
{
    QWidget *target = window.widget(control);
    for (int tabs = 0; tabs <= 12 && QApplication::focusWidget() != target; ++tabs)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window.form(), direction);
    if (QApplication::focusWidget() != target)
        return false;
    // The frame that shows where the focus is: the control draws it.
    if (!target->hasFocus())
        return false;
    QTest::keyClick(target, Qt::Key_Space);
    return true;
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // What a screen reader's presence does: the toolkit then builds and updates the interfaces.
        QAccessible::setActive(true);
    }

    // Every picture is an image with a name and a description of its own.
    void everyPictureIsAnImageWithItsWords()
    {
        RealWindow window;
        QSet<QString> descriptions;
        for (int n = titlePicture.number; n <= pictureCount; ++n) {
            QAccessibleInterface *picture = accessibleOf(window, n);
            const QString which = nameOf(n);
            QVERIFY2(picture->role() == QAccessible::Graphic, qPrintable(which + " is not an image"));
            QVERIFY2(!picture->text(QAccessible::Name).isEmpty(), qPrintable(which + " has no name"));
            const QString description = picture->text(QAccessible::Description);
            QVERIFY2(!description.isEmpty(), qPrintable(which + " has no description"));
            QVERIFY2(!descriptions.contains(description), qPrintable(which + " repeats another's description"));
            descriptions << description;
        }
    }

    // A screen reader on the button "B" also reads the answer that stands beside it.
    void answerButtonsAreLabelledByTheirAnswers()
    {
        RealWindow window;
        window.click(okButton);
        window.click(levelButton(Level::Simple));
        window.click(stepButton);
        for (int n = 0; n < 4; ++n) {
            QAccessibleInterface *button = QAccessible::queryAccessibleInterface(window.widget(answerButton(answerLetters[n])));
            QStringList labels;
            for (const auto &[other, relation] : button->relations(QAccessible::Label))
                labels << other->text(QAccessible::Name);
            const std::string_view answer = question(Level::Simple, 1)->answers[std::size_t(n)];
            // Heard without the spaces that print cannot show.
            const QString heard = QString::fromUtf8(answer.data(), qsizetype(answer.size())).simplified();
            QVERIFY2(labels.contains(heard), qPrintable(labels.join('|')));
        }
    }

    // Through a whole test of each level, a screen reader hears of the picture on top only: the
    // title, the level's grade table, question N's picture, the end of the test, the mark.
    void onlyThePictureOnTopIsShowing_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("mark");
        QTest::newRow("simple") << Level::Simple << "Таблица оценок, простой уровень" << "Ваша оценка 3";
        QTest::newRow("medium") << Level::Medium << "Таблица оценок, средний уровень" << "Ваша оценка 4";
        QTest::newRow("hard") << Level::Hard << "Таблица оценок, сложный уровень" << "Ваша оценка 5";
    }
    void onlyThePictureOnTopIsShowing()
    {
        QFETCH(Level, level);
        QFETCH(QString, table);
        QFETCH(QString, mark);
        RealWindow window;
        QCOMPARE(onlyTheSeenPictureShows(window, "Заставка"), QString());
        window.click(okButton);
        window.click(levelButton(level));
        QCOMPARE(onlyTheSeenPictureShows(window, table), QString());
        window.click(stepButton);
        for (int number = 1; number <= 10; ++number) {
            QCOMPARE(onlyTheSeenPictureShows(window, QStringLiteral("Рисунок к вопросу %1").arg(number)), QString());
            window.click(answerButton(question(level, number)->correct));
            window.click(stepButton);
        }
        QCOMPARE(onlyTheSeenPictureShows(window, "Тест окончен"), QString());
        window.click(gradeButton);
        QCOMPARE(onlyTheSeenPictureShows(window, mark), QString());
        window.click(okButton);
        QCOMPARE(onlyTheSeenPictureShows(window, "Заставка"), QString());
    }

    // From the title screen to the mark and back, with Tab, Shift+Tab, Space, the arrow keys and
    // the keys 1 to 4: the level is reached with the arrows inside its group, every answer with
    // its number key, except one chosen by Tab and Space among the answer buttons.
    void aWholeTestByKeyboardAlone()
    {
        RealWindow window;
        window.form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window.form()));
        QVERIFY(press(window, okButton));
        QCOMPARE(mismatches(window, Phase::LevelChoice, titlePicture), QString());
        // "Ok" is gone: the focus goes on into the level choice, as Tab would take it.
        QCOMPARE(QApplication::focusWidget(), window.widget(levelButton(Level::Simple)));

        // Right from "простой" to "средний", then to "сложный": each arrow selects.
        QVERIFY(press(window, levelButton(Level::Simple)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), window.widget(levelButton(Level::Hard)));
        QCOMPARE(mismatches(window, Phase::ReadyToStart, levelPicture(Level::Hard)), QString());

        QVERIFY(press(window, stepButton));
        for (int number = 1; number <= 10; ++number) {
            const char key = question(Level::Hard, number)->correct;
            QCOMPARE(mismatches(window, Phase::TestRunning, questionPicture(Level::Hard, number), number),
                     QString());
            if (number == 5) {
                QVERIFY(press(window, answerButton(key), Qt::Key_Backtab));
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_1 + (key - 'A')));
                QVERIFY(window.selected(answerButton(key)));
            }
            QVERIFY(press(window, stepButton));
        }
        QCOMPARE(mismatches(window, Phase::TestFinished, endOfTestPicture), QString());
        QCOMPARE(scoreOf(window.form().engine().session(), Level::Hard), 10);
        // The step button is disabled and the answers with it: the focus is on "оценка".
        QCOMPARE(QApplication::focusWidget(), window.widget(gradeButton));

        // The number keys do nothing while the answers are disabled.
        const char lastKey = question(Level::Hard, 10)->correct;
        QTest::keyClick(QApplication::focusWidget(), lastKey == 'A' ? Qt::Key_2 : Qt::Key_1);
        QVERIFY(window.selected(answerButton(lastKey)));

        QVERIFY(press(window, gradeButton));
        QCOMPARE(mismatches(window, Phase::GradeShown, gradePicture(highestMark)), QString());
        QCOMPARE(QApplication::focusWidget(), window.widget(okButton));
        QVERIFY(press(window, okButton));
        QCOMPARE(mismatches(window, Phase::LevelChoice, titlePicture), QString());
        QCOMPARE(QApplication::focusWidget(), window.widget(levelButton(Level::Simple)));
    }

    // A pupil with a mouse sees no focus frame appear where the toolkit would draw none: the
    // focus follows a gone button only for a keyboard.
    void aMouseClickMovesNoFocusFrame()
    {
        RealWindow window;
        window.click(okButton);
        QVERIFY(!window.widget(levelButton(Level::Simple))->hasFocus());
        window.click(levelButton(Level::Simple));
        for (int press = 1; press <= 11; ++press)
            window.click(stepButton);
        QVERIFY(!window.widget(gradeButton)->hasFocus());
    }

    // Each press tells a listener what a sighted pupil sees change, in reading order: the verdict,
    // the next question's number and text, the level's table, the end of the test, the mark.
    void eachPressIsToldAsItIsSeen()
    {
        RealWindow window;
        ScreenReaderEar ear(window);
        const auto pictureName = [&](Control picture) { return accessibleOf(window, picture.number)->text(QAccessible::Name); };
        window.click(okButton);
        QCOMPARE(ear.news(), QStringList());
        window.click(levelButton(Level::Simple));
        QCOMPARE(ear.news(), QStringList{pictureName(levelPicture(Level::Simple)) + u'.'});
        window.click(stepButton);
        QCOMPARE(ear.news(), QStringList{"вопрос 1 из десяти. Одноименные заряды…"});
        window.click(answerButton('B'));
        QCOMPARE(ear.news(), QStringList());
        window.click(stepButton);
        QCOMPARE(ear.news(), QStringList{"1 верно. вопрос 2 из десяти. Упорядоченное движение свободных "
                                         "носителей зарядов называется…"});
        for (int number = 2; number <= 9; ++number)
            window.click(stepButton);
        QCOMPARE(ear.news().last(), "9 верно. вопрос 10 из десяти. Электрический ток в полупроводниках "
                                    "представляет собой движение…");
        window.click(stepButton);
        QCOMPARE(ear.news(), QStringList{"10 неверно. Тест окончен. Результат обработан. Нажмите кнопку оценка."});
        window.click(gradeButton);
        QCOMPARE(ear.news(), QStringList{pictureName(gradePicture(2)) + u'.'});
        window.click(okButton);
        QCOMPARE(ear.news(), QStringList());
    }

    // A number key is heard as the choice it makes, as if the pupil had moved to the answer and
    // selected it; the key 0 reads the picture on top with its description.
    void keysAreHeardAsWhatTheyDo()
    {
        RealWindow window;
        ScreenReaderEar ear(window);
        window.click(okButton);
        window.click(levelButton(Level::Medium));
        window.click(stepButton);
        ear.news();
        QTest::keyClick(&window.form(), Qt::Key_2);
        QCOMPARE(ear.news(), QStringList{"бэ. отрицательный. выбрано."});
        QTest::keyClick(&window.form(), Qt::Key_0);
        const QStringList picture = ear.news();
        QAccessibleInterface *shown = accessibleOf(window, questionPicture(Level::Medium, 1).number);
        QCOMPARE(picture.size(), 1);
        QVERIFY2(picture[0].startsWith(shown->text(QAccessible::Name) + u'.'), qPrintable(picture[0]));
        QVERIFY2(picture[0].contains(shown->text(QAccessible::Description).left(40)), qPrintable(picture[0]));
        for (int number = 1; number <= 10; ++number)
            window.click(stepButton);
        ear.news();
        QTest::keyClick(&window.form(), Qt::Key_1);
        QCOMPARE(ear.news(), QStringList());
    }

    // The keys are told on the way into each test, by the button that starts it, which a keyboard
    // pupil reaches before every test; not within the test, where the pupil comes back to that
    // button after every look at an answer.
    void theKeysAreToldOnTheWayIntoEachTest()
    {
        RealWindow window;
        QAccessibleInterface *step = QAccessible::queryAccessibleInterface(window.widget(stepButton));
        const auto told = [step] { return step->text(QAccessible::Description); };
        window.click(okButton);
        const QString keys = told();
        for (const char *meant : {"от одного до четырёх", "ответ", "ноль", "рисунок"})
            QVERIFY2(keys.contains(QString::fromUtf8(meant)), qPrintable(keys));
        // A synthesiser reads "от 1 до 4" as "от один до четыре"; nor may a mark be read aloud.
        QVERIFY2(!keys.contains(QRegularExpression(QStringLiteral("\\d"))), qPrintable(keys));
        QCOMPARE(forListening(keys), keys);

        window.click(levelButton(Level::Hard));
        QCOMPARE(told(), keys);
        for (int press = 1; press <= 11; ++press) {
            window.click(stepButton);
            QVERIFY2(told().isEmpty(), qPrintable(QStringLiteral("after press %1: %2").arg(press).arg(told())));
        }
        window.click(gradeButton);
        window.click(okButton);
        window.click(levelButton(Level::Simple));
        QCOMPARE(told(), keys);
        window.click(stepButton);
        QCOMPARE(told(), QString());
    }

    // An empty label is nothing to read: it neither has a name nor borrows its frame's title.
    void anEmptyLabelHasNoName()
    {
        RealWindow window;
        window.click(okButton);
        window.click(levelButton(Level::Simple));
        for (int press = 1; press <= 11; ++press)
            window.click(stepButton);
        for (Control empty : {questionLabel, answerLabel('A'), answerLabel('D')}) {
            QAccessibleInterface *label = QAccessible::queryAccessibleInterface(window.widget(empty));
            QCOMPARE(label->text(QAccessible::Name), QString());
            QVERIFY(label->relations(QAccessible::Label).isEmpty());
        }
    }

    // Texts are handed to a screen reader without the marks it would read aloud.
    void textsForListening_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("heard");
        QTest::newRow("colon") << "Условия существования электрического тока:" << "Условия существования электрического тока.";
        QTest::newRow("parentheses") << "Какова масса серебра (Ag), выделившаяся при электролизе? "
                                     << "Какова масса серебра аргентум, выделившаяся при электролизе?";
        QTest::newRow("dashes") << "положительный - к аноду, отрицательный - к катоду"
                                << "положительный, к аноду, отрицательный, к катоду";
        QTest::newRow("quotes") << "надпись «…какие загорятся?»" << "надпись …какие загорятся?";
        QTest::newRow("spaces") << "  в схеме 1 ток  в 2 раза больше" << "в схеме 1 ток в 2 раза больше";
        QTest::newRow("hyphen in a word") << "электронно-дырочный" << "электронно-дырочный";
    }
    void textsForListening()
    {
        QFETCH(QString, text);
        QFETCH(QString, heard);
        QCOMPARE(forListening(text), heard);
    }

    void sentencesEndInOneMark()
    {
        QCOMPARE(sentences({"вопрос 1 верно", "Каков заряд тела?", "", "Рисунок к вопросу 2"}),
                 "вопрос 1 верно. Каков заряд тела? Рисунок к вопросу 2.");
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
