// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's window running a lesson: lessons opened by its button and dialogs, pupils played
// by the pupil's own finder and link over real sockets. The window probes for its own code by
// broadcast, so this runs alone in a network namespace of its own (tests/alone-on-loopback), and
// the other machine of the room is a namespace this test makes beside it.

#include "journal/result_format.h"
#include "lesson/identifiers.h"
#include "lesson/lesson_finder.h"
#include "lesson/lesson_host.h"
#include "lesson/lesson_link.h"
#include "teacher/kept_lessons.h"
#include "teacher/teacher_window.h"
#include "tests/support/sample_result.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QPointer>
#include <QProcess>
#include <QSemaphore>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>
#include <memory>

using namespace physics;

namespace {

const QHostAddress loopback(QHostAddress::LocalHost);
const ResultOrigin origin{QStringLiteral("1.0"), QStringLiteral("pc-07"), QStringLiteral("ученик")};
// Right, right, wrong, right, …
constexpr std::string_view answers = "ABCDABCDAB";
// The order must match the columns of the window's pupils table, since `cell` passes these numbers
// straight to the model. A column added there in the middle shifts the ones after it here.
enum Column { ClassColumn, PupilColumn, MachineColumn, LevelColumn, QuestionColumn, RightColumn, StateColumn };

// Results of different pupils share answers, level and moment, and differ in name and class alone.
// The fixed date keeps the result, and so the file name worked out from it, the same from run to
// run.
TestResult resultOf(const QString &pupil, const QString &schoolClass)
{
    TestResult result = sampleResult(Level::Simple, answers, QDateTime(QDate(2026, 3, 2), QTime(10, 15, 3)), origin);
    result.pupil = pupil;
    result.schoolClass = schoolClass;
    return result;
}

// The count of right answers a pupil would report after that many questions: 2 after the second,
// still 2 after the wrong third, 3 after the fourth. `questions` must not exceed the number of
// verdicts, as nothing here checks it.
int rightAmongFirst(const TestResult &result, int questions)
{
    return int(std::count(result.verdicts.begin(), result.verdicts.begin() + questions, true));
}

// Does `act` to the next modal dialog once it shows, as the teacher would answer it.
void whenDialogShows(std::function<void(QWidget *)> act)
{
    // Must be set up before the step that opens the dialog: a modal dialog holds its caller until
    // it is answered, and it is the dialog's own event loop that lets this timer fire. The timer
    // is on the heap because it outlives this call.
    auto *watch = new QTimer;
    watch->setInterval(20);
    QObject::connect(watch, &QTimer::timeout, [watch, act] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            // Stopped before `act` runs, because `act` may open a further dialog whose event loop
            // would let this timer fire again and answer the wrong one. deleteLater, not delete,
            // since the timer is still in the middle of its own signal.
            watch->stop();
            watch->deleteLater();
            act(dialog);
        }
    });
    watch->start();
}

// A button that is not found fails the test with its name as the message, but QVERIFY2 returns
// from this helper alone: the caller goes on.
void click(QWidget *dialog, const char *button)
{
    auto *found = dialog->findChild<QAbstractButton *>(QLatin1String(button));
    QVERIFY2(found, button);
    QTest::mouseClick(found, Qt::LeftButton);
}

// A pupil's program in the lesson: found by the code as the pupil types it, then linked.
struct Pupil {
    // Resetting the pupil destroys the link with it, which is how the tests play a pupil's machine
    // dropping out of the lesson.
    std::unique_ptr<LessonLink> link;
    QString test = newIdentifier();
    TestResult result;
    // Filled by the connections `joinLesson` makes, in the order the answers arrive, so a test can
    // compare the whole list and notice an answer that came twice.
    std::vector<QString> receipts;
    std::vector<RefusalReason> refusals;
};

// Another machine of the room, with a teacher's window of its own: a host on a thread whose
// sockets live in a network namespace of their own, joined to this test's by a pair of virtual
// Ethernet ends. Nothing of it reaches beyond the two namespaces this test runs in.
class OtherMachine : public QThread {
public:
    static constexpr const char *teacherEnd = "lw-teacher";
    static constexpr const char *otherEnd = "lw-other";

    // The order matters. The host is destroyed on the thread it was made on, while that thread's
    // event loop still runs; only then is the loop ended and waited for. Deleting one end of the
    // pair removes the other as well. Where the thread never got its namespace, `context_` is null
    // and the first step is passed over.
    ~OtherMachine() override
    {
        if (context_)
            QMetaObject::invokeMethod(context_, [this] { host_.reset(); }, Qt::BlockingQueuedConnection);
        quit();
        wait();
        QProcess::execute(QStringLiteral("ip"), {QStringLiteral("link"), QStringLiteral("del"), QLatin1String(teacherEnd)});
    }

