// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows build as a pupil and a school's administrator meet it, run under Wine on a private
// X server with a throw-away Wine prefix: the portable folder unpacked to a path with Cyrillic
// letters and spaces, its window laid out as the Linux one and drawn at 125 % and 150 % where the
// screen asks for it, one whole test of each level taken by mouse clicks, the pupil's class and
// name typed into the dialog that starts each, with every marker and the mark read off the screen,
// the three tests in the class's journal as the teacher reads it, each under its pupil and class,
// and the installers installing, upgrading and uninstalling without a question.
//
// scripts/windows runs it with WINDOWS_ZIP, WINDOWS_SETUP and the MSIs set. Screenshots of the two
// windows side by side, and of the Windows one at each scale, are left in WINE_TEST_SHOTS where that
// is set.

#include "content/level.h"
#include "content/program_identity.h"
#include "content/question_bank.h"
#include "engine/controls.h"
#include "engine/grading.h"
#include "tests/windows/wine_desktop.h"
#include "ui/window/looks.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <map>
#include <optional>

using namespace physics;

namespace {

QString required(const char *variable)
{
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty())
        qFatal("%s is not set: run this test from scripts/windows", variable);
    return value;
}

// Lines "Name x y width height", as the program's --print-layout writes them.
std::map<QString, QRect> parseLayout(const QString &printed)
{
    std::map<QString, QRect> layout;
    for (const QString &line : printed.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.trimmed().split(QLatin1Char(' '));
        if (fields.size() == 5)
            layout[fields[0]] = QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt());
    }
    return layout;
}

QString nameOf(Control control) { return QString::fromStdString(controlName(control)); }

QString pupilWindowTitle() { return QString::fromUtf8(programTitle); }

QString teacherEntry() { return QString::fromUtf8(teacherEntryTitle); }

// The Start-menu entries' files, as the installers name them.
QStringList menuLinks()
{
    return {QString::fromUtf8(pupilMenuEntry) + QStringLiteral(".lnk"), QString::fromUtf8(lessonMenuEntry) + QStringLiteral(".lnk"),
            QString::fromUtf8(teacherMenuEntry) + QStringLiteral(".lnk")};
}

// The program's file and its setting's, as the build names them.
QString programFile() { return QLatin1String(programFileName) + QStringLiteral(".exe"); }
QString settingFile() { return QLatin1String(settingsName) + QStringLiteral(".ini"); }

// The colour that covers most of a region: a marker's back colour around its number.
QRgb commonestColour(const QImage &image, QRect region)
{
    std::map<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    return std::max_element(counts.begin(), counts.end(), [](auto &a, auto &b) { return a.second < b.second; })->first;
}

double meanDifference(const QImage &a, const QImage &b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32).scaled(left.size());
    double sum = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y), q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * left.width() * left.height());
}

// How sharp a region is drawn: the mean step in grey between neighbouring pixels, across and down.
// Letters and lines drawn at a scale keep their edges one pixel wide; the same drawn at 100 % and
// enlarged spread each edge over more pixels, with smaller steps.
double meanGradient(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y + 1 < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y), *below = grey.constScanLine(y + 1);
        for (int x = 0; x + 1 < grey.width(); ++x)
            sum += std::abs(line[x + 1] - line[x]) + std::abs(below[x] - line[x]);
    }
    return sum / (2.0 * (grey.width() - 1) * (grey.height() - 1));
}

QRect scaled(QRect rect, double scale)
{
    return QRectF(rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale).toAlignedRect();
}

// Each control's region of one shot against the same region of another, taken at `scale` times
// its size: the mean differences per channel, largest first, each reported from `reported` up.
std::vector<std::pair<double, QString>> regionDifferences(const std::map<QString, QRect> &layout, const QImage &shot,
                                                          double scale, const QImage &against, const QString &what,
                                                          double reported)
{
    std::vector<std::pair<double, QString>> differences;
    for (const auto &[name, rect] : layout)
        if (name != QStringLiteral("Form1"))
            differences.push_back({meanDifference(shot.copy(scaled(rect, scale)), against.copy(rect)), name});
    std::sort(differences.rbegin(), differences.rend());
    QString report = QStringLiteral("regions by mean difference per channel (0-255), ") + what + QLatin1Char(':');
    for (const auto &[difference, name] : differences)
        if (difference >= reported)
            report += QStringLiteral(" %1 %2;").arg(name).arg(difference, 0, 'f', 1);
    qInfo().noquote() << report;
    return differences;
}

