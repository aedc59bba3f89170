// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the real window against a bare Qt window of the same size, on the offscreen platform:
// start to first frame, one press of each button with the repaint that follows, and whole tests.
// Every timed sample is kept, and the medians, worsts and the start ratio are printed at the end.
//
//   window_bench [--benchmark_filter=REGEX] [Google Benchmark flags]

#include "bench/floor_window.h"
#include "bench/pupil.h"

#include "engine/controls.h"
#include "journal/journal.h"
#include "pupil/pupil_answer.h"
#include "ui/form1.h"
#include "ui/window/control_table.h"

#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace physics;

namespace {

// Fixed counts rather than Google Benchmark's time-based ones: each press needs a fresh window
// brought to the state just before it, and the first decode of a picture happens only once per
// window, so a sample is one press on one fresh window.
constexpr int startRounds = 200;
constexpr int pressRounds = 60;
constexpr int testRounds = 30;

using Clock = std::chrono::steady_clock;

// The timed part of a sample. It is also the only part that callgrind collects when run with
// --collect-atstart=no, so that a profile shows where the timed time goes and nothing of the
// setting up around it. The thread's processor time is kept beside the wall clock: on a busy
// machine the wall clock also counts the time spent waiting for a core.
class Timed {
public:
    Timed()
    {
        CALLGRIND_TOGGLE_COLLECT;
        cpuFrom_ = threadCpuSeconds();
        from_ = Clock::now();
    }
    double stop()
    {
        const auto to = Clock::now();
        cpu_ = threadCpuSeconds() - cpuFrom_;
        CALLGRIND_TOGGLE_COLLECT;
        return std::chrono::duration<double>(to - from_).count();
    }
    double cpu() const { return cpu_; }

private:
    static double threadCpuSeconds()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    }

    Clock::time_point from_;
    double cpuFrom_ = 0, cpu_ = 0;
};

std::map<std::string, std::vector<double>> &samples()
{
    static std::map<std::string, std::vector<double>> kept;
    return kept;
}

struct Summary {
    double first = 0, median = 0, worst = 0;
    std::size_t count = 0;
};

Summary summarise(const std::vector<double> &values)
{
    if (values.empty())
        return {};
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    return {values.front(), median, sorted.back(), n};
}

void record(benchmark::State &state, const std::string &name, const Timed &timed, double elapsed)
{
    samples()[name].push_back(elapsed);
    samples()["cpu:" + name].push_back(timed.cpu());
    state.SetIterationTime(elapsed);
}

// Also closes the benchmark's part of a callgrind profile, one file per benchmark.
void reportMedianAndWorst(benchmark::State &state, const std::string &name)
{
    const Summary s = summarise(samples()[name]);
    state.counters["median_ms"] = s.median * 1e3;
    state.counters["worst_ms"] = s.worst * 1e3;
    CALLGRIND_DUMP_STATS_AT(name.c_str());
}

// Form1 fixes its own size; fixing it again costs both windows the same.
template <typename Window>
double timeStart(const std::string &name)
{
    Timed timed;
    auto window = std::make_unique<Window>();
    window->setFixedSize(clientWidth, clientHeight);
    bench::showFirstFrame(*window);
    const double elapsed = timed.stop();
    samples()[name].push_back(elapsed);
    samples()["cpu:" + name].push_back(timed.cpu());
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return elapsed;
}

// The windows in turn, their order turned every round, so that a change of load on the machine
// falls on all alike: the floor (text and one decoded picture), Form1, and the bare window as a
// second reference.
void startSideBySide(benchmark::State &state)
{
    using Start = double (*)(const std::string &);
    const std::pair<Start, const char *> windows[] = {{timeStart<bench::FloorWindow>, "start/floor"},
                                                     {timeStart<Form1>, "start/form1"},
                                                     {timeStart<QWidget>, "start/bare"}};
    int round = 0;
    for (auto _ : state) {
        double form = 0;
        for (int i = 0; i < 3; ++i) {
            const auto &[start, name] = windows[(round + i) % 3];
            const double elapsed = start(name);
            if (start == windows[1].first)
                form = elapsed;
        }
        ++round;
        state.SetIterationTime(form);
    }
    const double floor = summarise(samples()["start/floor"]).median;
    const double form = summarise(samples()["start/form1"]).median;
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["form1_ms"] = form * 1e3;
    state.counters["ratio"] = form / floor;
    CALLGRIND_DUMP_STATS_AT("start/side_by_side");
}