    // What failed, if anything.
    QString join()
    {
        // Waits until `run` has tried to move into its namespace. The semaphore also makes
        // `threadId_`, `unshareError_` and `context_`, all written on the other thread before the
        // release, readable here.
        start();
        namespaced_.acquire();
        if (threadId_ < 0)
            return QStringLiteral("unshare: %1").arg(QString::fromLocal8Bit(strerror(unshareError_)));
        // The path goes through the task, not the process: the process's own entry would name the
        // main thread's namespace, which is the one this test sits in.
        const QString other = QStringLiteral("/proc/%1/task/%2/ns/net").arg(getpid()).arg(threadId_);
        const std::vector<QStringList> steps = {
            {"ip", "link", "add", teacherEnd, "type", "veth", "peer", "name", otherEnd, "netns", QString::number(threadId_)},
            {"ip", "addr", "add", "10.77.0.1/24", "dev", teacherEnd},
            {"ip", "link", "set", teacherEnd, "up"},
            {"nsenter", "--net=" + other, "ip", "addr", "add", "10.77.0.2/24", "dev", otherEnd},
            {"nsenter", "--net=" + other, "ip", "link", "set", otherEnd, "up"},
            {"nsenter", "--net=" + other, "ip", "link", "set", "lo", "up"},
        };
        // Stops at the first command that fails and hands it back as typed, since the later ones
        // build on it.
        for (const QStringList &step : steps)
            if (QProcess::execute(step.front(), step.mid(1)) != 0)
                return step.join(u' ');
        return {};
    }

    // Opens a lesson of this code there, in place of the one before; what failed, if anything.
    QString host(const QString &code)
    {
        QString failed;
        // Runs on the other thread, so the host and its sockets are made in that thread's
        // namespace. The call blocks until that is done, which is what allows the lambda to hold
        // `failed` and `code` by reference. Needs a `join` that succeeded, as `context_` is null
        // otherwise.
        QMetaObject::invokeMethod(context_, [&] {
            // The earlier host is gone before the new one is constructed, so the two never stand
            // side by side.
            host_.reset();
            LessonHostSettings settings;
            settings.code = code;
            settings.lessons = {{newIdentifier(), folder_.path()}};
            settings.logFolder = folder_.path();
            settings.machine = QStringLiteral("other-pc");
            host_ = std::make_unique<LessonHost>(settings);
            failed = host_->open().value_or(QString());
        }, Qt::BlockingQueuedConnection);
        return failed;
    }

protected:
    void run() override
    {
        // Namespaces are each thread's own: this one alone moves.
        threadId_ = unshare(CLONE_NEWNET) == 0 ? int(syscall(SYS_gettid)) : -1;
        // errno belongs to the thread, so it is copied here for `join` to read. It means something
        // only where `threadId_` is negative.
        unshareError_ = errno;
        // An object living on this thread, through which the others queue work to it. It is in
        // place before the semaphore is released, so whoever waited in `join` finds it set.
        QObject context;
        context_ = &context;
        namespaced_.release();
        // Without a namespace of its own the thread ends at once, so no host can be opened from it
        // on the test's own network. `context_` is cleared on both ways out, because the object it
        // points to dies with this function.
        if (threadId_ >= 0)
            exec();
        context_ = nullptr;
    }

private:
    QSemaphore namespaced_;
    int threadId_ = -1;
    int unshareError_ = 0;
    QObject *context_ = nullptr;
    // Made and reset on the other thread alone; the destructor has emptied it there before the
    // members are destroyed on the test's thread.
    std::unique_ptr<LessonHost> host_;
    QTemporaryDir folder_;
};

} // namespace

// Tests share no state but this object: `init` gives the next one a fresh home with two saved
// results in its class folder, and `cleanup` removes it. A typical test opens a window, opens a
// lesson through its dialogs, lets pupils join over sockets, and then reads the window's table and
// lines.
class LessonWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theButtonIsOfferedWhereThisMachineHostsLessons_data();
    void theButtonIsOfferedWhereThisMachineHostsLessons();
    void eachPressShowsInItsPupilsRow();
    void aLinkDroppedShowsAsLost();
    void anEndedLessonTakesNoNewTestButTheOutstandingOne();
    void aWindowOpenedAgainGoesOnWithTheSameLesson();
    void aFolderThatCannotBeWrittenIsRefusedInOneLine();
    void anotherMachineAnsweringToTheCodeIsNamed();

private:
    std::unique_ptr<TeacherWindow> openWindow(const QString &folder);
    // Presses "Начать урок" and answers its dialog: going on where `goOn`, else for `classes`.
    void openLesson(TeacherWindow &window, bool goOn, const QStringList &classes = {QStringLiteral("8А")});
    // Null where the lesson was not found or the link did not come up in time, so a caller checks
    // it before use.
    std::unique_ptr<Pupil> joinLesson(const QString &pupil);
    // Null while the window has no lesson tab, which the test of a refused lesson relies on.
    // `cell` does not check for that and needs an open lesson.
    static QTableView *pupilsTable(TeacherWindow &window) { return window.findChild<QTableView *>(QStringLiteral("lessonPupils")); }
    static QString cell(TeacherWindow &window, int row, int column);
    static QString line(TeacherWindow &window, const char *name);
    static QAbstractButton *lessonButton(TeacherWindow &window)
    {
        return window.findChild<QAbstractButton *>(QStringLiteral("lessonButton"));
    }
    // The kept lessons come newest first, so the front one is the lesson just opened. At least one
    // must be kept: front() of an empty list is undefined.
    KeptLesson openedLesson() const { return readKeptLessons(teacherSettingsFolder()).front(); }
    QStringList filesIn(const QString &folder) const;

    std::unique_ptr<QTemporaryDir> home_;
    QString classFolder_;
};

