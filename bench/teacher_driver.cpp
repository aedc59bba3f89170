// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The teacher's window as a whole process, for bench/run:
//
//   teacher_driver --make FOLDER COUNT   writes COUNT results of a class into FOLDER, and exits
//   teacher_driver FOLDER [--arrive]     opens the teacher's window on FOLDER and prints
//
//   first_table_ms=<from the start of main to the first table painted with every result read>
//   rows=<the rows of that table>  peak_kib=<VmHWM at the end>
//   and with --arrive: arrive_ms=<median, from a result's rename into the folder to its row painted>
//
// The window runs on the platform QT_QPA_PLATFORM names (offscreen when it is unset).

#include "bench/peak_memory.h"

#include "engine/grading.h"
#include "journal/result_format.h"
#include "teacher/teacher_window.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int arrivals = 5;

// A class of thirty pupils on six machines, each taking the three levels in turn, a minute apart,
// with answers that vary from pupil to pupil as a real class's do.
physics::TestResult classResult(int n)
{
    physics::TestResult result;
    result.origin = {QStringLiteral("1.0"), QStringLiteral("pc-%1").arg(n % 6 + 1, 2, 10, QLatin1Char('0')), QStringLiteral("pupil")};
    result.pupil = QStringLiteral("Ученик %1").arg(QChar(u'А' + n % 30));
    result.schoolClass = n % 2 ? QStringLiteral("8А") : QStringLiteral("8Б");
    result.bankVersion = QString::fromLatin1(physics::questionBankVersion().data(), qsizetype(physics::questionBankVersion().size()));
    result.level = physics::allLevels[std::size_t(n % 3)];
    result.started = QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC).addSecs(60 * n);
    result.finished = result.started.addSecs(7 * 60);
    for (int q = 0; q < physics::questionsPerLevel; ++q) {
        const char letter = char('A' + (n * 7 + q * 3) % 5);  // 'E' stands for no answer
        if (letter != 'E')
            result.answers[std::size_t(q)] = letter;
        result.verdicts[std::size_t(q)] = result.answers[std::size_t(q)] == physics::question(result.level, q + 1)->correct;
        result.score += result.verdicts[std::size_t(q)] ? 1 : 0;
    }
    result.mark = physics::markFor(result.level, result.score);
    return result;
}

bool writeResult(const QString &folder, int n, bool byRename)
{
    const physics::TestResult result = classResult(n);
    const QString name = QDir(folder).filePath(physics::resultFileName(result));
    QFile file(byRename ? name + QStringLiteral(".part") : name);
    if (!file.open(QIODevice::WriteOnly) || file.write(physics::resultToJson(result)) < 0)
        return false;
    file.close();
    return !byRename || QFile::rename(file.fileName(), name);
}

int make(const QString &folder, int count)
{
    QDir().mkpath(folder);
    for (int n = 0; n < count; ++n)
        if (!writeResult(folder, n, false)) {
            std::fprintf(stderr, "teacher_driver: cannot write into %s\n", qUtf8Printable(folder));
            return 1;
        }
    return 0;
}

// Runs the window's events until `rows` rows stand in its table and a frame of it is painted.
void waitForTable(QTableView &table, int rows)
{
    bool painted = false;
    struct PaintSeen : QObject {
        bool *painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                *painted = true;
            return false;
        }
    } seen;
    seen.painted = &painted;
    table.viewport()->installEventFilter(&seen);
    while (table.model()->rowCount() < rows)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    painted = false;
    table.viewport()->update();
    while (!painted)
        QCoreApplication::processEvents();
    table.viewport()->removeEventFilter(&seen);
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    if (argc == 4 && std::strcmp(argv[1], "--make") == 0)
        return make(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    if (argc < 2) {
        std::fprintf(stderr, "usage: teacher_driver --make FOLDER COUNT | teacher_driver FOLDER [--arrive]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool arrive = argc > 2 && std::strcmp(argv[2], "--arrive") == 0;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    const int present = int(QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files).size());

    physics::TeacherWindow window(folder, physics::LessonSettings{});
    window.show();
    auto *table = window.findChild<QTableView *>(QStringLiteral("tests"));
    waitForTable(*table, present);
    const double firstTable = sinceMain.nsecsElapsed() / 1e6;

    std::vector<double> arrivalMs;
    for (int n = 0; arrive && n < arrivals; ++n) {
        QElapsedTimer arrival;
        arrival.start();
        if (!writeResult(folder, present + n, true))
            return 1;
        waitForTable(*table, present + n + 1);
        arrivalMs.push_back(arrival.nsecsElapsed() / 1e6);
    }
    std::printf("first_table_ms=%.1f rows=%d peak_kib=%ld", firstTable, table->model()->rowCount(), bench::peakResidentKib());
    if (!arrivalMs.empty()) {
        std::sort(arrivalMs.begin(), arrivalMs.end());
        std::printf(" arrive_ms=%.1f arrive_worst_ms=%.1f", arrivalMs[arrivalMs.size() / 2], arrivalMs.back());
    }
    std::printf("\n");
    return 0;
}