std::string levelName(Level level)
{
    static const char *const names[] = {"simple", "medium", "hard"};
    return names[static_cast<int>(level)];
}

std::unique_ptr<Form1> freshWindow()
{
    auto window = std::make_unique<Form1>();
    bench::showFirstFrame(*window);
    return window;
}

// Takes the window through the first COUNT of PRESSES, each followed by the idle time a pupil
// leaves it, then times one click on PRESSED and records it under NAME and the level. With the
// journal on, the press that starts the test asks who takes it, and a pupil answers it.
void timeClickAfter(benchmark::State &state, const std::string &name, Level level, Form1 &window,
                    const std::vector<bench::Press> &presses, std::size_t count, Control pressed)
{
    for (std::size_t i = 0; i < count; ++i) {
        pressAsPupil(window, presses[i].control, QStringLiteral("8 А"), QStringLiteral("Иванова Мария"));
        bench::settle();
        bench::idle(window);
    }
    Timed timed;
    bench::click(window, pressed);
    const double elapsed = timed.stop();
    record(state, name, timed, elapsed);
    samples()[name + "/" + levelName(level)].push_back(elapsed);
}

// One press of one kind per fresh window; the level and, for a kind pressed more than once in a
// test, which of its presses cycle over the rounds, so every picture is decoded in some sample.
void onePress(benchmark::State &state, bench::PressKind kind)
{
    const std::string name = "press/" + std::string(bench::pressName(kind));
    int round = 0;
    for (auto _ : state) {
        const Level level = allLevels[static_cast<std::size_t>(round % 3)];
        const std::vector<bench::Press> presses = bench::wholeTest(level);
        std::vector<std::size_t> ofKind;
        for (std::size_t i = 0; i < presses.size(); ++i)
            if (presses[i].kind == kind)
                ofKind.push_back(i);
        const std::size_t target = ofKind[static_cast<std::size_t>(round / 3) % ofKind.size()];
        ++round;

        timeClickAfter(state, name, level, *freshWindow(), presses, target, presses[target].control);
    }
    reportMedianAndWorst(state, name);
}

// "Ok" again after the grade, to begin another test: the title comes back into view.
void okAfterGrade(benchmark::State &state)
{
    const std::string name = "press/ok_after_grade";
    int round = 0;
    for (auto _ : state) {
        const Level level = allLevels[static_cast<std::size_t>(round++ % 3)];
        const std::vector<bench::Press> presses = bench::wholeTest(level);
        timeClickAfter(state, name, level, *freshWindow(), presses, presses.size(), okButton);
    }
    reportMedianAndWorst(state, name);
}

// The grade press with the teacher's journal on: the result is handed to the journal's own thread,
// so the press should cost what it costs without the journal.
void gradeWithJournal(benchmark::State &state)
{
    const std::string name = "press/grade_with_journal";
    const QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("class"));
    QDir().mkpath(folder);
    Journal journal({folder, root.filePath(QStringLiteral("queue"))},
                    {QStringLiteral("bench"), QStringLiteral("pc-01"), QStringLiteral("pupil")},
                    [](const QString &what) { std::fprintf(stderr, "%s\n", qUtf8Printable(what)); });
    int round = 0;
    for (auto _ : state) {
        const Level level = allLevels[static_cast<std::size_t>(round++ % 3)];
        const std::vector<bench::Press> presses = bench::wholeTest(level);
        auto window = freshWindow();
        window->handResultsTo([&journal](TestResult result) { journal.keep(std::move(result)); });
        std::size_t grade = 0;
        while (presses[grade].kind != bench::PressKind::Grade)
            ++grade;
        timeClickAfter(state, name, level, *window, presses, grade, presses[grade].control);
    }
    reportMedianAndWorst(state, name);
}