void LessonWindowTest::initTestCase()
{
    // Test mode moves the standard locations to a directory of their own under the home, so a run
    // leaves the user's real settings alone. `init` then points HOME at a new place for the test
    // to come.
    QStandardPaths::setTestModeEnabled(true);
    // The window probes by broadcast: anywhere but a namespace of its own, that reaches the machine's network.
    const auto interfaces = QNetworkInterface::allInterfaces();
    // An interface that is down is let pass, loopback always is. The virtual pair of the last test
    // does not trip this, since it is made long after this function has run. A failure here keeps
    // all the tests from running.
    for (const QNetworkInterface &interface : interfaces)
        if (!interface.flags().testFlag(QNetworkInterface::IsLoopBack) && interface.flags().testFlag(QNetworkInterface::IsUp))
            QFAIL(qPrintable(QStringLiteral("runs only where loopback alone is up (tests/alone-on-loopback); %1 is up").arg(interface.name())));
}

void LessonWindowTest::init()
{
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    // The teacher's own settings and data, each test's own.
    qputenv("HOME", home_->path().toLocal8Bit());
    classFolder_ = home_->filePath(QStringLiteral("класс"));
    QVERIFY(QDir().mkpath(classFolder_));
    // Two results of two classes, saved with 8Б first. The class dialog is expected to offer
    // exactly 8А and 8Б, and a third result saved during a lesson makes the window's total 3, so a
    // change here has to be followed in those checks.
    for (const auto &[pupil, schoolClass] : {std::pair{"Петров Пётр", "8Б"}, std::pair{"Сидорова Анна", "8А"}}) {
        const TestResult result = resultOf(QString::fromUtf8(pupil), QString::fromUtf8(schoolClass));
        QFile file(QDir(classFolder_).filePath(resultFileName(result)));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(resultToJson(result)) > 0);
    }
}

void LessonWindowTest::cleanup()
{
    // The windows are locals of the tests and are gone by now, so the folder is not removed from
    // under one still open.
    home_.reset();
}

std::unique_ptr<TeacherWindow> LessonWindowTest::openWindow(const QString &folder)
{
    auto window = std::make_unique<TeacherWindow>(folder, LessonSettings{});
    window->show();
    return window;
}

void LessonWindowTest::openLesson(TeacherWindow &window, bool goOn, const QStringList &classes)
{
    // The classes in the dialog come from the results in the folder, so the button is pressed only
    // once the status bar no longer says that they are being read.
    QTRY_VERIFY(!window.statusBar()->currentMessage().contains(QStringLiteral("читается")));
    // An ended lesson's tab gives way to the new one's.
    const QPointer<QWidget> before = window.findChild<QWidget *>(QStringLiteral("lessonTab"));
    // `classes` is captured by value, so the callback holds its own copy and does not depend on
    // the caller's list.
    whenDialogShows([goOn, classes](QWidget *dialog) {
        // Two dialogs can come first. Where an earlier lesson can be continued, the window asks
        // about that, and the class dialog follows only if a new lesson is chosen. Otherwise the
        // class dialog comes straight away and its offers are checked in full.
        if (dialog->objectName() == QLatin1String("goOnQuestion")) {
            if (goOn)
                return click(dialog, "goOn");
            // The watch for the second dialog is set before the click that leads to it. This
            // branch ticks classes that are offered and has no step for typing others.
            whenDialogShows([classes](QWidget *dialog) {
                auto *offered = dialog->findChild<QListWidget *>(QStringLiteral("offeredClasses"));
                for (const QString &schoolClass : classes)
                    for (QListWidgetItem *item : offered->findItems(schoolClass, Qt::MatchExactly))
                        item->setCheckState(Qt::Checked);
                click(dialog, "openLesson");
            });
            return click(dialog, "newLesson");
        }
        QCOMPARE(dialog->objectName(), QStringLiteral("lessonClasses"));
        auto *offered = dialog->findChild<QListWidget *>(QStringLiteral("offeredClasses"));
        auto *open = dialog->findChild<QAbstractButton *>(QStringLiteral("openLesson"));
        // The classes of the folder are offered; none ticked, none typed, no lesson.
        QStringList shown;
        for (int row = 0; row < offered->count(); ++row)
            shown << offered->item(row)->text();
        QCOMPARE(shown, (QStringList{QStringLiteral("8А"), QStringLiteral("8Б")}));
        QVERIFY(!open->isEnabled());
        // An offered class is ticked and one that is not is typed: for 8А and 9В, the first is in
        // the list and the second goes into the field for another class.
        for (const QString &schoolClass : classes) {
            const auto items = offered->findItems(schoolClass, Qt::MatchExactly);
            if (items.isEmpty())
                dialog->findChild<QLineEdit *>(QStringLiteral("anotherClass"))->insert(schoolClass);
            for (QListWidgetItem *item : items)
                item->setCheckState(Qt::Checked);
        }
        QVERIFY(open->isEnabled());
        click(dialog, "openLesson");
    });
    QTest::mouseClick(lessonButton(window), Qt::LeftButton);
    const QTabWidget *tabs = window.findChildren<QTabWidget *>().front();
    // The old and the new tab have the same object name, so the current tab's name alone could be
    // that of the ended lesson. `before` turns null by itself when the old tab is deleted, and is
    // null from the start where there was none.
    QTRY_VERIFY(before.isNull() && tabs->currentWidget()->objectName() == QLatin1String("lessonTab"));
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Урок"));
    // One button both starts and ends a lesson, and its text tells which the next press does.
    QCOMPARE(lessonButton(window)->text(), QStringLiteral("Закончить урок"));
}

