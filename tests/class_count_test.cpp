// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The class's figures as the journal counts them and as `--journal` prints them, on the one
// fixture folder every view reads, against the figures worked out by hand beside it; then the
// rules the count keeps: who is one pupil, what is one class, which questions are the worst, which
// marks a level can give, and what a file may bring in as a name.

#include "tests/support/class_fixture.h"
#include "tests/support/sample_result.h"

#include "journal/class_analysis.h"
#include "journal/journal_reading.h"
#include "journal/pupil_names.h"
#include "journal/result_format.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace physics;

Q_DECLARE_METATYPE(physics::ClassFilter)

namespace {

QStringList sharesOf(const LevelAnalysis &analysis)
{
    QStringList shares;
    for (int n = 1; n <= questionsPerLevel; ++n)
        shares << QStringLiteral("%1 %").arg(analysis.rightPercent(n));
    return shares;
}

QString joined(const std::vector<int> &numbers)
{
    QStringList words;
    for (int n : numbers)
        words << QString::number(n);
    return words.join(u',');
}

QStringList marksOfLevel(const LevelAnalysis &analysis)
{
    QStringList counts;
    for (int mark : marksOf(analysis.level))
        counts << QString::number(analysis.marks[std::size_t(mark - allMarks.front())]);
    return counts;
}

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run journal(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(PROGRAM), QStringList{QStringLiteral("--journal"), folder} + arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The rows of the printed class table: the lines between its header and the first empty line.
int tableRows(const QString &printed)
{
    const QStringList lines = printed.split(u'\n');
    const auto blank = std::find(lines.begin(), lines.end(), QString());
    return int(blank - lines.begin()) - 1;
}

QDateTime at(int day, int hour)
{
    return QDateTime(QDate(2026, 11, day), QTime(hour, 0), Qt::OffsetFromUTC, 3 * 3600);
}

TestResult taken(Level level, std::string_view letters, int day, const char *pupil, const char *schoolClass)
{
    TestResult result = sampleResult(level, letters, at(day, 9), {QStringLiteral("1.0"), QStringLiteral("pc-01"), QStringLiteral("ученик")});
    result.pupil = QString::fromUtf8(pupil);
    result.schoolClass = QString::fromUtf8(schoolClass);
    return result;
}

} // namespace

class ClassCountTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        writeClassFixture(folder_.path());
    }

    // Only the copy is listed, as the copy it is; what systems leave, and the dot file's result,
    // are passed over without a word.
    void theFixtureReadsTenTestsAndListsTheCopy()
    {
        const JournalReading reading = readJournal(folder_.path());
        QCOMPARE(int(reading.results.size()), classFixture::tests);
        QCOMPARE(reading.skipped.size(), std::size_t(1));
        QCOMPARE(reading.skipped.front().name, QString::fromUtf8(classFixture::copyName));
        QVERIFY2(reading.skipped.front().why.contains(QString::fromUtf8(classFixture::originalName)),
                 qPrintable(reading.skipped.front().why));
    }

    void theFixtureFiltered_data()
    {
        QTest::addColumn<ClassFilter>("filter");
        QTest::addColumn<int>("shown");
        QTest::newRow("every test") << ClassFilter{} << classFixture::tests;
        // "8А", "8 А" and "8A" are one class, typed here otherwise again.
        QTest::newRow("8А, typed 8 а") << ClassFilter{QStringLiteral("8 а"), {}, {}, {}, false} << classFixture::testsOf8A;
        QTest::newRow("8Б") << ClassFilter{QStringLiteral("8Б"), {}, {}, {}, false} << classFixture::testsOf8B;
        // The namesakes of 8А and 8Б both stay; only 8А's first medium attempt goes.
        QTest::newRow("last of each pupil") << ClassFilter{{}, {}, {}, {}, true} << classFixture::lastOfEachPupil;
        QTest::newRow("medium, last of each pupil") << ClassFilter{{}, Level::Medium, {}, {}, true} << 4;
        // The 2nd: S1, S2, S3, M1; the 3rd: the other six.
        QTest::newRow("until the 2nd") << ClassFilter{{}, {}, {}, QDate(2026, 11, 2), false} << 4;
        QTest::newRow("since the 3rd") << ClassFilter{{}, {}, QDate(2026, 11, 3), {}, false} << 6;
        QTest::newRow("the 2nd to the 2nd, 8А") << ClassFilter{QStringLiteral("8А"), {}, QDate(2026, 11, 2), QDate(2026, 11, 2), false} << 3;
        QTest::newRow("before any test") << ClassFilter{{}, {}, {}, QDate(2026, 11, 1), false} << 0;
    }
    void theFixtureFiltered()
    {
        QFETCH(ClassFilter, filter);
        QFETCH(int, shown);
        QCOMPARE(int(filteredTests(readJournal(folder_.path()).results, filter).size()), shown);
    }

    void theFixtureCountedPerLevel_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < int(allLevels.size()); ++index)
            QTest::newRow(qPrintable(levelName(allLevels[std::size_t(index)]))) << index;
    }
    void theFixtureCountedPerLevel()
    {
        QFETCH(int, index);
        const classFixture::LevelFigures expected = classFixture::level(index);
        const LevelAnalysis analysis = analyseLevel(allLevels[std::size_t(index)], readJournal(folder_.path()).results);
        QCOMPARE(analysis.tests, expected.tests);
        QCOMPARE(analysis.otherBank, expected.otherBank);
        QCOMPARE(sharesOf(analysis), expected.shares);
        QCOMPARE(joined(analysis.hardest()), expected.worst);
        QCOMPARE(marksOfLevel(analysis), expected.marks);
    }

    // The terminal's table of the same folder: the same tests, shares, worst questions and the
    // test of another bank said so; the copy on standard error, nothing else.
    void theFixtureAtTheTerminal()
    {
        const Run run = journal(folder_.path(), {});
        QCOMPARE(run.status, 0);
        QCOMPARE(tableRows(run.out), classFixture::tests);
        for (int index = 0; index < int(allLevels.size()); ++index) {
            const classFixture::LevelFigures expected = classFixture::level(index);
            QStringList tokens{levelName(allLevels[std::size_t(index)]), QString::number(expected.tests)};
            for (const QString &share : expected.shares)
                tokens << share.section(u' ', 0, 0);
            const QString line = tokens.join(QStringLiteral("\\s+"));
            QVERIFY2(run.out.contains(QRegularExpression(u'^' + line + u'$', QRegularExpression::MultilineOption)),
                     qPrintable(line + QStringLiteral(" is not in:\n") + run.out));
        }
        QVERIFY2(run.out.contains(QStringLiteral("Уровень «средний»: тестов 5; другой банк вопросов: 1")), qPrintable(run.out));
        QVERIFY2(run.out.contains(QStringLiteral("Хуже всего: простой — вопрос 1 (33 %); средний — вопрос 10 (0 %); "
                                                 "сложный — вопрос 10 (50 %)")),
                 qPrintable(run.out));
        QCOMPARE(run.err.count(QStringLiteral("пропущен файл")), 1);
        QVERIFY2(run.err.contains(QString::fromUtf8(classFixture::copyName)), qPrintable(run.err));
    }

    // The window's filters at the terminal: the same counts as `filteredTests` above.
    void theFiltersAtTheTerminal_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("rows");
        QTest::newRow("class 8 а") << QStringList{"--class", "8 а"} << classFixture::testsOf8A;
        QTest::newRow("last") << QStringList{"--last"} << classFixture::lastOfEachPupil;
        QTest::newRow("medium, last") << QStringList{"--level", "средний", "--last"} << 4;
        QTest::newRow("since and until the 3rd") << QStringList{"--since", "2026-11-03", "--until", "2026-11-03"} << 6;
        QTest::newRow("8Б, hard") << QStringList{"--class", "8Б", "--level", "Сложный"} << 1;
    }
    void theFiltersAtTheTerminal()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, rows);
        const Run run = journal(folder_.path(), arguments);
        QCOMPARE(run.status, 0);
        QCOMPARE(tableRows(run.out), rows);
    }

    void aFilterMistypedIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("why");
        QTest::newRow("no such level") << QStringList{"--level", "лёгкий"} << "--level: уровень «лёгкий»";
        QTest::newRow("until not a date") << QStringList{"--until", "03.11.2026"} << "--until: дата «03.11.2026»";
        QTest::newRow("today with until") << QStringList{"--today", "--until", "2026-11-03"} << "--today вместе с --since или --until";
    }
    void aFilterMistypedIsRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, why);
        const Run run = journal(folder_.path(), arguments);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(why), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

    // The worst questions by the rule a teacher reads: under half right, and the lowest while some
    // got it wrong; worst first. Tests of the medium level (key ABDCABDCAB).
    void theWorstQuestions_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("worst");
        QTest::newRow("every answer right marks nothing") << QStringList{"ABDCABDCAB", "ABDCABDCAB"} << "";
        QTest::newRow("nobody right at 3: 0 %") << QStringList{"ABACABDCAB", "ABBCABDCAB"} << "3";
        QTest::newRow("half right at 4, the lowest") << QStringList{"ABDAABDCAB", "ABDCABDCAB"} << "4";
        QTest::newRow("half right beside a lower one is not marked") << QStringList{"BBAAABDCAB", "BBDCABDCAB"} << "1";
        QTest::newRow("two under half, worst first")
            << QStringList{"ABDCABDC--", "ABDCABDCA-", "ABDCABDC--", "ABDCABDC--"} << "10,9";
    }
    void theWorstQuestions()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, worst);
        std::vector<TestResult> tests;
        for (const QString &letters : answers)
            tests.push_back(taken(Level::Medium, letters.toStdString(), 2, "Иванова Анна", "8А"));
        QCOMPARE(joined(analyseLevel(Level::Medium, tests).hardest()), worst);
    }

    // Only the marks the level's grade bands give: «5» on the hard level alone.
    void eachLevelHasItsOwnMarks()
    {
        QCOMPARE(marksOf(Level::Simple), (std::vector<int>{2, 3}));
        QCOMPARE(marksOf(Level::Medium), (std::vector<int>{2, 3, 4}));
        QCOMPARE(marksOf(Level::Hard), (std::vector<int>{2, 3, 4, 5}));
    }

    // A name or class of a file is held to the file's rule, which the dialog's may outgrow: a name
    // with a digit or brackets, a class of a dozen letters, as a looser dialog of an earlier term
    // let them in, still read; a line break, a control character or an endless name do not.
    void aFileKeepsTheNameItWasWrittenWith_data()
    {
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<QString>("schoolClass");
        QTest::addColumn<QString>("refused");  // the field refused, or empty
        QTest::newRow("a digit and brackets") << "Иванова Анна (2)" << "8А" << "";
        QTest::newRow("one letter") << "Я" << "8А" << "";
        QTest::newRow("a long class") << "Орлов Олег" << "8А физмат 2026" << "";
        // Every view shows it as text, and the CSV keeps a formula text.
        QTest::newRow("markup") << "<b>Иванова</b> <img src=x>" << "8А" << "";
        QTest::newRow("a formula") << R"(=HYPERLINK("http://x";"5"))" << "=1+1" << "";
        QTest::newRow("a line break") << "Орлов\nОлег" << "8А" << "pupil";
        QTest::newRow("a control character") << "Орлов\x07" << "8А" << "pupil";
        QTest::newRow("an empty class") << "Орлов Олег" << "  " << "class";
        QTest::newRow("longer than any name") << QString(longestStoredEntry + 1, u'я') << "8А" << "pupil";
    }
    void aFileKeepsTheNameItWasWrittenWith()
    {
        QFETCH(QString, pupil);
        QFETCH(QString, schoolClass);
        QFETCH(QString, refused);
        TestResult result = taken(Level::Simple, "BCBCADADBC", 2, "x", "8А");
        result.pupil = pupil;
        result.schoolClass = schoolClass;
        const auto read = resultFromJson(resultToJson(result));
        const QString why = std::holds_alternative<QString>(read) ? std::get<QString>(read) : QString();
        if (refused.isEmpty()) {
            QVERIFY2(why.isEmpty(), qPrintable(why));
            QCOMPARE(std::get<TestResult>(read).pupil, pupil);
            QCOMPARE(std::get<TestResult>(read).schoolClass, schoolClass);
        } else {
            QVERIFY2(why.contains(QStringLiteral("поле «%1»").arg(refused)), qPrintable(why));
        }
    }
};

QTEST_MAIN(ClassCountTest)
#include "class_count_test.moc"
