// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/windows/wine_desktop.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {

// Sets up a private X display and a Wine prefix, then drives Windows programs on them through
// command-line tools and reads the result back as text or pixels. start() must succeed first: it
// builds environment_, which carries the display and the prefix to the Wine, xdotool and import
// processes the other methods launch. Those calls block, except startWindowsProgram(), so a test
// starts a program, finds its window with waitForWindow(), and clicks and captures in screen
// coordinates. The destructor ends Wine before the X server it draws on.
constexpr int pollMilliseconds = 100;
constexpr int windowDeadline = 60000;  // the first start of a prefix is slow
// Also the limit for each command run through output(), so a program given to runWindowsProgram()
// has 20 seconds.
constexpr int settleDeadline = 20000;

// Reports no failure: a program that cannot start gives an empty string, and one that overruns the
// deadline gives what it printed so far and is killed when process goes out of scope.
QString output(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(settleDeadline);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

bool runQuietly(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The exit code means something only after a normal exit, so a timeout, a failed start and a
    // crash are ruled out first.
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

WineDesktop::WineDesktop() = default;

WineDesktop::~WineDesktop()
{
    // WINEPREFIX is set only once start() has a display and a folder. Without this check,
    // wineserver -k would act on the user's default prefix.
    if (environment_.contains(QStringLiteral("WINEPREFIX"))) {
        QProcess wineserver;
        wineserver.setProcessEnvironment(environment_);
        wineserver.start(QStringLiteral("wineserver"), {QStringLiteral("-k")});
        wineserver.waitForFinished();
        // -k only asks for the end; -w waits for it, so that nothing still writes into the prefix
        // when prefix_ deletes the folder after this body.
        wineserver.start(QStringLiteral("wineserver"), {QStringLiteral("-w")});
        wineserver.waitForFinished();
    }
    xServer_.terminate();
    xServer_.waitForFinished();
}

bool WineDesktop::start()
{
    // The server picks a free display and says which.
    xServer_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                            QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                            QStringLiteral("tcp")});
    QDeadlineTimer deadline(windowDeadline);
    QString display;
    // The number may arrive in pieces, so only the newline shows it is whole: "9" could still
    // become "99".
    while (!deadline.hasExpired() && !display.endsWith(QLatin1Char('\n'))) {
        xServer_.waitForReadyRead(pollMilliseconds);
        display += QString::fromLatin1(xServer_.readAllStandardOutput());
    }
    if (!display.endsWith(QLatin1Char('\n'))) {
        failure_ = QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(xServer_.readAllStandardError());
        return false;
    }
    if (!prefix_.isValid()) {
        failure_ = QStringLiteral("no temporary folder for the Wine prefix");
        return false;
    }
    environment_ = QProcessEnvironment::systemEnvironment();
    // "99\n" becomes ":99".
    environment_.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + display.trimmed());
    environment_.insert(QStringLiteral("WINEPREFIX"), prefix_.path());
    // Wine is loud on its error output, and a pipe nobody reads would stall the program.
    environment_.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // No .NET or web engine to install into the prefix: the program needs neither.
    environment_.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    // An inherited value such as "offscreen" would keep Qt programs started here from showing a
    // window on the X server.
    environment_.remove(QStringLiteral("QT_QPA_PLATFORM"));

    QProcess boot;
    boot.setProcessEnvironment(environment_);
    boot.start(QStringLiteral("wineboot"), {QStringLiteral("-i")});
    if (!boot.waitForFinished(300000) || boot.exitCode() != 0) {
        failure_ = QStringLiteral("wineboot -i failed: ") + QString::fromLocal8Bit(boot.readAllStandardError());
        return false;
    }
    waitForWindowsPrograms();
    return true;
}

QString WineDesktop::driveC() const
{
    return prefix_.path() + QStringLiteral("/drive_c");
}

QString WineDesktop::windowsPath(const QString &underDriveC) const
{
    // The path must begin with driveC(), which is cut off by length and not compared: driveC() +
    // "/Школа/a.exe" gives "C:\Школа\a.exe".
    QString path = underDriveC.mid(driveC().size());
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QStringLiteral("C:") + path;
}

// Returns without waiting; the caller keeps process alive for as long as the program should run.
void WineDesktop::startWindowsProgram(QProcess &process, const QString &program, const QStringList &arguments) const
{
    process.setProcessEnvironment(environment_);
    process.start(QStringLiteral("wine"), QStringList{program} + arguments);
}