// How a pupil answers: the right letter, a wrong one, or nothing at all (possible only at the
// first question, as a choice stays selected from one question to the next).
enum class Answer { Right, Wrong, None };

struct PupilRun {
    Level level;
    std::vector<Answer> answers;  // questions 1 to 10
    QString pupil;                // typed into the dialog before the test
};

// Typed on the keyboard: ASCII only, for xdotool types other letters by remapping a key for each,
// which Wine does not promise to follow. The dialog's rules take Latin letters as any others.
const QString typedClass = QStringLiteral("8 A");

// Runs xdotool on the desktop's X server; true when it succeeded.
bool xdotool(const WineDesktop &desktop, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(desktop.environment());
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

const QString dialogTitle = QStringLiteral("Кто проходит тест");

int scoreOf(const PupilRun &run)
{
    return int(std::count(run.answers.begin(), run.answers.end(), Answer::Right));
}

// A window's title as xdotool's extended regular expression matches it, letter for letter.
QString literalPattern(const QString &title)
{
    QString pattern;
    for (const QChar c : title) {
        if (QStringLiteral(".[]{}()\\*+?|^$").contains(c))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return pattern;
}

} // namespace

Q_DECLARE_METATYPE(PupilRun)

class WineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theWindowIsLaidOutAsOnLinux();
    void theWindowIsDrawnAtTheScreensScale_data();
    void theWindowIsDrawnAtTheScreensScale();
    void aWholeTestByMouse_data();
    void aWholeTestByMouse();
    void theJournalHoldsEachTestTaken();
    void theInstallerInstallsAndRemovesItselfSilently();
    void theMsiInstallsUpgradesAndRemovesItself();

private:
    QString portableProgram() const { return desktop_->windowsPath(portableFolder_) + u'\\' + programFile(); }
    static QString journalFolder() { return QStringLiteral("C:\\Школа\\Журнал 8 А"); }
    static QString installedFolder() { return QStringLiteral("/Program Files/") + QString::fromUtf8(installFolder); }
    // A Windows program run to its end: its exit status.
    int statusOf(const QString &program, const QStringList &arguments);
    // msiexec given a line as an administrator types it in cmd: its exit status.
    int msiexecAsTyped(const QString &line);
    // The settings file beside the installed program holds this folder, in UTF-8.
    void checkInstalledSetting(const QString &folder);
    // The versions the list of programs shows, one per entry.
    QStringList listedVersions();
    // Nothing of the program is left under Program Files nor in the Start menu.
    void checkNothingLeft();
    // The installed teacher's window opens on this folder.
    void checkTeacherWindowOn(const QString &folder);
    QImage linuxWindowShot();

    std::optional<WineDesktop> desktop_;
    QString portableFolder_;  // inside the prefix's drive C
    std::map<QString, QRect> layout_;
    QImage windowsShot_;  // the window as it opens, at 100 %
    std::vector<PupilRun> taken_;  // the whole tests, as their journal should hold them
    QString shots_;
};

