// Peak memory of a whole process, built twice: memory_form1 starts the program's window and
// takes a whole test in it; memory_bare shows a bare QWidget of the same size. Both set up the
// application as app/main.cpp does, run on the offscreen platform and print, at the end:
//
//   peak_kib=<VmHWM>  first_frame_ms=<from the start of main to the first painted frame>
//
//   memory_form1 [--stages] [simple|medium|hard]     (default: hard)
//   memory_bare [--stages]
//
// --stages also prints VmRSS and VmHWM after each stage, on standard error; BENCH_SMAPS=FILE in
// the environment has the driver copy /proc/self/smaps to FILE at the end, to see which mappings
// the memory is in.

#include "bench/peak_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#ifdef DRIVE_FORM1
#include "bench/pupil.h"

#include "ui/form1.h"
#else
#include <QCoreApplication>

namespace bench {
// As pupil.cpp does for Form1, without linking the program.
class PaintSeen : public QObject {
public:
    bool seen = false;
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

void showFirstFrame(QWidget &window)
{
    PaintSeen paint;
    window.installEventFilter(&paint);
    window.show();
    while (!paint.seen)
        QCoreApplication::processEvents();
    window.removeEventFilter(&paint);
}
} // namespace bench
#endif

namespace {

bool printStages = false;

void stage(const char *name)
{
    if (printStages)
        std::fprintf(stderr, "%-28s VmRSS %6ld KiB  VmHWM %6ld KiB\n", name, bench::statusKib("VmRSS"),
                     bench::statusKib("VmHWM"));
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    const char *levelName = "hard";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--stages") == 0)
            printStages = true;
        else
            levelName = argv[i];
    }
    stage("main");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    stage("application");

#ifdef DRIVE_FORM1
    physics::Level level = physics::Level::Hard;
    if (std::strcmp(levelName, "simple") == 0)
        level = physics::Level::Simple;
    else if (std::strcmp(levelName, "medium") == 0)
        level = physics::Level::Medium;
    auto window = std::make_unique<physics::Form1>();
    stage("window constructed");
    bench::showFirstFrame(*window);
    const qint64 firstFrame = sinceMain.nsecsElapsed();
    stage("first frame");
    for (const bench::Press &press : bench::wholeTest(level)) {
        bench::click(*window, press.control);
        stage(bench::pressName(press.kind).data());
    }
#else
    (void)levelName;
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(800, 539);
    stage("window constructed");
    bench::showFirstFrame(*window);
    const qint64 firstFrame = sinceMain.nsecsElapsed();
    QCoreApplication::sendPostedEvents();
    stage("first frame");
#endif
    // Read before the copy below, whose buffer would count in the peak.
    const long peak = bench::peakResidentKib();
    if (const char *copy = std::getenv("BENCH_SMAPS")) {
        QFile smaps(QStringLiteral("/proc/self/smaps"));
        QFile out(QString::fromLocal8Bit(copy));
        if (smaps.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
            out.write(smaps.readAll());
    }
    std::printf("peak_kib=%ld first_frame_ms=%.3f\n", peak, firstFrame / 1e6);
    return 0;
}