QString WineDesktop::runWindowsProgram(const QString &program, const QStringList &arguments) const
{
    return output(QStringLiteral("wine"), QStringList{program} + arguments, environment_);
}

void WineDesktop::endWindowsPrograms() const
{
    output(QStringLiteral("wineserver"), {QStringLiteral("-k")}, environment_);
    waitForWindowsPrograms();
}

// wineserver -w returns when the prefix's server has ended. After two minutes only the wait is
// given up; the programs are left running.
void WineDesktop::waitForWindowsPrograms() const
{
    QProcess wait;
    wait.setProcessEnvironment(environment_);
    wait.start(QStringLiteral("wineserver"), {QStringLiteral("-w")});
    wait.waitForFinished(120000);
}

// The title is used as a regular expression, anchored at both ends, so a caller must escape
// characters such as "(" or "\".
std::optional<ShownWindow> WineDesktop::waitForWindow(const QString &title) const
{
    QDeadlineTimer deadline(windowDeadline);
    while (!deadline.hasExpired()) {
        const QStringList ids = output(QStringLiteral("xdotool"),
                                       {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                        QLatin1Char('^') + title + QLatin1Char('$')},
                                       environment_)
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // No match or several matches mean another round, so an ambiguous title ends in nullopt at
        // the deadline.
        if (ids.size() == 1) {
            // Lines X=…, Y=…, WIDTH=…, HEIGHT=…
            int values[4] = {-1, -1, -1, -1};
            const QString shell = output(QStringLiteral("xdotool"),
                                         {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), ids.first()},
                                         environment_);
            for (const QString &line : shell.split(QLatin1Char('\n'))) {
                const QStringList pair = line.split(QLatin1Char('='));
                const int index = QStringList{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("WIDTH"),
                                              QStringLiteral("HEIGHT")}
                                      .indexOf(pair.first());
                // "WIDTH=640" stores 640 in values[2]; other keys have index -1 and are skipped.
                if (index >= 0 && pair.size() == 2)
                    values[index] = pair[1].toInt();
            }
            // A window that closed between the two commands leaves -1 here, and the search goes
            // on.
            if (values[2] > 0 && values[3] > 0)
                return ShownWindow{ids.first(), QRect(values[0], values[1], values[2], values[3])};
        }
        QThread::msleep(pollMilliseconds);
    }
    return std::nullopt;
}

// A region 640 by 480 at (10, 20) is cropped as "640x480+10+20". A failed capture gives a null
// image.
QImage WineDesktop::shot(QRect region) const
{
    QProcess import;
    import.setProcessEnvironment(environment_);
    import.start(QStringLiteral("import"), {QStringLiteral("-silent"), QStringLiteral("-window"), QStringLiteral("root"),
                                            QStringLiteral("-crop"),
                                            QStringLiteral("%1x%2+%3+%4")
                                                .arg(region.width())
                                                .arg(region.height())
                                                .arg(region.x())
                                                .arg(region.y()),
                                            QStringLiteral("png:-")});
    import.waitForFinished(settleDeadline);
    return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

// Settled means two successive shots, at least 100 ms apart, are equal. At the deadline the latest
// shot is returned even if the region is still changing.
QImage WineDesktop::settledShot(QRect region) const
{
    QImage last = shot(region);
    QDeadlineTimer deadline(settleDeadline);
    while (!deadline.hasExpired()) {
        QThread::msleep(pollMilliseconds);
        QImage next = shot(region);
        if (next == last)
            return next;
        last = next;
    }
    return last;
}

bool WineDesktop::clickAndSettle(QPoint at, QRect region) const
{
    // The shot to compare with must itself be settled, or the end of an earlier redraw would pass
    // for the click's effect.
    const QImage before = settledShot(region);
    output(QStringLiteral("xdotool"),
           {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y()),
            QStringLiteral("click"), QStringLiteral("1")},
           environment_);
    QDeadlineTimer deadline(settleDeadline);
    while (!deadline.hasExpired()) {
        if (shot(region) != before) {
            // Called for its wait alone, so that the next click or shot does not meet a half-drawn
            // region.
            settledShot(region);
            return true;
        }
        QThread::msleep(pollMilliseconds);
    }
    return false;
}
