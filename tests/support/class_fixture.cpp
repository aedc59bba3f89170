// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/class_fixture.h"

#include "journal/result_format.h"
#include "tests/support/sample_result.h"

#include <QDir>
#include <QFile>

namespace physics {
namespace {

QDateTime moscow(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 11, day), QTime(hour, minute), Qt::OffsetFromUTC, 3 * 3600);
}

TestResult taken(Level level, std::string_view letters, const QDateTime &started, const char *machine, const char *pupil,
                 const char *schoolClass)
{
    TestResult result = sampleResult(level, letters, started, {QStringLiteral("1.0"), QString::fromUtf8(machine), QStringLiteral("ученик")});
    result.pupil = QString::fromUtf8(pupil);
    result.schoolClass = QString::fromUtf8(schoolClass);
    return result;
}

void write(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("the fixture's file %s could not be written", qPrintable(name));
}

} // namespace

// Keys: simple BCBCADADBC, medium ABDCABDCAB, hard DCABADBCAD. Every pupil shares the login
// "ученик", as in a computer room.
void writeClassFixture(const QString &path)
{
    const QDir folder(path);
    const auto add = [&](const char *name, const TestResult &result) { write(folder, QString::fromUtf8(name), resultToJson(result)); };
    // Simple: S1 all right (10, «3»); S2 wrong at 1 and 10 (8, «3»); S3 wrong at 1, none at 5 (8, «3»).
    add("20261102-060700.000Z_pc-01_00000000000000a1.json",
        taken(Level::Simple, "BCBCADADBC", moscow(2, 9, 0), "pc-01", "Иванова Анна", "8А"));
    add("20261102-061700.000Z_pc-02_00000000000000a2.json",
        taken(Level::Simple, "ACBCADADBA", moscow(2, 9, 10), "pc-02", "Орлов Олег", "8 А"));
    add("20261102-062700.000Z_pc-03_00000000000000a3.json",
        taken(Level::Simple, "ACBC-DADBC", moscow(2, 9, 20), "pc-03", "Кузнецов Дмитрий", "8Б"));
    // Medium: M1 and M2 are Кузнецов Дмитрий of 8А's two attempts, M3 his namesake of 8Б after
    // them; M1 wrong at 1, 10 (8, «4»); M2 wrong at 10 (9, «4»); M3 wrong at 5, 10 (8, «4»);
    // M4 wrong at 1, 2, 10 (7, «3»); M5 on another bank, 3 by its own verdicts («2»).
    add("20261102-070700.000Z_pc-02_00000000000000b1.json",
        taken(Level::Medium, "BBDCABDCAA", moscow(2, 10, 0), "pc-02", "Кузнецов Дмитрий", "8А"));
    add(classFixture::originalName, taken(Level::Medium, "ABDCABDCAA", moscow(3, 10, 0), "pc-02", "Кузнецов Дмитрий", "8А"));
    add("20261103-071200.000Z_pc-03_00000000000000b3.json",
        taken(Level::Medium, "ABDCBBDCAA", moscow(3, 10, 5), "pc-03", "Кузнецов Дмитрий", "8Б"));
    add("20261103-071700.000Z_pc-01_00000000000000b4.json",
        taken(Level::Medium, "CCDCABDCAC", moscow(3, 10, 10), "pc-01", "Иванова Анна", "8А"));
    TestResult otherBank = taken(Level::Medium, "AAAAAAAAAA", moscow(3, 10, 20), "pc-04", "Петров Пётр", "8Б");
    otherBank.bankVersion = QStringLiteral("0badf00d");
    add("20261103-072700.000Z_pc-04_00000000000000b5.json", otherBank);
    // Hard: H1 all right (10, «5»); H2 wrong at 10 (9, «5»), its class typed with a Latin A.
    add("20261103-080700.000Z_pc-03_00000000000000c1.json",
        taken(Level::Hard, "DCABADBCAD", moscow(3, 11, 0), "pc-03", "Сидоров Семён", "8Б"));
    add("20261103-081700.000Z_pc-02_00000000000000c2.json",
        taken(Level::Hard, "DCABADBCAA", moscow(3, 11, 10), "pc-02", "Орлов Олег", "8A"));

    // A teacher's copy of M2, made in a file manager: the same bytes under another name.
    QFile::copy(folder.filePath(classFixture::originalName), folder.filePath(QString::fromUtf8(classFixture::copyName)));
    // A result behind a dot: a tool's hidden copy, never a pupil's file. Read, it would make the
    // hard level three tests, one of them wrong at question 1.
    add(".20261103-090700.000Z_pc-05_00000000000000d1.json",
        taken(Level::Hard, "ACABADBCAD", moscow(3, 12, 0), "pc-05", "Зайцев Захар", "8Б"));
    write(folder, QStringLiteral("Thumbs.db"), QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(500, '\0'));
    write(folder, QStringLiteral("desktop.ini"), "[.ShellClassInfo]\r\nIconResource=C:\\Windows\\System32\\imageres.dll,-3\r\n");
    write(folder, QStringLiteral("~$журнал.xlsx"), QByteArray(162, '\x05'));
    write(folder, QStringLiteral(".~lock.журнал.ods#"), ",Учитель,pc-teacher,14.12.2026 10:00,file:///home/teacher;");
}

classFixture::LevelFigures classFixture::level(int index)
{
    const QString all = QStringLiteral("100 %");
    switch (index) {
    case 0:
        // 3 tests. Q1 right in S1 only: 1/3 = 33 %; q5 missed by S3 and q10 by S2: 2/3 = 67 %.
        // Worst: q1, under half. Marks «2» none, «3» all three.
        return {3, 0, {"33 %", all, all, all, "67 %", all, all, all, all, "67 %"}, "1", {"0", "3"}};
    case 1:
        // 5 tests, M5 of another bank: 4 count per question. Q1 right in M2, M3: 2/4 = 50 %; q2
        // wrong in M4 only and q5 in M3 only: 3/4 = 75 %; q10 wrong in all four: 0 %. Worst: q10
        // (under half, and the lowest); q1 at exactly half is not. Marks «2» M5, «3» M4, «4» M1–M3.
        return {5, 1, {"50 %", "75 %", all, all, "75 %", all, all, all, all, "0 %"}, "10", {"1", "1", "3"}};
    default:
        // 2 tests, the dot file not among them. Q10 wrong in H2: 1/2 = 50 %, not under half but the
        // lowest and below 100 %: the worst. Marks: both «5».
        return {2, 0, {all, all, all, all, all, all, all, all, all, "50 %"}, "10", {"0", "0", "0", "2"}};
    }
}

} // namespace physics
