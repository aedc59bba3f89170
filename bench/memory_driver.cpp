// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole processes, built twice: memory_form1 starts the program's window and takes whole tests in
// it, the three levels in turn, with a pupil's idle time between presses; memory_floor shows the
// floor window (bench/floor_window.h). Both set up the application as app/main.cpp does, run on
// the platform that QT_QPA_PLATFORM names (offscreen when it is unset; on Windows, Qt's own) and
// print, at the end:
//
//   first_frame_ms=<from the start of main to the first painted frame>
//   launch_ms=<from LAUNCH_NS to the first painted frame>  (when LAUNCH_NS is set)
//   peak_kib=<the peak resident memory at the end (VmHWM; on Windows the peak working set)>
//   and, for memory_form1, peak_kib_after_test_<N>=<the same after test N>
//   qt=<the version of the Qt it runs on>
//
// LAUNCH_NS is the wall clock in nanoseconds since the epoch, set by the caller just before it
// starts the process (`LAUNCH_NS=$(date +%s%N) memory_form1`), so that loading the libraries counts.
//
//   memory_form1 [--stages] [TESTS]     (default: 3 tests)
//   memory_floor [--stages]
//
// --stages also prints the time since main, the resident memory and its peak after each stage, on standard error; BENCH_SMAPS=FILE in
// the environment has the driver copy /proc/self/smaps to FILE at the end, to see which mappings
// the memory is in.

#include "bench/first_frame.h"
#include "bench/peak_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#ifdef DRIVE_FORM1
#include "bench/pupil.h"
#include "engine/controls.h"
#include "ui/form1.h"
#else
#include "bench/floor_window.h"
#endif

namespace {

bool printStages = false;
QElapsedTimer sinceMain;

void stage(const char *name)
{
    if (!printStages)
        return;
    const bench::Resident kib = bench::resident();
    std::fprintf(stderr, "%-28s %8.3f ms  resident %6ld KiB  peak %6ld KiB\n", name, sinceMain.nsecsElapsed() / 1e6,
                 kib.now, kib.peak);
}

// Milliseconds since the caller's LAUNCH_NS, or a negative number when it is not set.
double msSinceLaunch()
{
    const char *launch = std::getenv("LAUNCH_NS");
    if (!launch)
        return -1;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return double(now.count() - std::strtoll(launch, nullptr, 10)) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    sinceMain.start();
    int tests = 3;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--stages") == 0)
            printStages = true;
        else
            tests = std::atoi(argv[i]);
    }
    stage("main");
    // The Windows folder carries the Windows platform alone, and Wine hands no QT_ variable on.
#ifndef Q_OS_WIN
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    stage("application");

#ifdef DRIVE_FORM1
    auto window = std::make_unique<physics::Form1>();
#else
    (void)tests;
    auto window = std::make_unique<bench::FloorWindow>();
#endif
    stage("window constructed");
    bench::showFirstFrame(*window);
    const qint64 firstFrame = sinceMain.nsecsElapsed();
    const double launched = msSinceLaunch();
    QCoreApplication::sendPostedEvents();
    stage("first frame");

#ifdef DRIVE_FORM1
    std::string afterTests;
    for (int test = 0; test < tests; ++test) {
        const physics::Level level = physics::allLevels[static_cast<std::size_t>(test % 3)];
        for (const bench::Press &press : bench::wholeTest(level)) {
            bench::click(*window, press.control);
            bench::idle(*window);
            stage(bench::pressName(press.kind).data());
        }
        // "Ok" after the grade, back to the level choice for the next test.
        bench::click(*window, physics::okButton);
        bench::idle(*window);
        afterTests += " peak_kib_after_test_" + std::to_string(test + 1) + "=" + std::to_string(bench::peakResidentKib());
    }
#endif
    // Read before the copy below, whose buffer would count in the peak.
    const long peak = bench::peakResidentKib();
    if (const char *copy = std::getenv("BENCH_SMAPS")) {
        QFile smaps(QStringLiteral("/proc/self/smaps"));
        QFile out(QString::fromLocal8Bit(copy));
        if (smaps.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
            out.write(smaps.readAll());
    }
    std::printf("peak_kib=%ld first_frame_ms=%.3f launch_ms=%.3f qt=%s", peak, firstFrame / 1e6, launched, qVersion());
#ifdef DRIVE_FORM1
    std::printf("%s", afterTests.c_str());
#endif
    std::printf("\n");
    return 0;
}