void wholeTest(benchmark::State &state, Level level)
{
    const std::string name = "whole_test/" + levelName(level);
    const std::vector<bench::Press> presses = bench::wholeTest(level);
    for (auto _ : state) {
        auto window = freshWindow();
        Timed timed;
        for (const bench::Press &press : presses) {
            bench::click(*window, press.control);
            bench::idle(*window);
        }
        const double elapsed = timed.stop();
        record(state, name, timed, elapsed);
    }
    reportMedianAndWorst(state, name);
}

double medianOf(const std::string &name)
{
    const auto found = samples().find(name);
    return found == samples().end() ? 0 : summarise(found->second).median;
}

void printSummary()
{
    std::printf("\nSummary, milliseconds of wall clock: first sample in the process, median, worst,"
                " samples; then the median of the thread's processor time; for presses also the"
                " median on each level\n");
    const auto row = [](const char *label, const std::string &name, bool byLevel) {
        const auto found = samples().find(name);
        if (found == samples().end())
            return;
        const Summary s = summarise(found->second);
        std::printf("  %-30s %8.3f %8.3f %8.3f %5zu   cpu %.3f", label, s.first * 1e3, s.median * 1e3,
                    s.worst * 1e3, s.count, medianOf("cpu:" + name) * 1e3);
        if (byLevel)
            for (Level level : allLevels)
                std::printf("   %s %.3f", levelName(level).c_str(), medianOf(name + "/" + levelName(level)) * 1e3);
        std::printf("\n");
    };
    row("start, floor (text, picture)", "start/floor", false);
    row("start, Form1", "start/form1", false);
    row("start, bare QWidget 800x539", "start/bare", false);
    if (samples().count("start/floor") && samples().count("start/form1"))
        std::printf("  start ratio, Form1 / floor (medians): %.2f wall, %.2f cpu\n",
                    medianOf("start/form1") / medianOf("start/floor"),
                    medianOf("cpu:start/form1") / medianOf("cpu:start/floor"));
    const char *const pressLabels[] = {"press Ok",           "press level",           "press start (Q1)",
                                       "press answer",       "press next (Q2-10)",    "press finish (end)",
                                       "press grade"};
    for (bench::PressKind kind : bench::allPressKinds)
        row(pressLabels[static_cast<int>(kind)], "press/" + std::string(bench::pressName(kind)), true);
    row("press grade, journal on", "press/grade_with_journal", true);
    row("press Ok after the grade", "press/ok_after_grade", true);
    for (Level level : allLevels)
        row(("whole test, " + levelName(level) + " (24 presses, idle between)").c_str(), "whole_test/" + levelName(level),
            false);
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // As app/main.cpp sets it up.
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    benchmark::RegisterBenchmark("start/side_by_side", startSideBySide)
        ->Iterations(startRounds)->UseManualTime()->Unit(benchmark::kMillisecond);
    for (bench::PressKind kind : bench::allPressKinds)
        benchmark::RegisterBenchmark(("press/" + std::string(bench::pressName(kind))).c_str(), onePress, kind)
            ->Iterations(pressRounds)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("press/ok_after_grade", okAfterGrade)
        ->Iterations(pressRounds)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("press/grade_with_journal", gradeWithJournal)
        ->Iterations(pressRounds)->UseManualTime()->Unit(benchmark::kMillisecond);
    for (Level level : allLevels)
        benchmark::RegisterBenchmark(("whole_test/" + levelName(level)).c_str(), wholeTest, level)
            ->Iterations(testRounds)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSummary();
    return 0;
}