std::unique_ptr<Pupil> LessonWindowTest::joinLesson(const QString &pupil)
{
    const KeptLesson lesson = openedLesson();
    // Asks the loopback address directly instead of broadcasting, on the same default port the
    // window was opened with.
    LessonFinder finder({loopback}, LessonSettings{}.port);
    // An optional, so that a search still under way is told apart from one that ended with an
    // empty list.
    std::optional<std::vector<FoundLesson>> found;
    connect(&finder, &LessonFinder::finished, this, [&](const std::vector<FoundLesson> &lessons) { found = lessons; });
    finder.find(lesson.code);
    // The code must lead to exactly one lesson and to the one this window keeps; a second answer
    // fails the join as well.
    if (!QTest::qWaitFor([&] { return found.has_value(); }, 3000) || found->size() != 1 || found->front().lesson != lesson.id)
        return nullptr;
    auto joined = std::make_unique<Pupil>();
    joined->result = resultOf(pupil, lesson.classes.front());
    joined->link = std::make_unique<LessonLink>(LinkPlace{found->front().address, found->front().port, found->front().lesson,
                                                          origin.machine, origin.login});
    // The pupil is handed to the caller, but the object itself stays where it is on the heap, so
    // this pointer remains good for the lambdas. They end with the link, which the pupil owns.
    Pupil *raw = joined.get();
    connect(raw->link.get(), &LessonLink::receipted, this, [raw](const QString &, const QString &name) { raw->receipts.push_back(name); });
    connect(raw->link.get(), &LessonLink::refused, this,
            [raw](RefusalReason reason, const QString &, const QString &) { raw->refusals.push_back(reason); });
    if (!QTest::qWaitFor([&] { return raw->link->isLinked(); }, 3000))
        return nullptr;
    return joined;
}

QString LessonWindowTest::cell(TeacherWindow &window, int row, int column)
{
    const QAbstractItemModel *model = pupilsTable(window)->model();
    // A row that is not there yet reads as empty, so a test can poll for it while the pupil is
    // still arriving.
    return row < model->rowCount() ? model->index(row, column).data().toString() : QString();
}

QString LessonWindowTest::line(TeacherWindow &window, const char *name)
{
    const auto *label = window.findChild<QLabel *>(QLatin1String(name));
    // A label that is missing and one that is hidden both read as empty, which is how the tests
    // check that the window has nothing to say. Visibility is asked relative to the window, so it
    // does not depend on the window being on screen.
    return label && label->isVisibleTo(&window) ? label->text() : QString();
}

QStringList LessonWindowTest::filesIn(const QString &folder) const
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

void LessonWindowTest::theButtonIsOfferedWhereThisMachineHostsLessons_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("host");
    QTest::addColumn<bool>("offered");
    // The button shows only where lessons are enabled and this machine may host them: either
    // switch off by itself hides it.
    QTest::newRow("a teacher's machine") << true << true << true;
    QTest::newRow("a pupils' machine") << true << false << false;
    QTest::newRow("no lessons at this school") << false << true << false;
}

void LessonWindowTest::theButtonIsOfferedWhereThisMachineHostsLessons()
{
    QFETCH(bool, enabled);
    QFETCH(bool, host);
    QFETCH(bool, offered);
    LessonSettings settings;
    settings.enabled = enabled;
    settings.host = host;
    TeacherWindow window(classFolder_, settings);
    window.show();
    // The button is expected to exist in all three rows; where it is not offered it is hidden, not
    // left out.
    QCOMPARE(lessonButton(window)->isVisible(), offered);
}

