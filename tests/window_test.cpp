// The real window on the offscreen platform: its designed controls, the title screen, the level
// choice, stacking, colours as drawn, keyboard focus and closing.

#include "tests/support/phase_check.h"
#include "tests/support/real_window.h"

#include "engine/controls.h"
#include "engine/test_engine.h"
#include "ui/looks.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace physics;

Q_DECLARE_METATYPE(physics::Control)
Q_DECLARE_METATYPE(physics::Phase)

namespace {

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
    for (int press = 2; press <= questionsPerLevel + 1; ++press)
        window.click(stepButton);
    if (phase == Phase::TestFinished)
        return;
    window.click(gradeButton);
}

bool near(const QColor &seen, Rgb expected)
{
    return std::abs(seen.red() - expected.red) <= 2 && std::abs(seen.green() - expected.green) <= 2 &&
           std::abs(seen.blue() - expected.blue) <= 2;
}

QString mismatches(const RealWindow &window, Phase phase, Control picture)
{
    return QString::fromStdString(phaseMismatches(window, {phase, picture.number}));
}

QString describe(const QColor &colour)
{
    return QStringLiteral("RGB(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void windowAsDesigned()
    {
        RealWindow window;
        Form1 &form = window.form();
        QCOMPARE(form.windowTitle(), "Электрические явления");
        QCOMPARE(form.size(), QSize(800, 539));
        QCOMPARE(form.findChildren<QWidget *>(QRegularExpression("^(Frame|Option|Command|Label|Image)\\d+$")).size(),
                 controlCount);
        const QRect screen = form.screen()->availableGeometry();
        // The offscreen screen is 800 px wide, so its 2 px window border may push the frame off by that.
        const QPoint offCentre = form.frameGeometry().center() - screen.center();
        QVERIFY2(std::abs(offCentre.x()) <= 2 && std::abs(offCentre.y()) <= 2, "centred on the screen");
    }

    // Rectangles in twips as the window is designed, converted at 15 twips per pixel.
    void controlRectangles_data()
    {
        QTest::addColumn<Control>("control");
        QTest::addColumn<QString>("parent");  // the frame it lies in, or the window
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<int>("fontPixels");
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
    void controlRectangles()
    {
        QFETCH(Control, control);
        QFETCH(QString, parent);
        QFETCH(QRect, twips);
        QFETCH(int, fontPixels);
        RealWindow window;
        QWidget *widget = window.widget(control);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
        if (fontPixels) {
            QCOMPARE(widget->font().pixelSize(), fontPixels);
            QVERIFY(widget->font().bold());
        }
    }

    void edgesOfTheLayout()
    {
        RealWindow window;
        // The contact line's lowest 6 px lie below the client area, which does not grow for it.
        QCOMPARE(window.widget(contactLabel)->geometry().bottom() + 1 - window.form().height(), 6);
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
        for (Level level : allLevels)
            QVERIFY(!window.selected(levelButton(level)));
        for (char letter : answerLetters)
            QVERIFY(!window.selected(answerButton(letter)));
    }

    void okAndTheLevelButtons()
    {
        RealWindow window;
        window.click(okButton);
        QCOMPARE(mismatches(window, Phase::LevelChoice, titlePicture), QString());
        window.click(levelButton(Level::Medium));
        QCOMPARE(mismatches(window, Phase::ReadyToStart, levelPicture(Level::Medium)), QString());
        window.form().engine().session().mediumCounter = 4;
        window.click(levelButton(Level::Simple));
        QCOMPARE(mismatches(window, Phase::ReadyToStart, levelPicture(Level::Simple)), QString());
        QVERIFY(!window.visible(levelPicture(Level::Medium)) && !window.visible(levelPicture(Level::Hard)));
        QCOMPARE(window.form().engine().session().mediumCounter, 0);
    }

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
        window.widget(gradePicture(highestMark))->show();
        QCOMPARE(window.pictureSeen(), endOfTestPicture.number);
    }

    // Colours as drawn: faces and boxes keep their back colour when disabled.
    void coloursAsThePupilSeesThem()
    {
        RealWindow window;
        const QPoint boxCorner(2, 2);
        for (Control box : {levelButton(Level::Simple), answerButton('A'), questionLabel, answerLabel('A')}) {
            const QColor seen = window.pixel(box, boxCorner);
            QVERIFY2(near(seen, boxGrey), qPrintable(QString::fromStdString(controlName(box)) + " " + describe(seen)));
        }
        QVERIFY(near(window.pixel(levelFrame, QPoint(150, 60)), windowBackground));
        // The frame's caption is drawn in its red along the top edge.
        const QImage top = window.widget(levelFrame)->grab(QRect(0, 0, 200, 16)).toImage();
        bool redCaption = false;
        for (int y = 0; y < top.height(); ++y)
            for (int x = 0; x < top.width(); ++x)
                redCaption = redCaption || near(top.pixelColor(x, y), frameCaption);
        QVERIFY(redCaption);
        QCOMPARE(window.widget(contactLabel)->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::Active, QPalette::Highlight));
        window.click(okButton);
        QVERIFY(!window.enabled(gradeButton) && !window.enabled(stepButton));
        const QPoint faceCorner(5, 5);
        QVERIFY2(near(window.pixel(gradeButton, faceCorner), gradeButtonFace), qPrintable(describe(window.pixel(gradeButton, faceCorner))));
        QVERIFY2(near(window.pixel(stepButton, faceCorner), stepButtonFace), qPrintable(describe(window.pixel(stepButton, faceCorner))));
        // A disabled caption is grey, not the face colour and not black.
        QWidget *start = window.widget(stepButton);
        QImage face = start->grab().toImage();
        bool greyCaption = false;
        for (int x = 0; x < face.width(); ++x) {
            const QColor c = face.pixelColor(x, face.height() / 2);
            greyCaption = greyCaption || (c.red() == c.green() && c.green() == c.blue() && c.red() > 90 && c.red() < 170);
        }
        QVERIFY(greyCaption);
        window.click(levelButton(Level::Simple));
        window.click(stepButton);
        const QColor firstMarker = window.pixel(marker(1), QPoint(3, 3));
        QVERIFY2(near(firstMarker, unmarkedLook.back), qPrintable(describe(firstMarker)));
        QImage number = window.widget(marker(1))->grab().toImage();
        bool white = false;
        for (int y = 0; y < number.height(); ++y)
            for (int x = 0; x < number.width(); ++x)
                white = white || number.pixelColor(x, y) == Qt::white;
        QVERIFY(white);
    }

    // The verdict the engine reports is drawn in its colour, whatever the answer was.
    void aMarkerIsDrawnInTheColourOfItsVerdict_data()
    {
        QTest::addColumn<char>("letter");  // chosen for question 1 of the simple level, keyed B
        QTest::addColumn<int>("presses");  // of the step button
        QTest::addColumn<QColor>("colour");
        QTest::newRow("not yet answered") << 'B' << 1 << toQColor(NeutralColor);
        QTest::newRow("right") << 'B' << 2 << toQColor(CorrectColor);
        QTest::newRow("wrong") << 'A' << 2 << toQColor(WrongColor);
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
        window.click(answerButton(letter));
        if (presses == 2)
            window.click(stepButton);
        const QColor seen = window.pixel(marker(1), QPoint(3, 3));
        QVERIFY2(near(seen, {colour.red(), colour.green(), colour.blue()}), qPrintable(describe(seen)));
    }

    void tabOrder_data()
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
    void tabOrder()
    {
        QFETCH(Phase, phase);
        QFETCH(QStringList, order);
        RealWindow window;
        leadTo(window, phase);
        QApplication::setActiveWindow(&window.form());
        QVERIFY(QTest::qWaitForWindowActive(&window.form()));
        window.form().findChild<QWidget *>(order.first())->setFocus(Qt::TabFocusReason);
        QStringList seen{QApplication::focusWidget()->objectName()};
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
        QTimer::singleShot(0, &window.form(), &QWidget::close);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window.form().isVisible());
        QVERIFY(QApplication::topLevelWidgets().size() == 1);  // no message of its own was opened
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
