// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window on the offscreen platform: its designed controls, the title screen, the level
// choice, stacking, colours as drawn, keyboard focus and closing.

#include "tests/support/phase_check.h"
#include "tests/support/real_window.h"

#include "content/program_identity.h"
#include "engine/controls.h"
#include "engine/test_engine.h"
#include "ui/window/looks.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

using namespace physics;

// Checks how the window is laid out, coloured and driven, by reading widget properties and by
// sampling pixels of what is drawn. Each test opens a fresh RealWindow and, where it needs a later
// phase, usually has leadTo click its way there from the title screen. Whole screens are compared
// through mismatches, single colours through near and anyPixel, mostly against the values in
// designed. Tests that repeat one check for several controls or phases take them from the rows of
// a matching _data slot.
Q_DECLARE_METATYPE(physics::Control)
Q_DECLARE_METATYPE(physics::Phase)

namespace {

// Needs a freshly opened window: the clicks follow the order of the phases and stop as soon as the
// wanted one is reached. The level is hard and no answer is chosen, so each question handed in on
// the way counts as wrong.
void leadTo(RealWindow &window, Phase phase)
{
    if (phase == Phase::TitleScreen)
        return;
    window.click(okButton);
    if (phase == Phase::LevelChoice)
        return;
    window.click(levelButton(Level::Hard));
    if (phase == Phase::ReadyToStart)
        return;
    window.click(stepButton);
    if (phase == Phase::TestRunning)
        return;
    // The first press started the test, so the count goes on from 2. With ten questions, presses 2
    // to 11 hand in one each and the last of them ends the test.
    for (int press = 2; press <= questionsPerLevel + 1; ++press)
        window.click(stepButton);
    if (phase == Phase::TestFinished)
        return;
    window.click(gradeButton);
}

// The window's colours as designed, written out apart from ui/window/looks.h so that a colour
// mistyped there shows up here.
namespace designed {
constexpr Rgb correct{0, 128, 0};
constexpr Rgb wrong{192, 0, 0};
// Expected both on the answer boxes and on the marker of a question not yet answered.
constexpr Rgb neutral{213, 214, 223};
constexpr Rgb background{0, 0, 64};
constexpr Rgb frameCaption{192, 0, 0};
constexpr Rgb markerNumber{255, 255, 255};
constexpr Rgb stepButtonFace{0, 128, 0};
constexpr Rgb gradeButtonFace{192, 0, 0};
} // namespace designed

// Each channel may be off by 2: for an expected 213, a drawn 211 or 215 passes and 210 does not.
bool near(const QColor &seen, Rgb expected)
{
    return std::abs(seen.red() - expected.red) <= 2 && std::abs(seen.green() - expected.green) <= 2 &&
           std::abs(seen.blue() - expected.blue) <= 2;
}

// Takes the picture as a Control so that tests can name it, though only its number is passed on.
// An empty result means the window matches.
QString mismatches(const RealWindow &window, Phase phase, Control picture)
{
    return QString::fromStdString(phaseMismatches(window, {phase, picture.number}));
}

// Stops at the first pixel that satisfies holds. An empty image gives false, so a widget that drew
// nothing fails the check instead of passing it.
bool anyPixel(const QImage &image, const std::function<bool(const QColor &)> &holds)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (holds(image.pixelColor(x, y)))
                return true;
    return false;
}