// The code on the board finds the lesson; each of the pupil's steps shows in the pupil's row
// within a second, the counts on top follow, and the result lands in the class folder.
void LessonWindowTest::eachPressShowsInItsPupilsRow()
{
    auto window = openWindow(classFolder_);
    openLesson(*window, false);
    const KeptLesson lesson = openedLesson();
    QVERIFY(isIdentifier(lesson.id));
    QVERIFY(isLessonCode(lesson.code));
    QCOMPARE(lesson.folder, classFolder_);
    QCOMPARE(lesson.classes, QStringList{QStringLiteral("8А")});
    QVERIFY(line(*window, "lessonHeading").contains(lesson.code));
    // The results go to the class folder itself, so the tab has no other folder to name.
    QVERIFY(line(*window, "lessonFolder").isEmpty());
    QVERIFY(line(*window, "nobodyHeard").isEmpty());

    auto maria = joinLesson(QStringLiteral("Иванова Мария"));
    QVERIFY(maria);
    // Мария's row is waited for before the second pupil joins, which settles that she is row 0 and
    // Павел row 1 in what follows.
    QTRY_COMPARE_WITH_TIMEOUT(cell(*window, 0, StateColumn), QStringLiteral("в уроке"), 1000);
    // A pupil who is linked but has begun no test counts as in the lesson and in neither of the
    // other two numbers.
    QCOMPARE(line(*window, "lessonCounts"), QStringLiteral("в уроке 1 · проходят 0 · закончили 0"));
    auto pavel = joinLesson(QStringLiteral("Орлов Павел"));
    QVERIFY(pavel);
    QTRY_COMPARE_WITH_TIMEOUT(pupilsTable(*window)->model()->rowCount(), 2, 1000);

    maria->link->beginTest(maria->test, Level::Simple, maria->result.pupil, maria->result.schoolClass);
    QTRY_COMPARE_WITH_TIMEOUT(cell(*window, 0, StateColumn), QStringLiteral("проходит"), 1000);
    QCOMPARE(cell(*window, 0, ClassColumn), QStringLiteral("8А"));
    QCOMPARE(cell(*window, 0, PupilColumn), QStringLiteral("Иванова Мария"));
    QCOMPARE(cell(*window, 0, LevelColumn), QStringLiteral("простой"));
    pavel->link->beginTest(pavel->test, Level::Simple, pavel->result.pupil, pavel->result.schoolClass);
    QTRY_COMPARE_WITH_TIMEOUT(line(*window, "lessonCounts"), QStringLiteral("в уроке 2 · проходят 2 · закончили 0"), 1000);
    for (int question = 1; question <= 10; ++question) {
        // The question and the count of right answers travel in one report, so once the question
        // shows, the count is compared without waiting. After the third it reads question 3 of 10
        // with 2 right; the tenth also turns the state to finished.
        maria->link->reportJudged(maria->test, question, rightAmongFirst(maria->result, question));
        QTRY_COMPARE_WITH_TIMEOUT(cell(*window, 0, QuestionColumn), QStringLiteral("вопрос %1 из 10").arg(question), 1000);
        QCOMPARE(cell(*window, 0, RightColumn), QString::number(rightAmongFirst(maria->result, question)));
    }
    pavel->link->reportJudged(pavel->test, 1, 1);
    QTRY_COMPARE_WITH_TIMEOUT(cell(*window, 1, QuestionColumn), QStringLiteral("вопрос 1 из 10"), 1000);
    QCOMPARE(cell(*window, 0, StateColumn), QStringLiteral("закончил"));
    QCOMPARE(line(*window, "lessonCounts"), QStringLiteral("в уроке 2 · проходят 1 · закончили 1"));

    // A screen reader is handed the row whole at its first cell, and each cell with its heading.
    const QModelIndex first = pupilsTable(*window)->model()->index(0, ClassColumn);
    const QString row = first.data(Qt::AccessibleDescriptionRole).toString();
    for (const char *part : {"Класс: 8А", "Ученик: Иванова Мария", "Уровень: простой", "Вопрос: вопрос 10 из 10", "Состояние: закончил"})
        QVERIFY2(row.contains(QString::fromUtf8(part)), qPrintable(row));
    QCOMPARE(first.siblingAtColumn(PupilColumn).data(Qt::AccessibleTextRole).toString(), QStringLiteral("Ученик: Иванова Мария"));

    const QString name = resultFileName(maria->result);
    // The pupil's side names the file and writes its bytes. The checks below expect both unchanged
    // in the class folder.
    maria->link->sendResult(maria->test, name, resultToJson(maria->result));
    QTRY_COMPARE_WITH_TIMEOUT(cell(*window, 0, StateColumn), QStringLiteral("результат сохранён"), 1000);
    // The receipt travels back over the socket, so it may come later than the row's new state and
    // is waited for separately.
    QTRY_COMPARE(maria->receipts, std::vector<QString>{name});
    QVERIFY(filesIn(classFolder_).contains(name));
    QFile saved(QDir(classFolder_).filePath(name));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), resultToJson(maria->result));
    // A saved result leaves the counts as they were: its pupil is still one of the finished.
    QCOMPARE(line(*window, "lessonCounts"), QStringLiteral("в уроке 2 · проходят 1 · закончили 1"));
    // The saved result joins the window's tests, as any file of the folder does.
    QTRY_VERIFY(window->statusBar()->currentMessage().contains(QStringLiteral("из 3")));

    // The board: the code large, the pupils' line, the port.
    QTest::mouseClick(window->findChild<QAbstractButton *>(QStringLiteral("showBoard")), Qt::LeftButton);
    auto *board = window->findChild<QWidget *>(QStringLiteral("lessonBoard"));
    QVERIFY(board && board->isVisible());
    QCOMPARE(board->findChild<QLabel *>(QStringLiteral("boardCode"))->text(), lesson.code);
    QVERIFY(board->findChild<QLabel *>(QStringLiteral("boardCode"))->font().pointSize() >= 100);
    QCOMPARE(board->findChild<QLabel *>(QStringLiteral("boardPupils"))->text(),
             QStringLiteral("Откройте «%1» и введите код урока %2").arg(QString::fromUtf8(lessonEntryTitle), lesson.code));
    QVERIFY(board->findChild<QLabel *>(QStringLiteral("boardWhere"))->text().contains(QString::number(LessonSettings{}.port)));

    // Павел's test was begun and never delivered, so the window asks before closing, and the
    // answer has to be prepared before close() is called.
    pavel.reset();
    whenDialogShows([](QWidget *dialog) { click(dialog, "closeAnyway"); });
    window->close();
}