void WineTest::initTestCase()
{
    const QString zip = required("WINDOWS_ZIP");
    required("WINDOWS_SETUP");
    required("WINDOWS_MSI");
    required("WINDOWS_MSI_NEXT");
    required("WINDOWS_SETUP_NEXT");
    required("NEXT_VERSION");
    shots_ = qEnvironmentVariable("WINE_TEST_SHOTS");
    desktop_.emplace();
    QVERIFY2(desktop_->start(), qPrintable(desktop_->failure()));

    // A school's shared folder, named as a teacher would name it.
    portableFolder_ = desktop_->driveC() + QStringLiteral("/Школа/Физика тест");
    QVERIFY(QDir().mkpath(portableFolder_));
    const QString unpacked = desktop_->driveC() + QStringLiteral("/unpacked");
    QVERIFY2(runQuietly(QStringLiteral("unzip"), {QStringLiteral("-q"), zip, QStringLiteral("-d"), unpacked}),
             "unzip failed");
    const QStringList top = QDir(unpacked).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(top.size(), 1);
    QVERIFY(QDir().rmdir(portableFolder_));
    QVERIFY(QDir().rename(unpacked + QLatin1Char('/') + top.first(), portableFolder_));

    // The portable folder holds the program, its libraries and two plugins, and nothing else.
    QStringList files;
    for (const QString &entry : QDir(portableFolder_).entryList(QDir::Files))
        files << entry;
    for (const QString &plugins : {QStringLiteral("platforms"), QStringLiteral("imageformats")})
        for (const QString &entry : QDir(portableFolder_ + QLatin1Char('/') + plugins).entryList(QDir::Files))
            files << plugins + QLatin1Char('/') + entry;
    files.sort();
    QCOMPARE(files, QStringList({QStringLiteral("Qt6Core.dll"), QStringLiteral("Qt6Gui.dll"), QStringLiteral("Qt6Network.dll"),
                                 QStringLiteral("Qt6Widgets.dll"), programFile(),
                                 QStringLiteral("imageformats/qjpeg.dll"), QStringLiteral("libgcc_s_seh-1.dll"),
                                 QStringLiteral("libstdc++-6.dll"), QStringLiteral("libwinpthread-1.dll"),
                                 QStringLiteral("platforms/qwindows.dll")}));

    // The school's setting, typed as on Windows: a folder with backslashes, Cyrillic letters and
    // spaces.
    QVERIFY(QDir().mkpath(desktop_->driveC() + QStringLiteral("/Школа/Журнал 8 А")));
    QFile setting(portableFolder_ + u'/' + settingFile());
    QVERIFY(setting.open(QIODevice::WriteOnly));
    setting.write(QStringLiteral("[journal]\r\nfolder=%1\r\n").arg(journalFolder()).toUtf8());
}

void WineTest::cleanupTestCase()
{
    desktop_.reset();
}

QImage WineTest::linuxWindowShot()
{
    // The Linux program on the same X server, for the screenshots side by side.
    QProcess linuxRun;
    linuxRun.setProcessEnvironment(desktop_->environment());
    linuxRun.start(QStringLiteral(LINUX_PROGRAM), {});
    const std::optional<ShownWindow> window = desktop_->waitForWindow(pupilWindowTitle());
    QImage shot;
    if (window)
        shot = desktop_->settledShot(window->area);
    linuxRun.kill();
    linuxRun.waitForFinished();
    return shot;
}

void WineTest::theWindowIsLaidOutAsOnLinux()
{
    QProcess linuxRun;
    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    linuxRun.setProcessEnvironment(offscreen);
    linuxRun.start(QStringLiteral(LINUX_PROGRAM), {QStringLiteral("--print-layout")});
    QVERIFY(linuxRun.waitForFinished(60000));
    const std::map<QString, QRect> expected = parseLayout(QString::fromUtf8(linuxRun.readAllStandardOutput()));
    QCOMPARE(int(expected.size()), 1 + controlCount);

    const QString printed = desktop_->runWindowsProgram(portableProgram(), {QStringLiteral("--print-layout")});
    layout_ = parseLayout(printed);
    QCOMPARE(int(layout_.size()), 1 + controlCount);
    for (const auto &[name, rect] : expected)
        QVERIFY2(layout_.count(name) && layout_.at(name) == rect,
                 qPrintable(name + QStringLiteral(" lies elsewhere on Windows: ") + printed));

    // On the screen, the window's client area is as large as the program says, and as on Linux.
    QProcess windowsRun;
    desktop_->startWindowsProgram(windowsRun, portableProgram());
    const std::optional<ShownWindow> window = desktop_->waitForWindow(pupilWindowTitle());
    QVERIFY2(window, "the Windows program showed no window");
    QCOMPARE(window->area.size(), expected.at(QStringLiteral("Form1")).size());
    const QImage windowsShot = desktop_->settledShot(window->area);
    windowsShot_ = windowsShot;
    desktop_->endWindowsPrograms();
    windowsRun.waitForFinished();

    const QImage linuxShot = linuxWindowShot();
    QVERIFY2(!linuxShot.isNull(), "the Linux program showed no window");
    // What differs between the two is the text's rendering; each control's region is reported,
    // and the whole window may differ only as much as antialiased letters do.
    regionDifferences(expected, windowsShot, 1.0, linuxShot, QStringLiteral("Windows against Linux"), 1.0);
    const double whole = meanDifference(windowsShot, linuxShot);
    qInfo("whole window: mean difference %.2f per channel", whole);
    QVERIFY2(whole < 8.0, "the Windows window does not look like the Linux one");
    if (!shots_.isEmpty()) {
        QImage sideBySide(windowsShot.width() * 2 + 8, windowsShot.height(), QImage::Format_RGB32);
        sideBySide.fill(Qt::white);
        QPainter painter(&sideBySide);
        painter.drawImage(0, 0, linuxShot);
        painter.drawImage(windowsShot.width() + 8, 0, windowsShot);
        painter.end();
        QDir().mkpath(shots_);
        sideBySide.save(shots_ + QStringLiteral("/linux-and-windows.png"));
    }
}

