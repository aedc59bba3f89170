// The real window on the offscreen platform: its designed controls, the title screen, the level
// choice, stacking, colours as drawn, keyboard focus and closing.

#include "tests/support/phase_check.h"
#include "tests/support/real_window.h"

#include "engine/controls.h"
#include "engine/test_engine.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace physics;

Q_DECLARE_METATYPE(physics::Control)
Q_DECLARE_METATYPE(physics::Phase)

namespace {

void leadTo(RealWindow &window, Phase phase)
{
    if (phase == Phase::TitleScreen)
        return;
    window.click(command(3));
    if (phase == Phase::LevelChoice)
        return;
    window.click(option(3));
    if (phase == Phase::ReadyToStart)
        return;
    window.click(command(2));
    if (phase == Phase::TestRunning)
        return;
    for (int press = 2; press <= 11; ++press)
        window.click(command(2));
    if (phase == Phase::TestFinished)
        return;
    window.click(command(1));
}

bool near(const QColor &seen, Rgb expected)
{
    return std::abs(seen.red() - expected.red) <= 2 && std::abs(seen.green() - expected.green) <= 2 &&
           std::abs(seen.blue() - expected.blue) <= 2;
}

QString mismatches(const RealWindow &window, Phase phase, int picture)
{
    return QString::fromStdString(phaseMismatches(window, {phase, picture}));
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
        QCOMPARE(form.findChildren<QWidget *>(QRegularExpression("^(Frame|Option|Command|Label|Image)\\d+$")).size(), 68);
        const QRect screen = form.screen()->availableGeometry();
        // The offscreen screen is 800 px wide, so its 2 px window border may push the frame off by that.
        const QPoint offCentre = form.frameGeometry().center() - screen.center();
        QVERIFY2(std::abs(offCentre.x()) <= 2 && std::abs(offCentre.y()) <= 2, "centred on the screen");
    }

    // Rectangles in twips as the window is designed, converted at 15 twips per pixel.
    void controlRectangles_data()
    {
        QTest::addColumn<Control>("control");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<int>("fontPixels");
        const struct {
            Control control;
            const char *parent;
            QRect twips;
            int fontPixels;
        } rows[] = {
            {frame(1), "Form1", {240, 0, 4455, 975}, 16},       {frame(2), "Form1", {4920, 0, 6855, 1815}, 16},
            {frame(3), "Form1", {4920, 1920, 6855, 5055}, 16},  {option(1), "Frame1", {120, 480, 1335, 375}, 13},
            {option(3), "Frame1", {3000, 480, 1335, 375}, 13},  {option(4), "Frame3", {120, 600, 855, 615}, 24},
            {option(7), "Frame3", {120, 3960, 855, 615}, 24},   {command(1), "Form1", {360, 6120, 2055, 615}, 20},
            {command(2), "Form1", {2520, 6120, 2055, 615}, 20}, {command(3), "Form1", {1440, 6120, 2055, 615}, 20},
            {label(1), "Frame2", {120, 360, 6615, 1335}, 24},   {label(2), "Frame3", {1080, 360, 5655, 1095}, 20},
            {label(4), "Frame3", {1080, 2760, 5655, 975}, 20},  {label(5), "Frame3", {1080, 3840, 5655, 975}, 20},
            {label(6), "Form1", {600, 7200, 1095, 375}, 16},    {label(15), "Form1", {10320, 7200, 1095, 375}, 16},
            {label(16), "Form1", {3240, 7800, 4935, 375}, 0},   {image(1), "Form1", {240, 1320, 4455, 4455}, 0},
            {image(39), "Form1", {240, 1320, 4455, 4455}, 0},
        };
        for (const auto &row : rows)
            QTest::newRow(controlName(row.control).c_str()) << row.control << QString(row.parent) << row.twips << row.fontPixels;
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
        QCOMPARE(window.widget(label(16))->geometry().bottom() + 1 - window.form().height(), 6);
        for (int n = 6; n < 15; ++n)
            QCOMPARE(window.widget(label(n + 1))->x(), window.widget(label(n))->geometry().right());
        const char *letters[] = {"A", "B", "C", "D"};
        for (int n = 0; n < 4; ++n)
            QCOMPARE(window.caption(option(4 + n)), letters[n]);
    }

