// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// A window on the screen, by its X id, and its client area in screen pixels.
struct ShownWindow {
    QString id;
    QRect area;
};

// Runs a program to its end with its output thrown away; true when it succeeded.
bool runQuietly(const QString &program, const QStringList &arguments);

// A desktop for Windows programs: a private X server and a Wine prefix of its own, both gone with
// it. With no window manager, a window on this X server is the program's client area alone.
// Every wait polls the screen until what it waits for is there or a deadline passes.
class WineDesktop {
public:
    WineDesktop();
    ~WineDesktop();
    WineDesktop(const WineDesktop &) = delete;
    WineDesktop &operator=(const WineDesktop &) = delete;

    // Starts the X server and makes the prefix; false, with failure() saying why, if either fails.
    bool start();
    QString failure() const { return failure_; }

    QProcessEnvironment environment() const { return environment_; }
    QString driveC() const;
    // The Windows path of a file under driveC().
    QString windowsPath(const QString &underDriveC) const;
    QSize screenSize() const { return {1280, 1024}; }

    void startWindowsProgram(QProcess &process, const QString &program, const QStringList &arguments = {}) const;
    // Runs a Windows program to its end and returns what it printed.
    QString runWindowsProgram(const QString &program, const QStringList &arguments) const;
    // Ends every program of the prefix, or waits for them to end by themselves.
    void endWindowsPrograms() const;
    void waitForWindowsPrograms() const;

    std::optional<ShownWindow> waitForWindow(const QString &title) const;
    // The screen's region once it has stopped changing.
    QImage settledShot(QRect region) const;
    // Clicks at a point and waits until the region has changed and settled; false if it never
    // changed.
    bool clickAndSettle(QPoint at, QRect region) const;

private:
    QImage shot(QRect region) const;

    QTemporaryDir prefix_;
    QProcess xServer_;
    QProcessEnvironment environment_;
    QString failure_;
};