// Puts the colour seen into the failure message, which QVERIFY2 would not print by itself.
QString describe(const QColor &colour)
{
    return QStringLiteral("RGB(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void theWindowHasItsTitleSizeAndControlsCentredOnTheScreen()
    {
        RealWindow window;
        Form1 &form = window.form();
        QCOMPARE(form.windowTitle(), QString::fromUtf8(programTitle));
        QCOMPARE(form.size(), QSize(800, 539));
        // The search descends into the frames too. Anchoring the pattern at both ends leaves out
        // widgets with other names, such as those Qt creates inside its own.
        QCOMPARE(form.findChildren<QWidget *>(QRegularExpression("^(Frame|Option|Command|Label|Image)\\d+$")).size(),
                 controlCount);
        const QRect screen = form.screen()->availableGeometry();
        // The offscreen screen is 800 px wide, so its 2 px window border may push the frame off by that.
        const QPoint offCentre = form.frameGeometry().center() - screen.center();
        QVERIFY2(std::abs(offCentre.x()) <= 2 && std::abs(offCentre.y()) <= 2, "centred on the screen");
    }

    // Rectangles in twips as the window is designed, converted at 15 twips per pixel.
    void eachControlHasItsDesignedPlaceAndFont_data()
    {
        QTest::addColumn<Control>("control");
        QTest::addColumn<QString>("parent");  // the frame it lies in, or the window
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<int>("fontPixels");
        // Positions are relative to the parent, so a control in a frame is measured from that
        // frame's corner. A font size of 0 means that the font is not checked.
        const struct {
            Control control;
            std::optional<Control> frame;
            QRect twips;
            int fontPixels;
        } rows[] = {
            {levelFrame, std::nullopt, {240, 0, 4455, 975}, 16},
            {questionFrame, std::nullopt, {4920, 0, 6855, 1815}, 16},
            {answerFrame, std::nullopt, {4920, 1920, 6855, 5055}, 16},
            {levelButton(Level::Simple), levelFrame, {120, 480, 1335, 375}, 13},
            {levelButton(Level::Hard), levelFrame, {3000, 480, 1335, 375}, 13},
            {answerButton('A'), answerFrame, {120, 600, 855, 615}, 24},
            {answerButton('D'), answerFrame, {120, 3960, 855, 615}, 24},
            {gradeButton, std::nullopt, {360, 6120, 2055, 615}, 20},
            {stepButton, std::nullopt, {2520, 6120, 2055, 615}, 20},
            {okButton, std::nullopt, {1440, 6120, 2055, 615}, 20},
            {questionLabel, questionFrame, {120, 360, 6615, 1335}, 24},
            {answerLabel('A'), answerFrame, {1080, 360, 5655, 1095}, 20},
            {answerLabel('C'), answerFrame, {1080, 2760, 5655, 975}, 20},
            {answerLabel('D'), answerFrame, {1080, 3840, 5655, 975}, 20},
            {marker(1), std::nullopt, {600, 7200, 1095, 375}, 16},
            {marker(questionsPerLevel), std::nullopt, {10320, 7200, 1095, 375}, 16},
            {contactLabel, std::nullopt, {3240, 7800, 4935, 375}, 0},
            {titlePicture, std::nullopt, {240, 1320, 4455, 4455}, 0},
            {endOfTestPicture, std::nullopt, {240, 1320, 4455, 4455}, 0},
        };
        for (const auto &row : rows)
            QTest::newRow(controlName(row.control).c_str()) << row.control
                << QString::fromStdString(row.frame ? controlName(*row.frame) : "Form1") << row.twips << row.fontPixels;
    }
    void eachControlHasItsDesignedPlaceAndFont()
    {
        QFETCH(Control, control);
        QFETCH(QString, parent);
        QFETCH(QRect, twips);
        QFETCH(int, fontPixels);
        RealWindow window;
        QWidget *widget = window.widget(control);
        // The parent comes first because geometry is relative to it: the same numbers under
        // another parent would put the control elsewhere.
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        // The figures in the table are multiples of 15, so the integer division loses nothing:
        // {240, 0, 4455, 975} becomes {16, 0, 297, 65}.
        QCOMPARE(widget->geometry(), QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
        if (fontPixels) {
            QCOMPARE(widget->font().pixelSize(), fontPixels);
            QVERIFY(widget->font().bold());
        }
    }

    // The contact line starts at 520 px and is 25 px high, so it ends at 545 in a window 539 px
    // high. QRect::bottom gives the last row inside the rectangle, hence the added 1.
    void markersAbutTheContactLineOverhangsAndAnswerButtonsReadTheirLetters()
    {
        RealWindow window;
        // The contact line's lowest 6 px lie below the client area, which does not grow for it.
        QCOMPARE(window.widget(contactLabel)->geometry().bottom() + 1 - window.form().height(), 6);
        // QRect::right is the last column inside the rectangle, so neighbours share one column of
        // pixels. Marker 1 starts at 40 and is 73 px wide; its right is 112, and marker 2 must
        // start at 112.
        for (int number = 1; number < questionsPerLevel; ++number)
            QCOMPARE(window.widget(marker(number + 1))->x(), window.widget(marker(number))->geometry().right());
        for (char letter : answerLetters)
            QCOMPARE(window.caption(answerButton(letter)), std::string(1, letter));
    }

    void onlyOkCanBeClickedOnTheTitleScreen()
    {
        RealWindow window;
        QCOMPARE(mismatches(window, Phase::TitleScreen, titlePicture), QString());
        for (Control control : {levelButton(Level::Simple), levelButton(Level::Medium), levelButton(Level::Hard),
                                answerButton('A'), answerButton('D'), gradeButton, stepButton})
            window.click(control);
        QCOMPARE(mismatches(window, Phase::TitleScreen, titlePicture), QString());
        // The clicks must not leave a selection behind either, since a selection outlasts a change
        // of phase and would count as an answer later.
        for (Level level : allLevels)
            QVERIFY(!window.selected(levelButton(level)));
        for (char letter : answerLetters)
            QVERIFY(!window.selected(answerButton(letter)));
    }

    void okOpensTheLevelChoiceAndALevelButtonShowsOnlyItsTable()
    {
        RealWindow window;
        window.click(okButton);
        QCOMPARE(mismatches(window, Phase::LevelChoice, titlePicture), QString());
        window.click(levelButton(Level::Medium));
        QCOMPARE(mismatches(window, Phase::ReadyToStart, levelPicture(Level::Medium)), QString());
        // Plants a leftover count, so that the 0 checked at the end can only come from the click
        // on the simple level resetting it.
        window.form().engine().session().mediumCounter = 4;
        window.click(levelButton(Level::Simple));
        QCOMPARE(mismatches(window, Phase::ReadyToStart, levelPicture(Level::Simple)), QString());
        QVERIFY(!window.visible(levelPicture(Level::Medium)) && !window.visible(levelPicture(Level::Hard)));
        QCOMPARE(window.form().engine().session().mediumCounter, 0);
    }

    // Shows the widgets directly, past the engine, to have several pictures up at once. What is
    // seen must follow from their stacking, not from which was shown last.
    void higherPicturesCoverLowerOnes()
    {
        RealWindow window;
        const Control table = levelPicture(Level::Simple), question = questionPicture(Level::Simple, 1);
        QCOMPARE(window.pictureSeen(), titlePicture.number);
        window.widget(table)->show();
        window.widget(question)->show();
        QCOMPARE(window.pictureSeen(), question.number);
        window.widget(question)->hide();
        QCOMPARE(window.pictureSeen(), table.number);
        window.widget(endOfTestPicture)->show();
        // Shown last and yet covered by the end-of-test picture, so a grade can be seen only once
        // that picture is hidden.
        window.widget(gradePicture(highestMark))->show();
        QCOMPARE(window.pictureSeen(), endOfTestPicture.number);
    }

    // Every box is grey whether its frame is enabled or not: on the title screen all are disabled,
    // in a test the answers are enabled and the level choice disabled.
    void boxesAreGreyEnabledOrNot_data()
    {
        QTest::addColumn<Control>("box");
        QTest::addColumn<Phase>("phase");
        for (Phase phase : {Phase::TitleScreen, Phase::TestRunning})
            for (Control box : {levelButton(Level::Simple), answerButton('A'), questionLabel, answerLabel('A')})
                QTest::addRow("%s, %s", controlName(box).c_str(), phaseName(phase)) << box << phase;
    }
    void boxesAreGreyEnabledOrNot()
    {
        QFETCH(Control, box);
        QFETCH(Phase, phase);
        RealWindow window;
        leadTo(window, phase);
        // Samples close to the corner, where the face is expected rather than a letter.
        const QColor seen = window.pixel(box, QPoint(2, 2));
        QVERIFY2(near(seen, designed::neutral), qPrintable(describe(seen)));
    }

    // A frame lies on the window's background, its caption drawn in its own colour along the top.
    void aFrameShowsTheBackgroundAndItsCaptionColour()
    {
        RealWindow window;
        // The level buttons end 57 px down in a frame 65 px high, so a point at 60 lies below them
        // on bare frame.
        QVERIFY(near(window.pixel(levelFrame, QPoint(150, 60)), designed::background));
        // The level buttons begin 32 px down, so this strip holds none of them. Smoothed letter
        // edges blend with the background, hence the search for just one pixel in the caption's
        // colour.
        const QImage top = window.widget(levelFrame)->grab(QRect(0, 0, 200, 16)).toImage();
        QVERIFY(anyPixel(top, [](const QColor &pixel) { return near(pixel, designed::frameCaption); }));
    }

    // A person's name followed by an e-mail address, whether the school set its own or not.
    void theContactLineGivesANameAndAnAddress()
    {
        RealWindow window;
        // The whole line has to match: a name of at least two characters, an optional comma, one
        // or more spaces, then an address with an @ and a later dot.
        static const QRegularExpression nameThenAddress(QStringLiteral("^\\S.*\\S,? +\\S+@\\S+\\.\\S+$"));
        const QString line = QString::fromStdString(window.caption(contactLabel));
        QVERIFY2(nameThenAddress.match(line).hasMatch(), qPrintable(line));
    }

    void theContactLineIsInTheSystemHighlight()
    {
        RealWindow window;
        // Compared with the application's palette instead of a fixed value, because the highlight
        // colour depends on the system's theme.
        QCOMPARE(window.widget(contactLabel)->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::Active, QPalette::Highlight));
    }

    // A disabled push button keeps its face, as on the level choice before a level is chosen.
    void aDisabledButtonKeepsItsFace_data()
    {
        QTest::addColumn<Control>("button");
        QTest::addColumn<QColor>("face");
        QTest::newRow("grade button") << gradeButton << toQColor(designed::gradeButtonFace);
        QTest::newRow("step button") << stepButton << toQColor(designed::stepButtonFace);
    }
    void aDisabledButtonKeepsItsFace()
    {
        QFETCH(Control, button);
        QFETCH(QColor, face);
        RealWindow window;
        leadTo(window, Phase::LevelChoice);
        // Without this check an enabled button could pass the colour test and say nothing about
        // the disabled look.
        QVERIFY(!window.enabled(button));
        const QColor seen = window.pixel(button, QPoint(5, 5));
        // The table holds a QColor while near expects an Rgb, so the channels are handed over one
        // by one.
        QVERIFY2(near(seen, {face.red(), face.green(), face.blue()}), qPrintable(describe(seen)));
    }

    // A disabled caption is grey, not the face colour and not black.
    void aDisabledCaptionIsGrey()
    {
        RealWindow window;
        leadTo(window, Phase::LevelChoice);
        QVERIFY(!window.enabled(stepButton));
        const QImage face = window.widget(stepButton)->grab().toImage();
        // One row through the middle crosses the caption and stays clear of the top and bottom
        // edges, where border shading could be grey as well.
        const QImage middleRow = face.copy(0, face.height() / 2, face.width(), 1);
        // Equal channels rule out the face, whose green is 128 against 0 for the others, and the
        // range 91 to 169 rules out black and white.
        QVERIFY(anyPixel(middleRow, [](const QColor &c) {
            return c.red() == c.green() && c.green() == c.blue() && c.red() > 90 && c.red() < 170;
        }));
    }

    void aMarkersNumberIsDrawnInItsOwnColour()
    {
        RealWindow window;
        leadTo(window, Phase::TestRunning);
        // The marker's face is 213, 214, 223 at this point, so a pure white pixel can only come
        // from the number. That allows an exact comparison.
        const QImage number = window.widget(marker(1))->grab().toImage();
        QVERIFY(anyPixel(number, [](const QColor &pixel) { return pixel == toQColor(designed::markerNumber); }));
    }

    // The verdict the engine reports is drawn in its colour, whatever the answer was.
    void aMarkerIsDrawnInTheColourOfItsVerdict_data()
    {
        QTest::addColumn<char>("letter");  // chosen for question 1 of the simple level, keyed B
        QTest::addColumn<int>("presses");  // of the step button
        QTest::addColumn<QColor>("colour");
        QTest::newRow("not yet answered") << 'B' << 1 << toQColor(designed::neutral);
        QTest::newRow("right") << 'B' << 2 << toQColor(designed::correct);
        QTest::newRow("wrong") << 'A' << 2 << toQColor(designed::wrong);
    }
    void aMarkerIsDrawnInTheColourOfItsVerdict()
    {
        QFETCH(char, letter);
        QFETCH(int, presses);
        QFETCH(QColor, colour);
        RealWindow window;
        window.click(okButton);
        window.click(levelButton(Level::Simple));
        window.click(stepButton);
        // Selecting an answer gives no verdict; the next press of the step button does. After one
        // press in all, the marker must still be neutral although B is selected.
        window.click(answerButton(letter));
        // The count includes the press that started the test, so 2 means one more here.
        if (presses == 2)
            window.click(stepButton);
        const QColor seen = window.pixel(marker(1), QPoint(3, 3));
        QVERIFY2(near(seen, {colour.red(), colour.green(), colour.blue()}), qPrintable(describe(seen)));
    }

    // Each list ends with the button it began with, so the last Tab has to wrap round. The step
    // and grade buttons are disabled on the level choice, and Tab must pass over them there.
    void tabMovesThroughTheUsableButtonsInOrder_data()
    {
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<QStringList>("order");
        const auto names = [](std::initializer_list<Control> controls) {
            QStringList listed;
            for (Control control : controls)
                listed << QString::fromStdString(controlName(control));
            return listed;
        };
        QTest::newRow("level choice")
            << Phase::LevelChoice
            << names({levelButton(Level::Simple), levelButton(Level::Medium), levelButton(Level::Hard),
                      levelButton(Level::Simple)});
        QTest::newRow("test running")
            << Phase::TestRunning
            << names({answerButton('A'), answerButton('B'), answerButton('C'), answerButton('D'), stepButton,
                      answerButton('A')});
    }
    void tabMovesThroughTheUsableButtonsInOrder()
    {
        QFETCH(Phase, phase);
        QFETCH(QStringList, order);
        RealWindow window;
        leadTo(window, phase);
        window.form().activateWindow();
        // QApplication::focusWidget returns null while no window is active, and the lines below
        // dereference it. A failure here leaves the test before they run.
        QVERIFY(QTest::qWaitForWindowActive(&window.form()));
        window.form().findChild<QWidget *>(order.first())->setFocus(Qt::TabFocusReason);
        QStringList seen{QApplication::focusWidget()->objectName()};
        // One Tab fewer than there are entries: the six of the running test take five. Each key
        // goes to the widget that has the focus by then.
        for (int step = 1; step < order.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(seen, order);
    }

    void closingEndsTheProgramInEveryPhase_data()
    {
        QTest::addColumn<Phase>("phase");
        for (Phase phase : {Phase::TitleScreen, Phase::LevelChoice, Phase::ReadyToStart, Phase::TestRunning,
                            Phase::TestFinished, Phase::GradeShown})
            QTest::newRow(phaseName(phase)) << phase;
    }
    void closingEndsTheProgramInEveryPhase()
    {
        QFETCH(Phase, phase);
        RealWindow window;
        leadTo(window, phase);
        // Queued beforehand because exec returns only when the program quits. The close runs once
        // the event loop starts, and closing the last window ends the loop with 0; a refused close
        // would leave exec running.
        QTimer::singleShot(0, &window.form(), &QWidget::close);
        QCOMPARE(QApplication::exec(), 0);
        // The form is still used after the close, so closing may hide it but must not delete it.
        // Hidden, it remains the one top-level widget counted next, and a message box would make
        // two.
        QVERIFY(!window.form().isVisible());
        QVERIFY(QApplication::topLevelWidgets().size() == 1);  // no message of its own was opened
    }
};

// Builds the QApplication that the windows, palettes and exec depend on, then runs the slots. The
// moc output follows because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