void LessonWindowTest::aLinkDroppedShowsAsLost()
{
    auto window = openWindow(classFolder_);
    openLesson(*window, false);
    auto maria = joinLesson(QStringLiteral("Иванова Мария"));
    QVERIFY(maria);
    maria->link->beginTest(maria->test, Level::Simple, maria->result.pupil, maria->result.schoolClass);
    maria->link->reportJudged(maria->test, 1, 1);
    QTRY_COMPARE(cell(*window, 0, QuestionColumn), QStringLiteral("вопрос 1 из 10"));
    maria.reset();
    // Only the beginning and the end are compared, since the number of seconds between them
    // depends on when the row is read.
    QTRY_VERIFY_WITH_TIMEOUT(cell(*window, 0, StateColumn).startsWith(QStringLiteral("связь потеряна ")), 1000);
    QVERIFY(cell(*window, 0, StateColumn).endsWith(QStringLiteral(" с назад")));
    // The pupil leaves all three usual counts, though a test was under way, and a fourth appears
    // that is absent while nobody is lost.
    QCOMPARE(line(*window, "lessonCounts"), QStringLiteral("в уроке 0 · проходят 0 · закончили 0 · связь потеряна 1"));
    // The seconds count on.
    QTRY_COMPARE_WITH_TIMEOUT(cell(*window, 0, StateColumn), QStringLiteral("связь потеряна 2 с назад"), 3500);
    whenDialogShows([](QWidget *dialog) { click(dialog, "closeAnyway"); });
    window->close();
}

// "Закончить урок": a test begun before still delivers, a new one is refused, and what is still
// to come is listed; the window asks before it is closed on it.
void LessonWindowTest::anEndedLessonTakesNoNewTestButTheOutstandingOne()
{
    auto window = openWindow(classFolder_);
    openLesson(*window, false);
    auto maria = joinLesson(QStringLiteral("Иванова Мария"));
    auto pavel = joinLesson(QStringLiteral("Орлов Павел"));
    QVERIFY(maria && pavel);
    maria->link->beginTest(maria->test, Level::Simple, maria->result.pupil, maria->result.schoolClass);
    for (int question = 1; question <= 3; ++question)
        maria->link->reportJudged(maria->test, question, rightAmongFirst(maria->result, question));
    QTRY_COMPARE(cell(*window, 0, QuestionColumn), QStringLiteral("вопрос 3 из 10"));

    QTest::mouseClick(lessonButton(*window), Qt::LeftButton);
    QCOMPARE(lessonButton(*window)->text(), QStringLiteral("Начать урок"));
    // The list names the pupil, the class and the last question reported, taken from the third
    // report above.
    QVERIFY(line(*window, "outstandingTests").contains(QStringLiteral("Иванова Мария, 8А: вопрос 3 из 10")));

    pavel->link->beginTest(pavel->test, Level::Simple, pavel->result.pupil, pavel->result.schoolClass);
    // Павел linked before the lesson ended and stays linked; it is the new test that is turned
    // away. His row remains, with no name in it, because the name comes with a test that is
    // accepted.
    QTRY_COMPARE(pavel->refusals, std::vector<RefusalReason>{RefusalReason::LessonEnded});
    QCOMPARE(pupilsTable(*window)->model()->rowCount(), 2);
    QCOMPARE(cell(*window, 1, PupilColumn), QString());

    // Closing now asks, naming how many and whose; kept open, the test still comes in.
    QString asked;
    // `asked` can be captured by reference because close() returns only after the dialog has been
    // answered.
    whenDialogShows([&asked](QWidget *dialog) {
        asked = static_cast<QMessageBox *>(dialog)->text();
        click(dialog, "keepOpen");
    });
    window->close();
    QVERIFY(window->isVisible());
    QVERIFY2(asked.contains(QStringLiteral("Ещё не сданы тесты: 1 (Иванова Мария, 8А")), qPrintable(asked));

    // The reports go on from question 4 over the link that was open all along, as ending the
    // lesson did not cut it.
    for (int question = 4; question <= 10; ++question)
        maria->link->reportJudged(maria->test, question, rightAmongFirst(maria->result, question));
    const QString name = resultFileName(maria->result);
    maria->link->sendResult(maria->test, name, resultToJson(maria->result));
    QTRY_COMPARE(maria->receipts, std::vector<QString>{name});
    QVERIFY(filesIn(classFolder_).contains(name));
    QCOMPARE(cell(*window, 0, StateColumn), QStringLiteral("результат сохранён"));
    QCOMPARE(line(*window, "outstandingTests"), QStringLiteral("Урок закончен: все начатые тесты сданы."));
    // Nothing is outstanding any more, so no question is expected and no watch is set for one.
    window->close();
    QVERIFY(!window->isVisible());
}