void WineTest::theWindowIsDrawnAtTheScreensScale_data()
{
    QTest::addColumn<int>("dotsPerInch");
    // Windows' 125 % and 150 %, which most classroom screens use.
    QTest::newRow("125 %") << 120;
    QTest::newRow("150 %") << 144;
}

void WineTest::theWindowIsDrawnAtTheScreensScale()
{
    QFETCH(int, dotsPerInch);
    QVERIFY2(!windowsShot_.isNull() && !layout_.empty(), "the window at 100 % was not seen");
    const double scale = dotsPerInch / 96.0;
    const QString desktopKey = QStringLiteral("HKCU\\Control Panel\\Desktop");
    const auto setDotsPerInch = [&](int value) {
        return statusOf(QStringLiteral("reg"), {QStringLiteral("add"), desktopKey, QStringLiteral("/v"), QStringLiteral("LogPixels"),
                                                QStringLiteral("/t"), QStringLiteral("REG_DWORD"), QStringLiteral("/d"),
                                                QString::number(value), QStringLiteral("/f")});
    };
    QCOMPARE(setDotsPerInch(dotsPerInch), 0);
    QProcess windowsRun;
    desktop_->startWindowsProgram(windowsRun, portableProgram());
    const std::optional<ShownWindow> window = desktop_->waitForWindow(pupilWindowTitle());
    QImage shot;
    if (window)
        shot = desktop_->settledShot(window->area);
    desktop_->endWindowsPrograms();
    windowsRun.waitForFinished();
    QCOMPARE(setDotsPerInch(96), 0);
    QVERIFY2(window, "the Windows program showed no window");
    if (!shots_.isEmpty()) {
        QDir().mkpath(shots_);
        shot.save(shots_ + QStringLiteral("/windows-%1-dpi.png").arg(dotsPerInch));
    }

    // The window is as large as the scale makes it: nothing of it cut off at the edge.
    const QSize expected = scaled(layout_.at(QStringLiteral("Form1")), scale).size();
    QVERIFY2(std::abs(window->area.width() - expected.width()) <= 1 && std::abs(window->area.height() - expected.height()) <= 1,
             qPrintable(QStringLiteral("%1 × %2 on the screen, %3 × %4 expected")
                            .arg(window->area.width()).arg(window->area.height()).arg(expected.width()).arg(expected.height())));

    // Each control lies where its place at 100 % lies at this scale: its region looks like the same
    // region at 100 %, enlarged.
    const auto differences =
        regionDifferences(layout_, shot, scale, windowsShot_, QStringLiteral("against 100 % enlarged"), 2.0);
    // Letters drawn at the scale differ from enlarged ones most in small print (the contact line),
    // and Windows may show the focused button's keyboard cue at one scale and not the other; a
    // control away from its place differs as much as its colours do from the window's back.
    QVERIFY2(differences.front().first < 48.0, "a control is not where the scale puts it");
    QVERIFY2(differences[differences.size() / 2].first < 12.0, "the controls are not where the scale puts them");

    // Its words and its picture are drawn at this scale, not enlarged from 100 %: sharper than
    // the 100 % window enlarged as smoothly as a scaled-up window is.
    for (const Control control : {levelFrame, titlePicture}) {
        const QRect rect = layout_.at(nameOf(control));
        const QRect here = scaled(rect, scale);
        const double drawn = meanGradient(shot.copy(here));
        const double enlarged = meanGradient(windowsShot_.copy(rect).scaled(here.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        qInfo("%s: mean gradient %.2f drawn at %d dpi, %.2f enlarged from 96 dpi", qPrintable(nameOf(control)), drawn,
              dotsPerInch, enlarged);
        QVERIFY2(drawn > enlarged * 1.05, qPrintable(nameOf(control) + QStringLiteral(" is drawn at 100 % and enlarged")));
    }
}

void WineTest::aWholeTestByMouse_data()
{
    QTest::addColumn<PupilRun>("run");
    using enum Answer;
    // Scores 7, 8 and 9: the marks 2, 4 and 5, with red markers among the green on every level.
    QTest::newRow("simple, first left unanswered")
        << PupilRun{Level::Simple, {None, Right, Right, Right, Wrong, Right, Right, Right, Wrong, Right},
                    QStringLiteral("Ivanova Maria")};
    QTest::newRow("medium") << PupilRun{Level::Medium, {Right, Right, Wrong, Right, Right, Right, Wrong, Right, Right, Right},
                                        QStringLiteral("Petrov Petr")};
    QTest::newRow("hard") << PupilRun{Level::Hard, {Right, Right, Right, Right, Right, Right, Right, Right, Right, Wrong},
                                      QStringLiteral("O'Neil Anna")};
}

void WineTest::aWholeTestByMouse()
{
    QFETCH(PupilRun, run);
    QVERIFY2(!layout_.empty(), "the layout test must run first");
    QProcess windowsRun;
    desktop_->startWindowsProgram(windowsRun, portableProgram());
    const std::optional<ShownWindow> window = desktop_->waitForWindow(pupilWindowTitle());
    QVERIFY2(window, "the Windows program showed no window");
    const QPoint origin = window->area.topLeft();
    const auto press = [&](Control control) {
        const QRect rect = layout_.at(nameOf(control)).translated(origin);
        QVERIFY2(desktop_->clickAndSettle(rect.center(), window->area),
                 qPrintable(QStringLiteral("nothing changed on a click of ") + nameOf(control)));
    };

    desktop_->settledShot(window->area);
    press(okButton);
    press(levelButton(run.level));
    // "начать" asks who takes the test, over the window; the focus starts in the class field,
    // empty in a program just started. The pupil types, Tab, types, Enter, as on Windows.
    press(stepButton);
    const std::optional<ShownWindow> dialog = desktop_->waitForWindow(dialogTitle);
    QVERIFY2(dialog, "\"начать\" did not ask who takes the test");
    // Without a window manager the keyboard goes where X puts it; Wine may pass it on to a window
    // of its own inside the dialog, so this does not wait to see it arrive.
    QVERIFY(xdotool(*desktop_, {QStringLiteral("windowfocus"), dialog->id}));
    QVERIFY(xdotool(*desktop_, {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), typedClass}));
    QVERIFY(xdotool(*desktop_, {QStringLiteral("key"), QStringLiteral("Tab")}));
    QVERIFY(xdotool(*desktop_, {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), run.pupil}));
    QVERIFY(xdotool(*desktop_, {QStringLiteral("key"), QStringLiteral("Return")}));
    QVERIFY2(QTest::qWaitFor([&] { return !xdotool(*desktop_, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                                  QStringLiteral("--name"), u'^' + dialogTitle + u'$'}); },
                             30000),
             "the dialog stayed open after Enter: its entries were refused or never typed");
    desktop_->settledShot(window->area);
    std::optional<char> selected;
    for (int number = 1; number <= questionsPerLevel; ++number) {
        const char right = question(run.level, number)->correct;
        const Answer answer = run.answers[number - 1];
        if (answer != Answer::None) {
            const char letter = answer == Answer::Right ? right : char('A' + (right - 'A' + 1) % 4);
            // A choice stays selected: clicking it again would change nothing on the screen.
            if (selected != letter)
                press(answerButton(letter));
            selected = letter;
        }
        press(stepButton);
    }

    const QImage finished = desktop_->settledShot(QRect(QPoint(0, 0), desktop_->screenSize()));
    for (int number = 1; number <= questionsPerLevel; ++number) {
        const QRect rect = layout_.at(nameOf(marker(number))).translated(origin);
        const Rgb expected = run.answers[number - 1] == Answer::Right ? CorrectColor : WrongColor;
        QCOMPARE(QColor(commonestColour(finished, rect.adjusted(2, 2, -2, -2))), toQColor(expected));
    }

    press(gradeButton);
    const QRect pictureRect = layout_.at(nameOf(titlePicture)).translated(origin);
    const QImage shown = desktop_->settledShot(QRect(QPoint(0, 0), desktop_->screenSize())).copy(pictureRect);
    // The mark on screen is the grade picture most like what is shown, and it is the one the
    // grade bands give for the score.
    int closest = 0;
    double least = 1e9;
    for (int mark = lowestMark; mark <= highestMark; ++mark) {
        const QImage picture(QStringLiteral(BAKED_PICTURES "/Image%1.jpg").arg(gradePicture(mark).number));
        QVERIFY(!picture.isNull());
        const double difference = meanDifference(shown, picture.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        if (difference < least) {
            least = difference;
            closest = mark;
        }
    }
    QCOMPARE(closest, markFor(run.level, scoreOf(run)));
    QVERIFY2(least < 12.0, qPrintable(QStringLiteral("the mark's picture looks unlike itself: %1").arg(least)));
    desktop_->endWindowsPrograms();
    windowsRun.waitForFinished();
    taken_.push_back(run);
}

