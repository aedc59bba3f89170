// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's window on a class folder written here: the rows read, each filter and sort, what
// the class got wrong per question and who chose each answer, the files that are no result, a
// result that arrives while the window is open, and the class saved as CSV and PDF. The
// counting behind the charts is also checked on its own, on tests whose pupils share one login.

#include "tests/support/class_fixture.h"
#include "tests/support/sample_result.h"
#include "tests/support/unavailable_here.h"

#include "content/program_identity.h"
#include "journal/class_analysis.h"
#include "journal/class_rows.h"
#include "journal/result_format.h"
#include "journal/whole_file.h"
#include "teacher/bar_chart.h"
#include "ui/window/looks.h"
#include "teacher/class_folders.h"
#include "teacher/filter_row.h"
#include "teacher/folder_reader.h"
#include "teacher/level_page.h"
#include "teacher/teacher_window.h"
#include "teacher/test_details.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace physics;

namespace {

// Checks the teacher's window through its widgets, found by object name, against figures counted
// by hand. initTestCase writes one folder with nine readable results and several files that are
// none; many tests open a new window on it, wait until all nine rows are there, set filters and
// compare what the table, charts and lists show. Tests that need other contents make folders of
// their own, and what the window saves goes beside the shared folder. cleanupTestCase then
// compares that folder with the state noted at the start.
constexpr int fixtureTests = 9;

// Local time, always in 2026. The window shows starts in the form "2026-11-02 08:00", so the
// expected strings in the tests are these same numbers: at(11, 2, 8, 0) is that row.
QDateTime at(int month, int day, int hour, int minute)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute));
}

// Each pupil's login is their name, as a Windows account may be: a pupil is shown by the same
// name whether or not the file names its pupil.
TestResult pupilResult(Level level, std::string_view letters, const QDateTime &started, const QString &pupil,
                       const QString &schoolClass)
{
    TestResult result = sampleResult(level, letters, started, {QStringLiteral("1.0"), QStringLiteral("pc-03"), pupil});
    result.pupil = pupil;
    result.schoolClass = schoolClass;
    return result;
}

// A QTest macro that fails here marks the test as failed and returns from this function alone; the
// caller runs on. The file is closed, and so flushed, when the function returns, which is why
// callers may rename the file or change its time straight afterwards.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void writeResult(const QDir &folder, const QString &name, const TestResult &result)
{
    writeFile(folder.filePath(name), resultToJson(result));
}

// The start as the table shows it, which names each test of the fixture.
QString shownStart(const QDateTime &started)
{
    // Starts are compared to the minute, so two fixture tests that began within the same minute
    // could not be told apart by the expected lists.
    return started.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// Read once for the whole run: t1.json is written with this moment and the expected rows are made
// from it too, so both name the same minute however long the tests take.
const QDateTime today = QDateTime::currentDateTime();

// The folder, worked out by hand. Keys: simple BCBCADADBC, medium ABDCABDCAB, hard DCABADBCAD.
void writeFixture(const QDir &folder)
{
    const QString ivanova = QStringLiteral("Иванова Анна");
    const QString petrov = QStringLiteral("Петров Пётр");
    const QString sidorov = QStringLiteral("Сидоров Семён");
    // Taken on a machine whose clock is set five hours east: its start reads later than the next
    // test's, though it began an hour before it.
    QJsonObject east = QJsonDocument::fromJson(resultToJson(pupilResult(Level::Simple, "BCBCADADBC", at(11, 2, 9, 0), ivanova, QStringLiteral("8А")))).object();
    // 09:00 at +05:00 is 04:00 UTC. The sort by start expects this row, shown as 09:00, ahead of
    // s2, shown as 08:00, which holds only if the table compares moments and not the text it
    // shows.
    east[QStringLiteral("started")] = QStringLiteral("2026-11-02T09:00:00.000+05:00");
    east[QStringLiteral("finished")] = QStringLiteral("2026-11-02T09:07:00.000+05:00");
    writeFile(folder.filePath(QStringLiteral("s1.json")), QJsonDocument(east).toJson());
    // Against the key BCBCADADBC questions 1, 5 and 10 are wrong, which leaves 7 points. Question
    // 5 is wrong by having no answer, so it lowers the share of right answers without adding to
    // any wrong choice. The class is typed with a Latin A, and must still be counted as 8А.
    writeResult(folder, QStringLiteral("s2.json"), pupilResult(Level::Simple, "ACBC-DADBA", at(11, 2, 8, 0), petrov, QStringLiteral("8A")));
    // The same pupil as s1, typed otherwise.
    writeResult(folder, QStringLiteral("s3.json"),
                pupilResult(Level::Simple, "BCBCADADAA", at(11, 3, 10, 0), QStringLiteral("иванова анна"), QStringLiteral("8а")));
    // Wrong in questions 1 and 5, so 8 points. With s2 this makes two of the four simple tests
    // that chose A in question 1, the 50 % expected of the chart and of the line on wrong choices.
    writeResult(folder, QStringLiteral("s4.json"), pupilResult(Level::Simple, "ACBCBDADBC", at(11, 3, 11, 0), sidorov, QStringLiteral("9Б")));
    writeResult(folder, QStringLiteral("m1.json"), pupilResult(Level::Medium, "ABDCABDCAB", at(11, 4, 9, 0), petrov, QStringLiteral("8А")));
    // Written before results named their pupil: shown under its login.
    TestResult unnamed = sampleResult(Level::Medium, "BBDCA-DCAA", at(11, 4, 9, 30), {QStringLiteral("1.0"), QStringLiteral("pc-04"), QStringLiteral("pc-user")});
    // It has neither pupil nor class: the table counts it under every class only, and the last
    // test of each pupil treats its login as the pupil.
    writeResult(folder, QStringLiteral("m2.json"), unnamed);
    writeResult(folder, QStringLiteral("h1.json"), pupilResult(Level::Hard, "DCABADBCAD", at(11, 5, 12, 0), sidorov, QStringLiteral("9Б")));
    TestResult otherBank = pupilResult(Level::Hard, "AAAAAAAAAA", at(11, 5, 12, 30), ivanova, QStringLiteral("8А"));
    // Set after grading, so the file keeps the score of 3 (questions 3, 5 and 9 of the hard key
    // are A) and the mark 2 that goes with it. Only the version says that its answers belong to
    // other questions.
    otherBank.bankVersion = QStringLiteral("0badf00d");
    writeResult(folder, QStringLiteral("h2.json"), otherBank);
    // Petrov's second medium test, wrong in question 10 only. Being later than m1, it is the one
    // that stays when only the last test of each pupil is shown, and it is the single row of the
    // filter for today.
    writeResult(folder, QStringLiteral("t1.json"), pupilResult(Level::Medium, "ABDCABDCAA", today, petrov, QStringLiteral("8А")));

    writeFile(folder.filePath(QStringLiteral("notes.txt")), "hello");
    writeFile(folder.filePath(QStringLiteral("other.json")), R"({"a": 1})");
    // 70 KiB, above the 64 KiB that the window names as the reason for skipping it. The content is
    // blanks, but the size is the reason expected.
    writeFile(folder.filePath(QStringLiteral("big.json")), QByteArray(70 * 1024, ' '));
    // The first 100 bytes of a real result, so the JSON breaks off in the middle. The same bytes
    // go into both unfinished files below: only their age tells an interrupted write from one in
    // progress.
    const QByteArray halfWritten = resultToJson(pupilResult(Level::Hard, "DCABADBCAD", at(11, 6, 9, 0), sidorov, QStringLiteral("9Б"))).left(100);
    writeFile(folder.filePath(QStringLiteral("cut.json") + QLatin1String(unfinishedSuffix)), halfWritten);
    QFile cut(folder.filePath(QStringLiteral("cut.json") + QLatin1String(unfinishedSuffix)));
    // setFileTime needs an open file, and ReadWrite opens it without emptying it as WriteOnly
    // would. The time is set after the content is written, since writing would move it back to
    // now.
    QVERIFY(cut.open(QIODevice::ReadWrite));
    QVERIFY(cut.setFileTime(QDateTime::currentDateTime().addSecs(-10 * 60), QFileDevice::FileModificationTime));
    writeFile(folder.filePath(QStringLiteral("fresh.json") + QLatin1String(unfinishedSuffix)), halfWritten);
}

// What the folder holds, to the byte and the second: the window must leave it as it found it.
QStringList folderState(const QDir &folder)
{
    // Hidden files are listed too, so anything the window left behind would show, not just a
    // change to the files written here. Sorting by name makes two listings comparable line by
    // line.
    QStringList state;
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
        state << QStringLiteral("%1 %2 %3").arg(file.fileName()).arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
    return state;
}

int column(const QString &title)
{
    // -1 when the table has no such title. An index made with that column is invalid and gives
    // empty strings, so a wrong title shows up as a list of blanks.
    return int(classHeader().indexOf(title));
}

// Row by row in the model's own order. Called with the model the table view holds, it gives the
// rows as they are filtered and sorted on screen, not as they were read.
QStringList columnValues(QAbstractItemModel *model, int column)
{
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->index(row, column).data().toString();
    return values;
}

// For comparisons in which the order is not the point; takes a copy, so the caller's list keeps
// its order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList barFigures(const BarChartData &chart)
{
    QStringList figures;
    for (const Bar &bar : chart.bars)
        figures << bar.figure;
    return figures;
}

// The labels of the marked bars in chart order, such as "1,5,10"; an empty string when no bar is
// marked.
QString markedBars(const BarChartData &chart)
{
    QStringList marked;
    for (const Bar &bar : chart.bars)
        if (bar.marked)
            marked << bar.label;
    return marked.join(u',');
}

QStringList listed(const QListWidget *list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

// The PDF's text as pdftotext reads it, laid out; fails the test where pdftotext is missing in CI,
// skips it elsewhere.
#define READ_PDF(path, text)                                                                                          \
    do {                                                                                                              \
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));                        \
        if (pdftotext.isEmpty())                                                                                      \
            UNAVAILABLE_HERE("pdftotext is missing: install Debian's poppler-utils (apt-get install poppler-utils)");  \
        QProcess reader;                                                                                              \
        reader.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});                              \
        QVERIFY(reader.waitForFinished(20000));                                                                       \
        QCOMPARE(reader.exitCode(), 0);                                                                               \
        text = QString::fromUtf8(reader.readAllStandardOutput());                                                     \
    } while (false)