// The window closed on a test under way and opened again: the lesson goes on with the same
// identifier and code, and the test finds its way home.
void LessonWindowTest::aWindowOpenedAgainGoesOnWithTheSameLesson()
{
    auto window = openWindow(classFolder_);
    // 9В is in no saved result, so it is typed; it serves further down as a class the next lesson
    // does not have.
    openLesson(*window, false, {QStringLiteral("8А"), QStringLiteral("9В")});
    const KeptLesson first = openedLesson();
    QCOMPARE(first.classes, (QStringList{QStringLiteral("8А"), QStringLiteral("9В")}));
    auto maria = joinLesson(QStringLiteral("Иванова Мария"));
    QVERIFY(maria);
    maria->link->beginTest(maria->test, Level::Simple, maria->result.pupil, maria->result.schoolClass);
    for (int question = 1; question <= 10; ++question)
        maria->link->reportJudged(maria->test, question, rightAmongFirst(maria->result, question));
    QTRY_COMPARE(cell(*window, 0, StateColumn), QStringLiteral("закончил"));
    // The test is finished but its result has not been delivered, which still counts as
    // outstanding and brings up the question.
    whenDialogShows([](QWidget *dialog) { click(dialog, "closeAnyway"); });
    window->close();
    window.reset();
    // Makes sure the pupil's side has noticed the loss, so that the result below really is sent
    // with no link.
    QTRY_VERIFY(!maria->link->isLinked());
    // Sent while no window is open: kept by the pupil's program for the next link.
    const QString name = resultFileName(maria->result);
    maria->link->sendResult(maria->test, name, resultToJson(maria->result));

    window = openWindow(classFolder_);
    // The same identifier and code are kept, so the pupil's link, which still holds the old
    // identifier, can come back without searching again.
    openLesson(*window, true);
    const KeptLesson goneOn = openedLesson();
    QCOMPARE(goneOn.id, first.id);
    QCOMPARE(goneOn.code, first.code);
    QCOMPARE(goneOn.folder, first.folder);
    // Going on adds no second record: the lesson is still kept once.
    QCOMPARE(readKeptLessons(teacherSettingsFolder()).size(), std::size_t(1));
    // Longer than the other waits, as the link has to find its way back to the host before the
    // kept result can be delivered.
    QTRY_COMPARE_WITH_TIMEOUT(maria->receipts, std::vector<QString>{name}, 5000);
    QVERIFY(filesIn(classFolder_).contains(name));
    QCOMPARE(cell(*window, 0, StateColumn), QStringLiteral("результат сохранён"));

    // A new lesson still takes the earlier one's results.
    QTest::mouseClick(lessonButton(*window), Qt::LeftButton);
    openLesson(*window, false);
    // The new lesson now stands in front, and the earlier one stays kept behind it, which makes
    // two.
    QVERIFY(openedLesson().id != first.id);
    QCOMPARE(readKeptLessons(teacherSettingsFolder()).size(), std::size_t(2));
    // Built straight from the first lesson's identifier, not through `joinLesson`, which would
    // search by the new lesson's code and join that one.
    auto late = std::make_unique<LessonLink>(LinkPlace{loopback, LessonSettings{}.port, first.id, QStringLiteral("pc-9"), origin.login});
    std::vector<QString> receipts;
    connect(late.get(), &LessonLink::receipted, this, [&](const QString &, const QString &saved) { receipts.push_back(saved); });
    const TestResult lateResult = resultOf(QStringLiteral("Орлов Павел"), QStringLiteral("9В"));
    const QString lateTest = newIdentifier();
    const QString lateName = resultFileName(lateResult);
    late->beginTest(lateTest, Level::Simple, lateResult.pupil, lateResult.schoolClass);
    // Neither call waits for the link to come up. The receipt shows that both still reached the
    // host.
    late->sendResult(lateTest, lateName, resultToJson(lateResult));
    QTRY_COMPARE(receipts, std::vector<QString>{lateName});
    QVERIFY(filesIn(classFolder_).contains(lateName));
}