void WineTest::theJournalHoldsEachTestTaken()
{
    QVERIFY2(!taken_.empty(), "the whole tests must run first");
    const QString printed = desktop_->runWindowsProgram(portableProgram(), {QStringLiteral("--journal"), journalFolder(), QStringLiteral("--csv")});
    const QStringList lines = printed.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + int(taken_.size()));
    for (const PupilRun &run : taken_) {
        const int score = scoreOf(run);
        QStringList row{QString::fromUtf8(levelCaption(run.level).data(), qsizetype(levelCaption(run.level).size())),
                        QString::number(score), QString::number(markFor(run.level, score))};
        for (const Answer answer : run.answers)
            row << (answer == Answer::Right ? QStringLiteral("+") : QStringLiteral("−"));
        const QString ending = QLatin1Char(';') + row.join(QLatin1Char(';'));
        // The row of this test names the pupil and the class typed in the dialog.
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                             [&](const QString &line) {
                                 const QStringList fields = line.split(QLatin1Char(';'));
                                 return line.endsWith(ending) && fields.contains(run.pupil) && fields.contains(typedClass);
                             }),
                 qPrintable(QStringLiteral("no row of ") + run.pupil + QStringLiteral(", ") + typedClass +
                            QStringLiteral(" ends with ") + ending + QStringLiteral(" in:\n") + printed));
    }
}