    void onlyOkCanBeClickedOnTheTitleScreen()
    {
        RealWindow window;
        QCOMPARE(mismatches(window, Phase::TitleScreen, 1), QString());
        for (Control control : {option(1), option(2), option(3), option(4), option(7), command(1), command(2)})
            window.click(control);
        QCOMPARE(mismatches(window, Phase::TitleScreen, 1), QString());
        for (int n = 1; n <= 7; ++n)
            QVERIFY(!window.selected(option(n)));
    }

    void okAndTheLevelButtons()
    {
        RealWindow window;
        window.click(command(3));
        QCOMPARE(mismatches(window, Phase::LevelChoice, 1), QString());
        window.click(option(2));
        QCOMPARE(mismatches(window, Phase::ReadyToStart, 3), QString());
        window.form().engine().session().mediumCounter = 4;
        window.click(option(1));
        QCOMPARE(mismatches(window, Phase::ReadyToStart, 2), QString());
        QVERIFY(!window.visible(image(3)) && !window.visible(image(4)));
        QCOMPARE(window.form().engine().session().mediumCounter, 0);
    }

    void higherPicturesCoverLowerOnes()
    {
        RealWindow window;
        QCOMPARE(window.pictureSeen(), 1);
        window.widget(image(2))->show();
        window.widget(image(5))->show();
        QCOMPARE(window.pictureSeen(), 5);
        window.widget(image(5))->hide();
        QCOMPARE(window.pictureSeen(), 2);
        window.widget(image(39))->show();
        window.widget(image(38))->show();
        QCOMPARE(window.pictureSeen(), 39);
    }

    // Colours as drawn: faces and boxes keep their back colour when disabled.
    void coloursAsThePupilSeesThem()
    {
        RealWindow window;
        const Rgb grey{213, 214, 223};
        const QPoint boxCorner(2, 2);
        for (Control box : {option(1), option(4), label(1), label(2)}) {
            const QColor seen = window.pixel(box, boxCorner);
            QVERIFY2(near(seen, grey), qPrintable(QString::fromStdString(controlName(box)) + " " + describe(seen)));
        }
        QVERIFY(near(window.pixel(frame(1), QPoint(150, 60)), {0, 0, 64}));
        // The frame's caption is drawn in its red along the top edge.
        const QImage top = window.widget(frame(1))->grab(QRect(0, 0, 200, 16)).toImage();
        bool redCaption = false;
        for (int y = 0; y < top.height(); ++y)
            for (int x = 0; x < top.width(); ++x)
                redCaption = redCaption || near(top.pixelColor(x, y), {192, 0, 0});
        QVERIFY(redCaption);
        QCOMPARE(window.widget(label(16))->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::Active, QPalette::Highlight));
        window.click(command(3));
        QVERIFY(!window.enabled(command(1)) && !window.enabled(command(2)));
        const QPoint faceCorner(5, 5);
        QVERIFY2(near(window.pixel(command(1), faceCorner), WrongColor), qPrintable(describe(window.pixel(command(1), faceCorner))));
        QVERIFY2(near(window.pixel(command(2), faceCorner), CorrectColor), qPrintable(describe(window.pixel(command(2), faceCorner))));
        // A disabled caption is grey, not the face colour and not black.
        QWidget *start = window.widget(command(2));
        QImage face = start->grab().toImage();
        bool greyCaption = false;
        for (int x = 0; x < face.width(); ++x) {
            const QColor c = face.pixelColor(x, face.height() / 2);
            greyCaption = greyCaption || (c.red() == c.green() && c.green() == c.blue() && c.red() > 90 && c.red() < 170);
        }
        QVERIFY(greyCaption);
        window.click(option(1));
        window.click(command(2));
        const QColor marker = window.pixel(label(6), QPoint(3, 3));
        QVERIFY2(near(marker, NeutralColor), qPrintable(describe(marker)));
        QImage number = window.widget(label(6))->grab().toImage();
        bool white = false;
        for (int y = 0; y < number.height(); ++y)
            for (int x = 0; x < number.width(); ++x)
                white = white || number.pixelColor(x, y) == Qt::white;
        QVERIFY(white);
    }

    void tabOrder_data()
    {
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("level choice") << Phase::LevelChoice << QStringList{"Option1", "Option2", "Option3", "Option1"};
        QTest::newRow("test running")
            << Phase::TestRunning << QStringList{"Option4", "Option5", "Option6", "Option7", "Command2", "Option4"};
    }
    void tabOrder()
    {
        QFETCH(Phase, phase);
        QFETCH(QStringList, order);
        RealWindow window;
        leadTo(window, phase);
        window.form().activateWindow();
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