// The filters as a teacher sets them: a level (or none), the days, and each pupil's last test.
struct Filters {
    // -1 is no level. setFilters adds 1 because the first entry of the level box stands for every
    // level: 0 here picks entry 1, the simple level.
    int level = -1;  // index into allLevels
    int days = 0;    // all, today, since
    QDate since;
    bool last = false;
};

} // namespace

// QTest::addColumn and QFETCH carry values through Qt's meta-type system, which needs this for a
// type of one's own. The macro has to stand outside any namespace, hence after the unnamed one is
// closed.
Q_DECLARE_METATYPE(Filters)
Q_DECLARE_METATYPE(physics::ClassFilter)

class TeacherWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    // Written once in initTestCase and only read afterwards. CSV and PDF files are saved in root_
    // beside it: saved in here, they would turn up among the skipped files and fail the last
    // comparison.
    QDir folder_;
    QStringList before_;

    // The window on the fixture once it has read it all.
    std::unique_ptr<TeacherWindow> openWindow(const QString &folder)
    {
        // Returns as soon as the window is shown, while the rows may still be on their way.
        // Callers therefore wait with a QTRY_ macro for the row count before they filter, sort or
        // select; a count taken at once could be of a table half filled.
        auto window = std::make_unique<TeacherWindow>(folder, LessonSettings{});
        window->show();
        return window;
    }
    // The object name is what ties the test to the widget. findChild gives null for a name that no
    // longer exists, so renaming a widget in the window means renaming it in these lookups as
    // well.
    static QTableView *table(TeacherWindow &window) { return window.findChild<QTableView *>(QStringLiteral("tests")); }
    static void setFilters(TeacherWindow &window, const Filters &filters)
    {
        // Sets level, days and last test but leaves the class box and the `until` date alone. The
        // rows with a `since` date expect today's test among their results, so `until` has to
        // start no earlier than today in a new window.
        window.findChild<QComboBox *>(QStringLiteral("levelFilter"))->setCurrentIndex(filters.level + 1);
        window.findChild<QDateEdit *>(QStringLiteral("since"))->setDate(filters.since.isValid() ? filters.since : QDate::currentDate());
        window.findChild<QComboBox *>(QStringLiteral("dayFilter"))->setCurrentIndex(filters.days);
        window.findChild<QCheckBox *>(QStringLiteral("lastOfEachPupil"))->setChecked(filters.last);
    }