int WineTest::statusOf(const QString &program, const QStringList &arguments)
{
    QProcess process;
    desktop_->startWindowsProgram(process, program, arguments);
    process.waitForFinished(180000);
    // An uninstaller runs on from a copy of itself, and returns before it is done.
    desktop_->waitForWindowsPrograms();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

int WineTest::msiexecAsTyped(const QString &line)
{
    // msiexec takes a value with spaces as PROPERTY="value". Wine hands a program each argument
    // that holds a space or a quotation mark quoted, with its quotation marks escaped, and Wine 10's
    // msiexec then passes the quotation marks on into the property: so the line goes through cmd in
    // words without either, the quotation marks put back by cmd from a variable.
    QProcessEnvironment environment = desktop_->environment();
    environment.insert(QStringLiteral("QUOTE"), QStringLiteral("\""));
    QProcess cmd;
    cmd.setProcessEnvironment(environment);
    // Wine joins the words with one space each, as they stood in the line.
    QString words = line;
    words.replace(QLatin1Char('"'), QStringLiteral("%QUOTE%"));
    cmd.start(QStringLiteral("wine"), QStringList{QStringLiteral("cmd"), QStringLiteral("/c"), QStringLiteral("msiexec")} +
                                          words.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    cmd.waitForFinished(180000);
    desktop_->waitForWindowsPrograms();
    return cmd.exitStatus() == QProcess::NormalExit ? cmd.exitCode() : -1;
}

QStringList WineTest::listedVersions()
{
    const QString listed = desktop_->runWindowsProgram(QStringLiteral("reg"), {QStringLiteral("query"),
        QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"), QStringLiteral("/s")});
    QStringList versions;
    QRegularExpressionMatchIterator found = QRegularExpression(QStringLiteral("DisplayVersion\\s+REG_SZ\\s+(\\S+)\\s*$"),
                                                               QRegularExpression::MultilineOption).globalMatch(listed);
    while (found.hasNext())
        versions << found.next().captured(1);
    return versions;
}

void WineTest::checkInstalledSetting(const QString &folder)
{
    QFile setting(desktop_->driveC() + installedFolder() + u'/' + settingFile());
    QVERIFY2(setting.open(QIODevice::ReadOnly), "the installer wrote no setting beside the program");
    const QString text = QString::fromUtf8(setting.readAll());
    QVERIFY2(text.contains(QStringLiteral("\nfolder=") + folder + QLatin1Char('\n')), qPrintable(text));
}

void WineTest::checkNothingLeft()
{
    const QString installed = desktop_->driveC() + installedFolder();
    QVERIFY2(!QDir(installed).exists(),
             qPrintable(QStringLiteral("left behind: ") + QDir(installed).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(QLatin1Char(' '))));
    QDirIterator links(desktop_->driveC(), {QStringLiteral("*.lnk")}, QDir::Files, QDirIterator::Subdirectories);
    while (links.hasNext()) {
        const QString link = links.next();
        QVERIFY2(!menuLinks().contains(QFileInfo(link).fileName()),
                 qPrintable(QStringLiteral("left behind: the Start-menu entry ") + link));
    }
}

void WineTest::checkTeacherWindowOn(const QString &folder)
{
    QProcess teacher;
    desktop_->startWindowsProgram(teacher, desktop_->windowsPath(desktop_->driveC() + installedFolder()) + u'\\' + programFile(),
                                  {QStringLiteral("--teacher")});
    QVERIFY2(desktop_->waitForWindow(literalPattern(teacherEntry() + QStringLiteral(" — ") + folder)),
             qPrintable(QStringLiteral("the teacher's window did not open on ") + folder));
    desktop_->endWindowsPrograms();
    teacher.waitForFinished();
}

void WineTest::theInstallerInstallsAndRemovesItselfSilently()
{
    const QString installed = desktop_->driveC() + installedFolder();
    QVERIFY(!QDir(installed).exists());
    // The class folder given at install, Cyrillic letters and spaces included.
    QCOMPARE(statusOf(required("WINDOWS_SETUP"), {QStringLiteral("/S"), QStringLiteral("/JOURNAL=") + journalFolder()}), 0);
    QVERIFY2(QFile::exists(installed + u'/' + programFile()), "nothing was installed");
    QVERIFY2(QFile::exists(installed + QStringLiteral("/uninstall.exe")), "no uninstaller was installed");
    checkInstalledSetting(journalFolder());
    const QString startMenu = desktop_->driveC() + QStringLiteral("/ProgramData/Microsoft/Windows/Start Menu/Programs");
    // The installer names the folder and the Start-menu entries as the windows are titled.
    for (const QString &entry : menuLinks())
        QVERIFY2(QFile::exists(startMenu + u'/' + entry), qPrintable(QStringLiteral("no Start-menu entry ") + entry));
    // The MSI will not install over the setup, which keeps its own list of files.
    QVERIFY(statusOf(QStringLiteral("msiexec"), {QStringLiteral("/i"), required("WINDOWS_MSI"), QStringLiteral("/qn")}) != 0);
    QVERIFY2(QFile::exists(installed + QStringLiteral("/uninstall.exe")), "the MSI changed the setup's folder");

    QProcess program;
    desktop_->startWindowsProgram(program, desktop_->windowsPath(installed) + u'\\' + programFile());
    QVERIFY2(desktop_->waitForWindow(pupilWindowTitle()), "the installed program showed no window");
    // A running program is not half replaced: the setup says to close it, and installs nothing.
    QVERIFY(statusOf(required("WINDOWS_SETUP"), {QStringLiteral("/S")}) != 0);
    desktop_->endWindowsPrograms();
    program.waitForFinished();

    // Wine's shell does not start a link whose target's folder has Cyrillic letters ("File not
    // found"), so the test reads what the link holds (its strings are UTF-16) and starts that.
    QFile link(startMenu + u'/' + menuLinks().last());
    QVERIFY(link.open(QIODevice::ReadOnly));
    const QByteArray bytes = link.readAll();
    // A string of the link may begin at an odd byte.
    const auto utf16From = [&bytes](qsizetype offset) {
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.mid(offset).constData()), (bytes.size() - offset) / 2);
    };
    QVERIFY2(utf16From(0).contains(QStringLiteral("--teacher")) || utf16From(1).contains(QStringLiteral("--teacher")),
             "the teacher's entry does not ask for the teacher's window");
    // The teacher's entry opens the window of the class folder the installer was given, where the
    // whole tests above left their results.
    checkTeacherWindowOn(journalFolder());

    // What an administrator sets by Group Policy wins over the file beside the program.
    const QString policyKey = QStringLiteral("HKLM\\") + QLatin1String(physics::policyKey);
    const QString byPolicy = QStringLiteral("\\\\server\\Журнал 8 Б");
    QCOMPARE(statusOf(QStringLiteral("reg"), {QStringLiteral("add"), policyKey, QStringLiteral("/v"), QStringLiteral("folder"),
                                              QStringLiteral("/t"), QStringLiteral("REG_SZ"), QStringLiteral("/d"), byPolicy, QStringLiteral("/f")}),
             0);
    checkTeacherWindowOn(byPolicy);
    QCOMPARE(statusOf(QStringLiteral("reg"), {QStringLiteral("delete"), policyKey, QStringLiteral("/f")}), 0);

    // The next release, a third number higher, installs over this one: the older uninstaller is run,
    // told it is an upgrade, so the installer's setting stays, and the list of programs names the
    // newer version.
    QCOMPARE(statusOf(required("WINDOWS_SETUP_NEXT"), {QStringLiteral("/S")}), 0);
    checkInstalledSetting(journalFolder());
    QCOMPARE(listedVersions().count(required("NEXT_VERSION")), 1);
    QCOMPARE(listedVersions().count(QString::fromUtf8(programVersion)), 0);

    QCOMPARE(statusOf(desktop_->windowsPath(installed) + QStringLiteral("\\uninstall.exe"), {QStringLiteral("/S")}), 0);
    // The setting the installer wrote goes with it.
    checkNothingLeft();
}

void WineTest::theMsiInstallsUpgradesAndRemovesItself()
{
    const QString installed = desktop_->driveC() + installedFolder();
    // The packages where Wine's drive Z (the root of this machine) finds them.
    const auto onDriveZ = [](QString path) { return QStringLiteral("Z:") + path.replace(QLatin1Char('/'), QLatin1Char('\\')); };
    const QString msi = required("WINDOWS_MSI");
    const QString next = required("WINDOWS_MSI_NEXT");
    const QString folder = QStringLiteral("C:\\Школа\\Журнал 8 В");
    QCOMPARE(msiexecAsTyped(QStringLiteral("/i \"%1\" /qn JOURNAL=\"%2\"").arg(onDriveZ(msi), folder)), 0);
    QVERIFY2(QFile::exists(installed + u'/' + programFile()), "the MSI installed nothing");
    checkInstalledSetting(folder);
    // Wine puts an MSI's Start-menu entries in the installing user's menu, not the machine's.
    QStringList entries;
    QDirIterator links(desktop_->driveC(), {QStringLiteral("*.lnk")}, QDir::Files, QDirIterator::Subdirectories);
    while (links.hasNext())
        entries << QFileInfo(links.next()).fileName();
    for (const QString &entry : menuLinks())
        QVERIFY2(entries.contains(entry), qPrintable(entry + QStringLiteral(" is not among ") + entries.join(QLatin1Char(' '))));
    // The setup will not install over the MSI.
    QVERIFY(statusOf(required("WINDOWS_SETUP"), {QStringLiteral("/S")}) != 0);
    QVERIFY2(!QFile::exists(installed + QStringLiteral("/uninstall.exe")), "the setup installed over the MSI");
    checkTeacherWindowOn(folder);

    // A newer version replaces the older; the same version installed again stays one. Windows
    // tells the older version's removal that it is an upgrade (UPGRADINGPRODUCTCODE), which keeps
    // the installer's setting; Wine does not, and removes it, so here the upgrade is given the
    // folder again, as an administrator who deploys a new version with its setting does.
    const QString nextFolder = QStringLiteral("C:\\Школа\\Журнал 9 В");
    QCOMPARE(msiexecAsTyped(QStringLiteral("/i \"%1\" /qn JOURNAL=\"%2\"").arg(onDriveZ(next), nextFolder)), 0);
    QCOMPARE(statusOf(QStringLiteral("msiexec"), {QStringLiteral("/i"), next, QStringLiteral("/qn")}), 0);
    checkInstalledSetting(nextFolder);
    // One entry in the list of programs, the newer one's; the MSI lists the three numbers it was given.
    QCOMPARE(listedVersions().count(required("NEXT_VERSION")), 1);
    QCOMPARE(listedVersions().count(QString::fromUtf8(installerVersion)), 0);

    QCOMPARE(statusOf(QStringLiteral("msiexec"), {QStringLiteral("/x"), next, QStringLiteral("/qn")}), 0);
    checkNothingLeft();
}

QTEST_GUILESS_MAIN(WineTest)
#include "wine_test.moc"