// Where neither the class folder nor the teacher's own can take a file, no lesson opens, and the
// teacher is told in one line.
void LessonWindowTest::aFolderThatCannotBeWrittenIsRefusedInOneLine()
{
    const QString gone = home_->filePath(QStringLiteral("нет такой папки"));
    const QString ownData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QVERIFY(QDir().mkpath(ownData));
    // A plain file stands under the name the teacher's own folder would have, so that folder
    // cannot be made. Unlike taking away permissions, this holds for a test run as root too.
    QFile blocker(ownData + QLatin1Char('/') + QString::fromUtf8(settingsName));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    auto window = openWindow(gone);
    QString told;
    whenDialogShows([&told](QWidget *dialog) {
        told = static_cast<QMessageBox *>(dialog)->text();
        static_cast<QMessageBox *>(dialog)->accept();
    });
    QTest::mouseClick(lessonButton(*window), Qt::LeftButton);
    QVERIFY(told.startsWith(QStringLiteral("Урок не открыт")));
    QVERIFY(!told.contains(u'\n'));
    // No lesson tab was made, the button still offers a start, and no record is kept, so a later
    // window has nothing to go on with.
    QVERIFY(!pupilsTable(*window));
    QCOMPARE(lessonButton(*window)->text(), QStringLiteral("Начать урок"));
    QVERIFY(readKeptLessons(teacherSettingsFolder()).empty());

    // With the teacher's own folder free, the lesson opens there and says where its results go.
    QVERIFY(blocker.remove());
    // `openLesson` cannot be used from here on, since it expects the two classes saved by `init`
    // and this folder does not exist. The class is typed instead.
    QTRY_VERIFY(!window->statusBar()->currentMessage().contains(QStringLiteral("читается")));
    whenDialogShows([](QWidget *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("anotherClass"))->insert(QStringLiteral("7Г"));
        click(dialog, "openLesson");
    });
    QTest::mouseClick(lessonButton(*window), Qt::LeftButton);
    QTRY_VERIFY(pupilsTable(*window));
    const QString own = ownData + QLatin1Char('/') + QString::fromUtf8(settingsName) + QStringLiteral("/lessons");
    QCOMPARE(openedLesson().folder, own);
    QCOMPARE(openedLesson().classes, QStringList{QStringLiteral("7Г")});
    // Results go somewhere other than the folder the window was opened on, so here the tab names
    // the place; with a writable class folder this line is empty.
    QVERIFY(line(*window, "lessonFolder").contains(QDir::toNativeSeparators(own)));
}

// A code another machine of the room answers to is not taken, and where another machine comes to
// answer to the open lesson's code, the lesson tab names it.
void LessonWindowTest::anotherMachineAnsweringToTheCodeIsNamed()
{
    OtherMachine other;
    const QString joined = other.join();
    QVERIFY2(joined.isEmpty(), qPrintable(joined));
    // Stands for a lesson of an earlier day. It is kept before the window opens, so the window
    // offers to go on with it, and the other machine already answers to its code by then.
    const KeptLesson earlier{newIdentifier(), QStringLiteral("4821"), classFolder_, {QStringLiteral("8А")}, QDateTime::currentDateTimeUtc()};
    QVERIFY(keepLesson(teacherSettingsFolder(), earlier));
    QCOMPARE(other.host(earlier.code), QString());

    auto window = openWindow(classFolder_);
    openLesson(*window, true);
    const KeptLesson goneOn = openedLesson();
    // The lesson stays the same one and only its code is replaced. With nobody else answering,
    // going on keeps the code too.
    QCOMPARE(goneOn.id, earlier.id);
    QVERIFY(goneOn.code != earlier.code);
    QVERIFY(line(*window, "codeAlsoAnswers").isEmpty());

    // Moves the other machine to the code just chosen, so the clash now arises after the lesson
    // has opened.
    QCOMPARE(other.host(goneOn.code), QString());
    // The wait is long because the window has to come round to asking the room again by itself;
    // nothing in the test prompts it.
    QTRY_VERIFY_WITH_TIMEOUT(!line(*window, "codeAlsoAnswers").isEmpty(), 35000);
    // The name is the one `host` gives its lesson, and the address is the one `join` put on the
    // far end of the pair.
    QCOMPARE(line(*window, "codeAlsoAnswers"),
             QStringLiteral("Код %1 отвечает и на машине other-pc (10.77.0.2): ученики могут попасть на чужой урок. "
                            "Закончите урок и начните новый, с другим кодом.")
                 .arg(goneOn.code));
    // No pupil in the half minute: the tab and the board say what usually keeps them out.
    QVERIFY(line(*window, "nobodyHeard").contains(QStringLiteral("брандмауэр")));
    QTest::mouseClick(window->findChild<QAbstractButton *>(QStringLiteral("showBoard")), Qt::LeftButton);
    // The board repeats both warnings word for word, so pupils' and teacher's views cannot tell
    // different things.
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("boardCodeAlsoAnswers"))->text(), line(*window, "codeAlsoAnswers"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("boardNobodyHeard"))->text(), line(*window, "nobodyHeard"));
}

QTEST_MAIN(LessonWindowTest)
#include "lesson_window_test.moc"