private slots:
    void initTestCase()
    {
        // Has to come before the first window opens: from here on QStandardPaths gives locations
        // meant for tests, not those of the user who runs them.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(root_.isValid());
        folder_ = QDir(root_.filePath(QStringLiteral("8-классы")));
        QVERIFY(QDir().mkpath(folder_.path()));
        writeFixture(folder_);
        // Taken after the last fixture file is written and its time set, so that any later
        // difference comes from the tests or the window.
        before_ = folderState(folder_);
    }

    // The counting on its own, for pupils who share one login, as in a computer room: a pupil is
    // known by their name, a class by its letters however typed.
    void theFilterKnowsPupilsAndClassesByTheirNames_data()
    {
        QTest::addColumn<ClassFilter>("filter");
        QTest::addColumn<QList<int>>("shown");
        // The numbers are positions in `results` in the test below. Five of its six results are of
        // class 8А, typed "8А", "8a", "8а ", "8А" and "8 А"; only number 2, of 9Б, falls out.
        QTest::newRow("class typed with a Latin A") << ClassFilter{QStringLiteral("8A"), {}, {}, {}, false} << QList<int>{0, 1, 3, 4, 5};
        QTest::newRow("class lower case, spaced") << ClassFilter{QStringLiteral(" 8а "), {}, {}, {}, false} << QList<int>{0, 1, 3, 4, 5};
        QTest::newRow("another class") << ClassFilter{QStringLiteral("9б"), {}, {}, {}, false} << QList<int>{2};
        // Spaces inside are no part of a class: "8 А" is 8А.
        QTest::newRow("a class with a space") << ClassFilter{QStringLiteral("8  а"), {}, {}, {}, false} << QList<int>{0, 1, 3, 4, 5};
        // Result 0 gives way to 3: "Ёлкина Вера" and "елкина  вера" are one pupil despite case, ё
        // and the double space, and 3 is two days later. Petrov keeps both 1 and 4, because the
        // last test is taken for each level apart. Going by the login, which all six share, would
        // leave just 3 and 4.
        QTest::newRow("last of each pupil, by name not login") << ClassFilter{{}, {}, {}, {}, true} << QList<int>{1, 2, 3, 4, 5};
        // The class and level filters leave 0, 1, 3 and 5; of these 0 is again replaced by the
        // same pupil's later 3.
        QTest::newRow("last of each pupil in 8А, simple") << ClassFilter{QStringLiteral("8А"), Level::Simple, {}, {}, true}
            << QList<int>{1, 3, 5};
        // The first date is the earliest day let through and the second the latest, both included:
        // the third alone keeps result 2, taken at 09:00 that day, with the same date given at
        // both ends.
        QTest::newRow("since the third") << ClassFilter{{}, {}, QDate(2026, 11, 3), {}, false} << QList<int>{2, 3};
        QTest::newRow("until the second") << ClassFilter{{}, {}, {}, QDate(2026, 11, 2), false} << QList<int>{0, 1, 4, 5};
        QTest::newRow("the third alone") << ClassFilter{{}, {}, QDate(2026, 11, 3), QDate(2026, 11, 3), false} << QList<int>{2};
    }
    void theFilterKnowsPupilsAndClassesByTheirNames()
    {
        QFETCH(ClassFilter, filter);
        QFETCH(QList<int>, shown);
        const ResultOrigin shared{QStringLiteral("1.0"), QStringLiteral("pc-01"), QStringLiteral("ученик")};
        // Everyone gets the same origin, so name, class, level and day are all that can tell the
        // results apart. The name and class are set after grading, as sampleResult leaves them
        // empty.
        const auto taken = [&](std::string_view letters, int day, const char *pupil, const char *schoolClass, Level level) {
            TestResult result = sampleResult(level, letters, at(11, day, 9, 0), shared);
            result.pupil = QString::fromUtf8(pupil);
            result.schoolClass = QString::fromUtf8(schoolClass);
            return result;
        };
        const std::vector<TestResult> results{
            taken("BCBCADADBC", 2, "Ёлкина Вера", "8А", Level::Simple),
            taken("BCBCADADBC", 2, "Петров Пётр", "8a", Level::Simple),
            taken("BCBCADADBC", 3, "Сидоров Семён", "9Б", Level::Simple),
            taken("ACBCADADBC", 4, "елкина  вера", "8а ", Level::Simple),
            taken("ABDCABDCAB", 1, "Петров Пётр", "8А", Level::Medium),
            taken("BCBCADADBC", 2, "Орлов Олег", "8 А", Level::Simple),
        };
        // filteredTests gives positions into `results`, and the comparison holds it to their order
        // as well as to which ones pass.
        QCOMPARE(filteredTests(results, filter), std::vector<std::size_t>(shown.begin(), shown.end()));
    }

    void testsOfAnotherBankAreLeftOutOfTheQuestions()
    {
        const ResultOrigin origin{QStringLiteral("1.0"), QStringLiteral("pc-01"), QStringLiteral("ученик")};
        // All ten answers are right, so ours has the mark 5 and would alone give 100 % for every
        // question. The other test is graded the same way and then given a foreign bank version,
        // which leaves it 3 points and the mark 2.
        TestResult ours = sampleResult(Level::Hard, "DCABADBCAD", at(11, 5, 9, 0), origin);
        TestResult theirs = sampleResult(Level::Hard, "AAAAAAAAAA", at(11, 5, 10, 0), origin);
        theirs.bankVersion = QStringLiteral("0badf00d");
        const LevelAnalysis analysis = analyseLevel(Level::Hard, {ours, theirs});
        // Both are tests, and both marks count; only ours counts per question.
        QCOMPARE(analysis.tests, 2);
        QCOMPARE(analysis.otherBank, 1);
        QCOMPARE(analysis.answered(), 1);
        // Had the other test been counted, its A against the right D would make this 50, and the
        // count of those who chose A, checked next, would be 1 and not 0.
        QCOMPARE(analysis.rightPercent(1), 100);
        QCOMPARE(analysis.questions[0].chose[0], 0);
        // Both marks count: each was given by the program that graded it.
        QCOMPARE(analysis.marks, (std::array<int, 4>{1, 0, 0, 1}));
        // The list of names follows the same rule as the counts, so the one pupil who chose A here
        // is not named.
        QCOMPARE(pupilsWhoChose({ours, theirs}, Level::Hard, 1, 'A'), QStringList());
        const QString details = testDetails(theirs);
        QVERIFY(details.contains(QStringLiteral("другой банк вопросов")));
        // The details say that the bank is another one and leave out the text of our question 1,
        // since the answer was given to a different question.
        const std::string_view text = question(Level::Hard, 1)->text;
        QVERIFY(!details.contains(QString::fromUtf8(text.data(), qsizetype(text.size()))));
    }

    void theFiltersShowTheirTests_data()
    {
        QTest::addColumn<Filters>("filters");
        QTest::addColumn<QStringList>("starts");
        const QString t1 = shownStart(today);
        QTest::newRow("every test") << Filters{}
            << QStringList{"2026-11-02 09:00", "2026-11-02 08:00", "2026-11-03 10:00", "2026-11-03 11:00", "2026-11-04 09:00",
                           "2026-11-04 09:30", "2026-11-05 12:00", "2026-11-05 12:30", t1};
        QTest::newRow("simple") << Filters{0, 0, {}, false}
            << QStringList{"2026-11-02 09:00", "2026-11-02 08:00", "2026-11-03 10:00", "2026-11-03 11:00"};
        QTest::newRow("hard") << Filters{2, 0, {}, false} << QStringList{"2026-11-05 12:00", "2026-11-05 12:30"};
        QTest::newRow("today") << Filters{-1, 1, {}, false} << QStringList{t1};
        QTest::newRow("since the fourth") << Filters{-1, 2, QDate(2026, 11, 4), false}
            << QStringList{"2026-11-04 09:00", "2026-11-04 09:30", "2026-11-05 12:00", "2026-11-05 12:30", t1};
        // The two spellings of Иванова Анна are one pupil; the pupil without a name is their login.
        QTest::newRow("last of each pupil") << Filters{-1, 0, {}, true}
            << QStringList{"2026-11-02 08:00", "2026-11-03 10:00", "2026-11-03 11:00", "2026-11-04 09:30",
                           "2026-11-05 12:00", "2026-11-05 12:30", t1};
        QTest::newRow("medium, last of each pupil") << Filters{1, 0, {}, true} << QStringList{"2026-11-04 09:30", t1};
        // The filters work together: s2 is of the second and falls out by its day, so Petrov has
        // no row here at all, and s3 and s4 are left.
        QTest::newRow("simple since the third, last of each") << Filters{0, 2, QDate(2026, 11, 3), true}
            << QStringList{"2026-11-03 10:00", "2026-11-03 11:00"};
    }
    void theFiltersShowTheirTests()
    {
        QFETCH(Filters, filters);
        QFETCH(QStringList, starts);
        auto window = openWindow(folder_.path());
        // All nine must be read before the filters are set, as the status line checked below gives
        // the number shown out of the number read.
        QTRY_COMPARE(table(*window)->model()->rowCount(), fixtureTests);
        setFilters(*window, filters);
        // The start identifies a row, and sorting both sides leaves the order of the rows to the
        // test that sorts by column.
        QCOMPARE(sorted(columnValues(table(*window)->model(), column(QStringLiteral("начало")))), sorted(starts));
        QVERIFY(window->statusBar()->currentMessage().contains(QStringLiteral("Показано тестов: %1 из %2").arg(starts.size()).arg(fixtureTests)));
    }

    // "8А", "8A" and "8а" are one class, listed once; the file without a class is in none.
    void theClassListHoldsEachClassOnce_data()
    {
        QTest::addColumn<QString>("schoolClass");
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("starts");
        // s1, s2, s3, m1, h2 and t1, typed "8А", "8A" or "8а". m2 has no class and is missing
        // here, though it is in the list for every class.
        QTest::newRow("8А however typed") << QStringLiteral("8А") << -1
            << QStringList{"2026-11-02 09:00", "2026-11-02 08:00", "2026-11-03 10:00", "2026-11-04 09:00", "2026-11-05 12:30",
                           shownStart(today)};
        QTest::newRow("9Б, hard") << QStringLiteral("9Б") << 2 << QStringList{"2026-11-05 12:00"};
    }
    void theClassListHoldsEachClassOnce()
    {
        QFETCH(QString, schoolClass);
        QFETCH(int, level);
        QFETCH(QStringList, starts);
        auto window = openWindow(folder_.path());
        QTRY_COMPARE(table(*window)->model()->rowCount(), fixtureTests);
        auto *classes = window->findChild<QComboBox *>(QStringLiteral("classFilter"));
        // Every class, 8А and 9Б. A spelling listed on its own would make it four or more.
        QCOMPARE(classes->count(), 3);
        // findText looks for the exact text and gives -1 when it is not listed, so this also
        // depends on the class being offered in the spelling "8А" with a Cyrillic letter.
        classes->setCurrentIndex(classes->findText(schoolClass));
        setFilters(*window, Filters{level, 0, {}, false});
        QCOMPARE(sorted(columnValues(table(*window)->model(), column(QStringLiteral("начало")))), sorted(starts));
    }

    // Its row and its mark are shown; its answers, given to other questions, are not counted.
    void aTestOfAnotherBankIsShownButNotCountedPerQuestion()
    {
        auto window = openWindow(folder_.path());
        QTableView *view = table(*window);
        QTRY_COMPARE(view->model()->rowCount(), fixtureTests);
        auto *page = window->findChild<LevelPage *>(QStringLiteral("level2"));
        // h1 has every answer right. If h2 were counted, only questions 3, 5 and 9 would stay at
        // 100 % and the others would drop to 50 %. The marks below count both tests: a 2 for h2
        // and a 5 for h1.
        QCOMPARE(barFigures(page->findChild<BarChart *>(QStringLiteral("shares"))->chart()),
                 QStringList(questionsPerLevel, QStringLiteral("100 %")));
        QCOMPARE(barFigures(page->findChild<BarChart *>(QStringLiteral("marks"))->chart()), (QStringList{"1", "0", "0", "1"}));
        // The row is looked up by its start, so the test does not depend on the order in which the
        // files were read.
        view->selectRow(int(columnValues(view->model(), column(QStringLiteral("начало"))).indexOf(QStringLiteral("2026-11-05 12:30"))));
        QVERIFY(window->findChild<QPlainTextEdit *>(QStringLiteral("details"))->toPlainText().contains(QStringLiteral("другой банк вопросов")));
    }

    void eachColumnSortsByWhatItMeans_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QStringList>("values");
        // By file: h2 has 3, s2 and m2 have 7, s3 and s4 have 8, t1 has 9, and s1, m1 and h1 have
        // 10. Sorted as text, "10" would come before "3".
        QTest::newRow("score, 10 after 9") << QStringLiteral("баллы") << Qt::AscendingOrder
            << QStringList{"3", "7", "7", "8", "8", "9", "10", "10", "10"};
        // h1 alone has a 5. A full score gives 4 at the medium level (m1) and 3 at the simple one
        // (s1), so the list does not follow the scores.
        QTest::newRow("mark, best first") << QStringLiteral("оценка") << Qt::DescendingOrder
            << QStringList{"5", "4", "4", "3", "3", "3", "3", "2", "2"};
        QTest::newRow("start, by time not by its text") << QStringLiteral("начало") << Qt::AscendingOrder
            << QStringList{"2026-11-02 09:00", "2026-11-02 08:00", "2026-11-03 10:00", "2026-11-03 11:00", "2026-11-04 09:00",
                           "2026-11-04 09:30", "2026-11-05 12:00", "2026-11-05 12:30", shownStart(today)};
        // By the Russian name of the level, in which hard comes before medium, unlike the order of
        // allLevels.
        QTest::newRow("level, alphabetically") << QStringLiteral("уровень") << Qt::AscendingOrder
            << QStringList{"простой", "простой", "простой", "простой", "сложный", "сложный", "средний", "средний", "средний"};
        // Wrong in question 1 are s2, s4, m2 and h2, the other five are right. The sign of a wrong
        // answer is the minus "−", not a hyphen, and the comparison tells the two apart.
        QTest::newRow("question 1, right first") << QStringLiteral("1") << Qt::AscendingOrder
            << QStringList{"+", "+", "+", "+", "+", "−", "−", "−", "−"};
    }
    void eachColumnSortsByWhatItMeans()
    {
        QFETCH(QString, title);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QStringList, values);
        auto window = openWindow(folder_.path());
        QTRY_COMPARE(table(*window)->model()->rowCount(), fixtureTests);
        // Checked first so that a title missing from the header fails here, and not as a puzzling
        // difference between lists of values.
        QVERIFY(column(title) >= 0);
        table(*window)->sortByColumn(column(title), order);
        QCOMPARE(columnValues(table(*window)->model(), column(title)), values);
    }

    // Per level, for the tests the filters show: the share right per question, the questions
    // fewest got right, the wrong answers chosen most often, and the marks (2, 3, 4, 5).
    void whereTheClassGoesWrong_data()
    {
        QTest::addColumn<Filters>("filters");
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("shares");
        QTest::addColumn<QString>("hardest");
        QTest::addColumn<QString>("wrongChoices");
        QTest::addColumn<QStringList>("marks");
        // Of four tests, question 1 is wrong in s2 and s4, 5 in s2 and s4, 9 in s3, and 10 in s2
        // and s3. The three questions that share the lowest value, 50 %, are marked. Question 5
        // has only 25 % for B because s2 gave no answer there. One mark 2 and three marks 3 fill
        // the two bars this level has.
        QTest::newRow("simple, every test") << Filters{} << 0
            << QStringList{"50 %", "100 %", "100 %", "100 %", "50 %", "100 %", "100 %", "100 %", "75 %", "50 %"} << "1,5,10"
            << "вопрос 1: чаще всего выбирали A — 50 %\nвопрос 5: чаще всего выбирали B — 25 %\n"
               "вопрос 9: чаще всего выбирали A — 25 %\nвопрос 10: чаще всего выбирали A — 50 %"
            << QStringList{"1", "3"};
        // s1 falls out as Ivanova's earlier test, which leaves s2, s3 and s4: one right of three
        // in questions 1, 5 and 10 is 33 %, two of three in question 9 is 67 %. The number of
        // tests shown is the divisor, not the number read.
        QTest::newRow("simple, last of each pupil") << Filters{-1, 0, {}, true} << 0
            << QStringList{"33 %", "100 %", "100 %", "100 %", "33 %", "100 %", "100 %", "100 %", "67 %", "33 %"} << "1,5,10"
            << "вопрос 1: чаще всего выбирали A — 67 %\nвопрос 5: чаще всего выбирали B — 33 %\n"
               "вопрос 9: чаще всего выбирали A — 33 %\nвопрос 10: чаще всего выбирали A — 67 %"
            << QStringList{"1", "2"};
        // Question 6 was left unanswered, which is wrong but no answer chosen.
        QTest::newRow("medium, since the fourth") << Filters{-1, 2, QDate(2026, 11, 4), false} << 1
            << QStringList{"67 %", "100 %", "100 %", "100 %", "100 %", "67 %", "100 %", "100 %", "100 %", "33 %"} << "10"
            << "вопрос 1: чаще всего выбирали B — 33 %\nвопрос 10: чаще всего выбирали A — 67 %"
            << QStringList{"0", "1", "2"};
        // With the medium level chosen, the page of the simple one has no tests to divide by:
        // every share is 0 %, yet no question is marked as hardest and no wrong choice is named.
        QTest::newRow("simple, filtered out") << Filters{1, 0, {}, false} << 0
            << QStringList{"0 %", "0 %", "0 %", "0 %", "0 %", "0 %", "0 %", "0 %", "0 %", "0 %"} << "" << ""
            << QStringList{"0", "0"};
    }
    void whereTheClassGoesWrong()
    {
        QFETCH(Filters, filters);
        QFETCH(int, level);
        QFETCH(QStringList, shares);
        QFETCH(QString, hardest);
        QFETCH(QString, wrongChoices);
        QFETCH(QStringList, marks);
        auto window = openWindow(folder_.path());
        QTRY_COMPARE(table(*window)->model()->rowCount(), fixtureTests);
        setFilters(*window, filters);
        // The pages are named by their index in allLevels. `level` is the page looked at and is
        // independent of the level filter, which lets the last row look at the page of a level
        // filtered out.
        auto *page = window->findChild<LevelPage *>(QStringLiteral("level%1").arg(level));
        const auto *shareChart = page->findChild<BarChart *>(QStringLiteral("shares"));
        QCOMPARE(barFigures(shareChart->chart()), shares);
        QCOMPARE(markedBars(shareChart->chart()), hardest);
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("wrongChoices"))->text(), wrongChoices);
        QCOMPARE(barFigures(page->findChild<BarChart *>(QStringLiteral("marks"))->chart()), marks);
        // A screen reader gets every figure.
        for (const QString &share : shares)
            QVERIFY(shareChart->accessibleDescription().contains(share));
    }

    void whoChoseEachAnswer_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("answer");  // a letter, or "-" for none
        QTest::addColumn<bool>("right");
        QTest::addColumn<QStringList>("pupils");
        QTest::newRow("question 1, the wrong A") << 1 << "A" << false << QStringList{"Петров Пётр", "Сидоров Семён"};
        // Both spellings are listed as typed and counted as two, because they come from two tests,
        // s1 and s3; only the filter for the last test of each pupil makes them one.
        QTest::newRow("question 1, the right B, one pupil typed twice") << 1 << "B" << true
            << QStringList{"Иванова Анна", "иванова анна"};
        QTest::newRow("question 5, none") << 5 << "-" << false << QStringList{"Петров Пётр"};
        QTest::newRow("question 5, the wrong B") << 5 << "B" << false << QStringList{"Сидоров Семён"};
        QTest::newRow("question 10, the wrong A") << 10 << "A" << false << QStringList{"Петров Пётр", "иванова анна"};
        QTest::newRow("question 2, D chosen by nobody") << 2 << "D" << false << QStringList{};
    }
    void whoChoseEachAnswer()
    {
        QFETCH(int, number);
        QFETCH(QString, answer);
        QFETCH(bool, right);
        QFETCH(QStringList, pupils);
        auto window = openWindow(folder_.path());
        QTRY_COMPARE(table(*window)->model()->rowCount(), fixtureTests);
        auto *page = window->findChild<LevelPage *>(QStringLiteral("level0"));
        auto *answers = page->findChild<QTableWidget *>(QStringLiteral("answers"));
        // The letters stand side by side from firstAnswerColumn on, so A is offset 0 and D offset
        // 3; a question left without an answer has a column of its own.
        const int answerColumn = answer == u"-" ? LevelPage::noAnswerColumn
                                                : LevelPage::firstAnswerColumn + int(answer[0].unicode() - u'A');
        // The first word of the cell is the number of pupils, and the cell of the right answer
        // also says so in words. Row n - 1 is question n.
        const QString cell = answers->item(number - 1, answerColumn)->text();
        QCOMPARE(cell.section(u' ', 0, 0), QString::number(pupils.size()));
        QCOMPARE(cell.contains(QStringLiteral("верный")), right);
        // Making a cell the current one is what fills the list of those who chose it; the count in
        // the cell and the names in the list are thus checked against the same expected pupils.
        answers->setCurrentCell(number - 1, answerColumn);
        QCOMPARE(sorted(listed(page->findChild<QListWidget *>(QStringLiteral("choosers")))), sorted(pupils));
    }

    void aChosenRowShowsItsQuestionsAndAnswers()
    {
        auto window = openWindow(folder_.path());
        QTableView *view = table(*window);
        QTRY_COMPARE(view->model()->rowCount(), fixtureTests);
        // s2, the one test of the fixture that has both a wrong letter, A in question 1, and a
        // question without any answer, 5, among the simple ones.
        const int row = int(columnValues(view->model(), column(QStringLiteral("начало")))
                                .indexOf(QStringLiteral("2026-11-02 08:00")));
        view->selectRow(row);
        const QString details = window->findChild<QPlainTextEdit *>(QStringLiteral("details"))->toPlainText();
        const Question &first = *question(Level::Simple, 1);
        const auto utf8 = [](std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); };
        QVERIFY(details.contains(QStringLiteral("Петров Пётр")));
        QVERIFY(details.contains(utf8(first.text)));
        // answers[0] is the text of A, which was chosen, and answers[1] that of B, the key's
        // letter for this question. The details have to give letter and text for both.
        QVERIFY(details.contains(QStringLiteral("выбран: A — %1 (неверно)").arg(utf8(first.answers[0]))));
        QVERIFY(details.contains(QStringLiteral("верный: B — %1").arg(utf8(first.answers[1]))));
        QVERIFY(details.contains(QStringLiteral("выбран: ответа нет (неверно)")));
    }

    void theFilesThatAreNoResultAreListedWithWhy()
    {
        auto window = openWindow(folder_.path());
        QTRY_COMPARE(table(*window)->model()->rowCount(), fixtureTests);
        auto *skipped = window->findChild<QTableWidget *>(QStringLiteral("skipped"));
        // The rows of the table do not prove that the skipped files are listed too, so this count
        // is waited for on its own.
        QTRY_COMPARE(skipped->rowCount(), 4);
        // A QMap keeps its keys sorted, so the names compare with a fixed list whatever order the
        // table has them in.
        QMap<QString, QString> why;
        for (int row = 0; row < skipped->rowCount(); ++row)
            why[skipped->item(row, 0)->text()] = skipped->item(row, 1)->text();
        // The fresh .part is a write in progress: not listed.
        QCOMPARE(why.keys(), (QStringList{"big.json", "cut.json.part", "notes.txt", "other.json"}));
        QVERIFY(why[QStringLiteral("big.json")].contains(QStringLiteral("64 КиБ")));
        QVERIFY(why[QStringLiteral("cut.json.part")].contains(QStringLiteral("прервана")));
        QVERIFY(why[QStringLiteral("notes.txt")].contains(QStringLiteral("не JSON")));
        QVERIFY(why[QStringLiteral("other.json")].contains(QStringLiteral("не результат")));
    }

    void aResultRenamedInWhileOpenAppears()
    {
        QTemporaryDir root;
        const QDir folder(root.filePath(QStringLiteral("класс")));
        QVERIFY(QDir().mkpath(folder.path()));
        writeResult(folder, QStringLiteral("first.json"),
                    pupilResult(Level::Simple, "BCBCADADBC", at(11, 2, 9, 0), QStringLiteral("Иванова Анна"), QStringLiteral("8А")));
        auto window = openWindow(folder.path());
        // Waiting for this message and not just for the row shows that the window has finished its
        // first look, and that a file which was there from the start is not counted as having
        // arrived.
        QTRY_VERIFY(window->statusBar()->currentMessage().contains(QStringLiteral("с открытия окна пришло: 0")));
        QCOMPARE(table(*window)->model()->rowCount(), 1);
        // Written whole elsewhere and renamed in, as the pupil's journal does.
        writeResult(QDir(root.path()), QStringLiteral("second.json"),
                    pupilResult(Level::Hard, "DCABADBCAD", at(11, 2, 9, 30), QStringLiteral("Петров Пётр"), QStringLiteral("8А")));
        // Both folders lie under the same temporary root, so the rename moves the finished file in
        // one step and the window cannot meet it half written.
        QVERIFY(QFile::rename(root.filePath(QStringLiteral("second.json")), folder.filePath(QStringLiteral("second.json"))));
        QTRY_COMPARE_WITH_TIMEOUT(table(*window)->model()->rowCount(), 2, 2000);
        QTRY_VERIFY(window->statusBar()->currentMessage().contains(QStringLiteral("с открытия окна пришло: 1")));
        // Looked at again and again, the files already read are not rows twice.
        QTest::qWait(FolderReader::lookEveryMilliseconds + 500);
        QCOMPARE(table(*window)->model()->rowCount(), 2);
    }

    // What a file says about its machine and login is shown as written, never read as markup,
    // and a name of any length does not push the marks out of the table.
    void outsideTextIsShownAsItIs()
    {
        QTemporaryDir root;
        // No pupil is named, so this text of 10000 letters is what the table shows as the pupil.
        // The details must hold it whole, while no column may grow wider than 400 pixels.
        const QString login(10000, u'я');
        TestResult result = sampleResult(Level::Simple, "BCBCADADBC", at(11, 2, 9, 0),
                                         {QStringLiteral("1.0"), QStringLiteral("<b>pc</b>&amp;"), login});
        writeResult(QDir(root.path()), QStringLiteral("odd.json"), result);
        auto window = openWindow(root.path());
        QTableView *view = table(*window);
        QTRY_COMPARE(view->model()->rowCount(), 1);
        view->selectRow(0);
        const QString details = window->findChild<QPlainTextEdit *>(QStringLiteral("details"))->toPlainText();
        // Read as markup, the tags would vanish and the entity would become a plain "&"; finding
        // the text letter for letter shows that neither happened.
        QVERIFY(details.contains(QStringLiteral("<b>pc</b>&amp;")));
        QVERIFY(details.contains(login));
        for (int column = 0; column < view->model()->columnCount(); ++column)
            QVERIFY(view->columnWidth(column) <= 400);
    }

    void aFolderThatCannotBeListedIsOneLineAndNothingElseTillItCan()
    {
        // Inside root_ but not in the shared folder, since the test creates it later and puts
        // results in it.
        const QString missing = root_.filePath(QStringLiteral("нет-такой"));
        auto window = openWindow(missing);
        auto *line = window->findChild<QLabel *>(QStringLiteral("unlisted"));
        QTRY_VERIFY(line->isVisible());
        QVERIFY(line->text().contains(QDir::toNativeSeparators(missing)));
        QVERIFY(!table(*window)->isVisible());
        // A share that comes back is read without opening the window again.
        QVERIFY(QDir().mkpath(missing));
        writeResult(QDir(missing), QStringLiteral("back.json"),
                    pupilResult(Level::Simple, "BCBCADADBC", at(11, 2, 9, 0), QStringLiteral("Иванова Анна"), QStringLiteral("8А")));
        // Nothing can be watched while the folder does not exist, so its return is noticed at the
        // next timed look at the latest; two seconds are added for the reading.
        QTRY_VERIFY_WITH_TIMEOUT(table(*window)->isVisible(), FolderReader::lookEveryMilliseconds + 2000);
        QVERIFY(!line->isVisible());
        QTRY_COMPARE(table(*window)->model()->rowCount(), 1);
        // And watched from then on: a result shows sooner than the next look on the timer.
        writeResult(QDir(root_.path()), QStringLiteral("later.json"),
                    pupilResult(Level::Simple, "BCBCADADBC", at(11, 2, 10, 0), QStringLiteral("Петров Пётр"), QStringLiteral("8А")));
        // Written in root_ first and then renamed in, so the folder sees one event with a complete
        // file.
        QVERIFY(QFile::rename(root_.filePath(QStringLiteral("later.json")), QDir(missing).filePath(QStringLiteral("later.json"))));
        QTRY_COMPARE_WITH_TIMEOUT(table(*window)->model()->rowCount(), 2, 1000);
    }

    void theCsvHoldsTheTestsShown()
    {
        auto window = openWindow(folder_.path());
        QTRY_COMPARE(table(*window)->model()->rowCount(), fixtureTests);
        setFilters(*window, Filters{2, 0, {}, false});
        // Descending puts h2 of 12:30 before h1 of 12:00; the file has to follow, which shows that
        // it is written from the view and not from the results as read.
        table(*window)->sortByColumn(column(QStringLiteral("начало")), Qt::DescendingOrder);
        // Saved in root_, outside the folder the window reads.
        const QString path = root_.filePath(QStringLiteral("класс.csv"));
        QVERIFY(window->saveCsv(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // The header and the two hard tests. The file ends its lines with CR LF, and the empty
        // piece after the last one is dropped by SkipEmptyParts, so it does not count.
        QCOMPARE(lines.size(), 3);
        // In the order the table shows.
        QVERIFY(lines[1].contains(QStringLiteral("2026-11-05 12:30")));
        QVERIFY(lines[2].contains(QStringLiteral("2026-11-05 12:00")));
    }

    void thePdfReadsBackWithTheClass()
    {
        auto window = openWindow(folder_.path());
        QTRY_COMPARE(table(*window)->model()->rowCount(), fixtureTests);
        setFilters(*window, Filters{0, 0, {}, false});
        const QString path = root_.filePath(QStringLiteral("класс.pdf"));
        QVERIFY(window->savePdf(path));
        QString text;
        // The text comes back through `text`. The reading is a macro and not a function because a
        // failure or a skip in it must leave this test, and a return inside a function would leave
        // only that function.
        READ_PDF(path, text);
        // The simple level covers the second and third of November, which is where the span of
        // dates comes from; "9 75 %" is question 9 with its share, the chart repeated as text.
        for (const QString &expected : {QString::fromUtf8(teacherEntryTitle) + QStringLiteral(": 8-классы"), QStringLiteral("уровень «простой»"),
                                        QStringLiteral("тесты с 02.11.2026 по 03.11.2026"), QStringLiteral("Напечатано"),
                                        QStringLiteral("Петров Пётр"), QStringLiteral("Сидоров Семён"),
                                        QStringLiteral("вопрос 1: чаще всего выбирали A — 50 %"), QStringLiteral("9 75 %")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" is not in:\n") + text));
        // Only the level the filter shows.
        QVERIFY(!text.contains(QStringLiteral("Уровень «сложный»")));
    }

    // The one fixture folder every view reads, in the window and its PDF, against the figures
    // worked out by hand in tests/support/class_fixture.cpp (class_count_test holds the journal's
    // count and --journal to the same figures).
    void theClassFixtureShowsTheFiguresCountedByHand()
    {
        const QString path = root_.filePath(QStringLiteral("фикстура"));
        QVERIFY(QDir().mkpath(path));
        writeClassFixture(path);
        auto window = openWindow(path);
        QTableView *view = table(*window);
        QTRY_COMPARE(view->model()->rowCount(), classFixture::tests);
        auto *skipped = window->findChild<QTableWidget *>(QStringLiteral("skipped"));
        // A copy of a result already there is listed as skipped with that reason, and does not add
        // a row.
        QTRY_COMPARE(skipped->rowCount(), 1);
        QCOMPARE(skipped->item(0, 0)->text(), QString::fromUtf8(classFixture::copyName));
        QVERIFY(skipped->item(0, 1)->text().contains(QStringLiteral("копия")));
        // "8А", "8 А" and "8A" listed once, beside 8Б.
        auto *classes = window->findChild<QComboBox *>(QStringLiteral("classFilter"));
        // The first entry is every class, followed by the two that the files name.
        QTRY_COMPARE(classes->count(), 3);
        for (int index = 0; index < int(allLevels.size()); ++index) {
            const classFixture::LevelFigures expected = classFixture::level(index);
            auto *page = window->findChild<LevelPage *>(QStringLiteral("level%1").arg(index));
            const BarChartData shares = page->findChild<BarChart *>(QStringLiteral("shares"))->chart();
            QCOMPARE(barFigures(shares), expected.shares);
            QCOMPARE(markedBars(shares), expected.worst);
            QCOMPARE(barFigures(page->findChild<BarChart *>(QStringLiteral("marks"))->chart()), expected.marks);
            // The first label found on the page is taken to be its heading, so a label created
            // before it in LevelPage would break this check.
            const QString counted = page->findChildren<QLabel *>().front()->text();
            QVERIFY2(counted.startsWith(QStringLiteral("Уровень «%1»: тестов %2").arg(levelName(allLevels[std::size_t(index)])).arg(expected.tests)),
                     qPrintable(counted));
            // Compares two truths: the remark about another bank has to be there when such tests
            // exist and absent when there are none.
            QCOMPARE(counted.contains(QStringLiteral("другой банк вопросов: %1").arg(expected.otherBank)), expected.otherBank > 0);
        }
        window->findChild<QCheckBox *>(QStringLiteral("lastOfEachPupil"))->setChecked(true);
        QCOMPARE(view->model()->rowCount(), classFixture::lastOfEachPupil);
        // Cleared again before the classes are counted, so that each of the next two figures
        // depends on the class alone.
        window->findChild<QCheckBox *>(QStringLiteral("lastOfEachPupil"))->setChecked(false);
        classes->setCurrentIndex(classes->findText(QStringLiteral("8Б")));
        QCOMPARE(view->model()->rowCount(), classFixture::testsOf8B);
        classes->setCurrentIndex(classes->findText(QStringLiteral("8А")));
        QCOMPARE(view->model()->rowCount(), classFixture::testsOf8A);
        // Back to every class, because the PDF holds the tests shown and is expected below to hold
        // all of them.
        classes->setCurrentIndex(0);

        const QString pdf = root_.filePath(QStringLiteral("фикстура.pdf"));
        QVERIFY(window->savePdf(pdf));
        QString text;
        READ_PDF(pdf, text);
        // A row per test, each with its start.
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("2026-11-0[23] \\d\\d:\\d\\d"))), classFixture::tests);
        QVERIFY2(text.contains(QStringLiteral("тестов %1").arg(classFixture::tests)), qPrintable(text));
        // Runs of blanks and line breaks become single blanks, so that phrases can be found
        // although the layout of the page spreads or wraps them.
        const QString flat = text.simplified();
        for (int index = 0; index < int(allLevels.size()); ++index) {
            const classFixture::LevelFigures expected = classFixture::level(index);
            const QString level = levelName(allLevels[std::size_t(index)]);
            QVERIFY2(flat.contains(QStringLiteral("Уровень «%1»: тестов %2").arg(level).arg(expected.tests)), qPrintable(level));
            // The chart in words: each question's share, the worst said so.
            for (int n = 1; n <= questionsPerLevel; ++n) {
                // Split at the commas first: a plain search for "1" in "1,5,10" would also find it
                // in the 10.
                const bool worst = expected.worst.split(u',').contains(QString::number(n));
                // Question 9 at 75 % reads "9 75 %", with the remark after it if it is among the
                // worst. The shares are counted from 0 and the questions from 1.
                const QString bar = QStringLiteral("%1 %2%3").arg(n).arg(expected.shares[n - 1], worst ? QStringLiteral(" (хуже всех)") : QString());
                QVERIFY2(flat.contains(bar), qPrintable(level + u' ' + bar));
            }
        }
        QVERIFY(flat.contains(QStringLiteral("другой банк вопросов: 1")));
        for (const QString &gone : {QStringLiteral("Зайцев"), QStringLiteral("копия")})
            QVERIFY2(!flat.contains(gone), qPrintable(gone));
    }

    // A question nobody got right is a visible red stub, not an empty place.
    void aBarOfNothingIsAVisibleStub()
    {
        BarChart chart;
        chart.resize(400, 200);
        // The first bar is 0 and marked, the second is full and unmarked, so the marking colour
        // can come only from the bar that has no height.
        chart.setChart({QStringLiteral("доля"), {{QStringLiteral("1"), 0.0, QStringLiteral("0 %"), true},
                                                  {QStringLiteral("2"), 1.0, QStringLiteral("100 %"), false}}});
        const QImage image = chart.grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() / 2; ++x)
                red += image.pixelColor(x, y) == toQColor(WrongColor) ? 1 : 0;
        QVERIFY2(red > 0, "the 0 % bar draws nothing");
    }

    // The filter row alone: what a teacher sets is the one filter it emits, said in words the
    // status line and the PDF's header repeat.
    void theFilterRowSaysWhatItLetsThrough_data()
    {
        QTest::addColumn<int>("classIndex");  // 0 every class, then as offered
        QTest::addColumn<int>("level");       // index into allLevels, or -1
        QTest::addColumn<int>("days");        // every day, today, between
        QTest::addColumn<bool>("last");
        QTest::addColumn<ClassFilter>("filter");
        QTest::addColumn<QString>("words");
        const QDate first(2026, 11, 2), last(2026, 11, 5);
        // The dates are set in every case, yet only the third entry of the day box makes use of
        // them; with the first the filter must equal an empty ClassFilter.
        QTest::newRow("nothing set") << 0 << -1 << 0 << false << ClassFilter{} << "все тесты";
        QTest::newRow("8 А, medium") << 1 << 1 << 0 << false << ClassFilter{QStringLiteral("8 А"), Level::Medium, {}, {}, false}
                                     << "класс 8 А; уровень «средний»";
        QTest::newRow("between two days, last of each") << 0 << -1 << 2 << true << ClassFilter{{}, {}, first, last, true}
            << "с 02.11.2026 по 05.11.2026; только последний тест каждого ученика";
        // Today alone is a span whose two ends are the same day, and the words then name one date
        // and not a range.
        QTest::newRow("today") << 2 << -1 << 1 << false
            << ClassFilter{QStringLiteral("9Б"), {}, QDate::currentDate(), QDate::currentDate(), false}
            << QStringLiteral("класс 9Б; только %1").arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    }
    void theFilterRowSaysWhatItLetsThrough()
    {
        QFETCH(int, classIndex);
        QFETCH(int, level);
        QFETCH(int, days);
        QFETCH(bool, last);
        QFETCH(ClassFilter, filter);
        QFETCH(QString, words);
        FilterRow row;
        row.offerClasses({QStringLiteral("8 А"), QStringLiteral("9Б")});
        std::optional<ClassFilter> told;
        // Each change replaces the last, so after all the boxes are set `told` holds the filter
        // that the teacher's window would be using.
        connect(&row, &FilterRow::changed, this, [&](const ClassFilter &emitted) { told = emitted; });
        row.findChild<QComboBox *>(QStringLiteral("classFilter"))->setCurrentIndex(classIndex);
        row.findChild<QComboBox *>(QStringLiteral("levelFilter"))->setCurrentIndex(level + 1);
        row.findChild<QDateEdit *>(QStringLiteral("since"))->setDate(QDate(2026, 11, 2));
        row.findChild<QDateEdit *>(QStringLiteral("until"))->setDate(QDate(2026, 11, 5));
        row.findChild<QComboBox *>(QStringLiteral("dayFilter"))->setCurrentIndex(days);
        row.findChild<QCheckBox *>(QStringLiteral("lastOfEachPupil"))->setChecked(last);
        // The dates were set, so it told of a change at least once: the last it told is what it shows.
        QVERIFY(told);
        QCOMPARE(*told, filter);
        // The filter can be learnt from the signal or by asking; both have to agree, or the table
        // and the status line could speak of different tests.
        QCOMPARE(row.filter(), filter);
        QCOMPARE(row.filter().inWords(), words);
        // The dates are for "за даты" only.
        QCOMPARE(row.findChild<QDateEdit *>(QStringLiteral("until"))->isEnabled(), days == 2);
    }

    void theStatusLineSaysTheFilter()
    {
        auto window = openWindow(folder_.path());
        QTRY_COMPARE(table(*window)->model()->rowCount(), fixtureTests);
        setFilters(*window, Filters{1, 0, {}, true});
        // The words of the filter stand at the very end of the message, after the counts.
        QVERIFY2(window->statusBar()->currentMessage().endsWith(
                     QStringLiteral("отбор: уровень «средний»; только последний тест каждого ученика")),
                 qPrintable(window->statusBar()->currentMessage()));
    }

    void theFoldersOpenedAreRemembered()
    {
        {
            // Opening a window is enough to put its folder first in the list. The braces close the
            // window before the folders below are added.
            auto window = openWindow(folder_.path());
            QTRY_COMPARE(rememberedFolders().value(0), folder_.absolutePath());
        }
        rememberFolder(QStringLiteral("/школа/8а"));
        rememberFolder(QStringLiteral("/школа/9б"));
        // Remembering a folder again moves it to the front without a second entry: 8а, then 9б and
        // 8а, then 8а and 9б. The paths need not exist.
        rememberFolder(QStringLiteral("/школа/8а"));
        QCOMPARE(rememberedFolders().mid(0, 2), (QStringList{"/школа/8а", "/школа/9б"}));
        QCOMPARE(rememberedFolders().count(QStringLiteral("/школа/8а")), 1);
    }

    void screenshot()
    {
        // Runs only on request: the variable names the folder that receives the pictures and PDFs,
        // and without it the test is skipped.
        const QString shots = qEnvironmentVariable("TEACHER_WINDOW_SCREENSHOTS");
        if (shots.isEmpty())
            QSKIP("TEACHER_WINDOW_SCREENSHOTS names no folder for the screenshots and the printed pages");
        auto window = openWindow(folder_.path());
        QTRY_COMPARE(table(*window)->model()->rowCount(), fixtureTests);
        table(*window)->selectRow(1);
        QVERIFY(window->grab().save(QDir(shots).filePath(QStringLiteral("teacher-tests.png"))));
        auto *tabs = window->findChild<QTabWidget *>();
        tabs->setCurrentIndex(1);
        QVERIFY(window->grab().save(QDir(shots).filePath(QStringLiteral("teacher-levels.png"))));
        tabs->setCurrentIndex(2);
        QVERIFY(window->grab().save(QDir(shots).filePath(QStringLiteral("teacher-skipped.png"))));
        QVERIFY(window->savePdf(QDir(shots).filePath(QStringLiteral("teacher-class.pdf"))));

        // The class fixture on the usual classroom laptop's screen, its medium level shown.
        const QString path = root_.filePath(QStringLiteral("8А и 8Б"));
        QVERIFY(QDir().mkpath(path));
        writeClassFixture(path);
        auto fixture = openWindow(path);
        fixture->resize(1366, 768);
        QTRY_COMPARE(table(*fixture)->model()->rowCount(), classFixture::tests);
        QVERIFY(fixture->grab().save(QDir(shots).filePath(QStringLiteral("teacher-fixture-tests.png"))));
        fixture->findChild<QTabWidget *>()->setCurrentIndex(1);
        // The tabs of the levels are nested in the outer ones and are recognised by having one tab
        // for each level. Should the outer widget match as well, index 1 is the tab it already
        // shows.
        for (auto *levels : fixture->findChildren<QTabWidget *>())
            if (levels->count() == int(allLevels.size()))
                levels->setCurrentIndex(1);
        QVERIFY(fixture->grab().save(QDir(shots).filePath(QStringLiteral("teacher-fixture-medium.png"))));
        QVERIFY(fixture->savePdf(QDir(shots).filePath(QStringLiteral("teacher-fixture.pdf"))));
    }

    // QTest calls this after the last test, so it covers all the windows opened on the shared
    // folder. A test that writes into folder_ would fail here and not where it wrote.
    void cleanupTestCase()
    {
        // Opened, filtered, sorted and saved from many times, the folder is as it was.
        QCOMPARE(folderState(folder_), before_);
    }
};

// Creates the application object that widgets need and runs the private slots in the order they
// are declared; one with a partner ending in _data runs once for each row of it.
QTEST_MAIN(TeacherWindowTest)
#include "teacher_window_test.moc"
