// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's journal without the window: a result's file, the files of earlier and later
// programs, and what is no result; the class table and its CSV; the teacher's command; the queue
// while the folder cannot be reached or hangs; the folder synced after a rename; two programs
// writing at once; and a folder pupils may only add to.

#include "tests/support/sample_result.h"
#include "tests/support/unavailable_here.h"

#include "engine/grading.h"
#include "journal/class_analysis.h"
#include "journal/class_csv.h"
#include "journal/class_rows.h"
#include "journal/class_table.h"
#include "journal/journal.h"
#include "journal/journal_reading.h"
#include "journal/result_format.h"
#include "journal/whole_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace physics;

Q_DECLARE_METATYPE(physics::Level)

namespace {

// What a journal tells its caller, gathered from its writing thread, which may outlive the test.
class FailuresTold {
public:
    Journal::FailureReport report() const
    {
        return [said = said_](const QString &what) {
            const std::lock_guard lock(said->mutex);
            said->lines << what;
        };
    }
    QStringList lines() const
    {
        const std::lock_guard lock(said_->mutex);
        return said_->lines;
    }

private:
    struct Said {
        std::mutex mutex;
        QStringList lines;
    };
    std::shared_ptr<Said> said_ = std::make_shared<Said>();
};

const ResultOrigin origin{QStringLiteral("1.0"), QStringLiteral("pc-07"), QStringLiteral("ivanova")};

QDateTime moscow(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), Qt::OffsetFromUTC, 3 * 3600);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

TestResult goodResult()
{
    TestResult result = sampleResult(Level::Medium, "BACD-ABCDA", moscow(2, 10, 15), origin);
    result.pupil = QStringLiteral("Иванова Мария");
    result.schoolClass = QStringLiteral("8А");
    return result;
}

QByteArray goodBytes()
{
    return resultToJson(goodResult());
}

// A file as the program wrote it before results named their pupil, class and question bank.
const QByteArray fileOfLastTerm = R"({
    "answers": [null, null, null, null, null, null, null, null, null, null],
    "finished": "2025-11-20T09:07:41.250+03:00",
    "format": "electrical-phenomena result",
    "formatVersion": 1,
    "level": "simple",
    "login": "ivanova",
    "machine": "pc-07",
    "mark": 2,
    "programVersion": "1.0",
    "score": 0,
    "started": "2025-11-20T09:01:02.000+03:00",
    "verdicts": [false, false, false, false, false, false, false, false, false, false]
}
)";

void setModified(const QString &path, const QDateTime &when)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

// A JSON text with one field's value written anew, as a hand edit leaves it.
QByteArray edited(const QByteArray &json, const char *field, const QByteArray &value)
{
    QByteArray text = json;
    const QByteArray key = QByteArray("\"") + field + "\": ";
    const qsizetype at = text.indexOf(key) + key.size();
    qsizetype end = at;
    int depth = 0;
    while (depth > 0 || (text[end] != ',' && text[end] != '\n')) {
        depth += text[end] == '[' ? 1 : text[end] == ']' ? -1 : 0;
        ++end;
    }
    return text.replace(at, end - at, value);
}

QStringList resultFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

bool runAsRoot()
{
    return geteuid() == 0;
}

int run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (output)
        *output = process.readAllStandardOutput() + process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Runs a command as another user, with no groups of root's: a pupil, or the teacher.
int runAs(int uid, const QStringList &command, QByteArray *output = nullptr,
          const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    return run(QStringLiteral("setpriv"),
               QStringList{QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(uid),
                           QStringLiteral("--clear-groups"), QStringLiteral("--")} + command,
               output, environment);
}

// What another user runs and reads, copied where that user can reach it. The build lies in the
// clone, and a clone may lie where only root may enter (root's home, where a newcomer clones):
// the programs, and the leak suppressions a sanitized build reads at exit, go into a folder of
// the test's own that every user may enter, and are run from there.
class ReachableCopies {
public:
    ReachableCopies()
    {
        QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    }

    // The copy's path, or an empty string where the file could not be copied.
    QString copy(const QString &file)
    {
        const QString copied = QDir(folder_.path()).filePath(QFileInfo(file).fileName());
        if (!QFileInfo::exists(copied) && !QFile::copy(file, copied))
            return {};
        QFile::setPermissions(copied, QFile::permissions(copied) | QFile::ReadOther | QFile::ReadGroup);
        return copied;
    }

    // The environment another user runs in: the same, its leak suppressions read from their copy.
    QProcessEnvironment environment()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QStringList options = environment.value(QStringLiteral("LSAN_OPTIONS")).split(u':', Qt::SkipEmptyParts);
        for (QString &option : options) {
            if (option.startsWith(QStringLiteral("suppressions=")))
                option = QStringLiteral("suppressions=") + copy(option.mid(int(sizeof "suppressions=") - 1));
        }
        if (!options.isEmpty())
            environment.insert(QStringLiteral("LSAN_OPTIONS"), options.join(u':'));
        return environment;
    }

    // Why another user cannot act here, in one line, or an empty string where they can.
    QString whyNot(int uid)
    {
        if (geteuid() != 0)
            return QStringLiteral("acting as another user needs root (this test runs as uid %1)").arg(geteuid());
        if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            return QStringLiteral("acting as another user needs setpriv (Debian package util-linux)");
        if (runAs(uid, {QStringLiteral("true")}) != 0)
            return QStringLiteral("setpriv cannot change the user to uid %1 here").arg(uid);
        if (runAs(uid, {QStringLiteral("test"), QStringLiteral("-x"), folder_.path()}) != 0)
            return QStringLiteral("uid %1 cannot reach the temporary folder %2: set TMPDIR to a folder every user may enter")
                .arg(uid)
                .arg(folder_.path());
        return {};
    }

private:
    QTemporaryDir folder_;
};

// A journal folder that cannot be reached, in one of the ways a classroom meets.
class BrokenFolder {
public:
    virtual ~BrokenFolder() = default;
    virtual QString breakIt(const QString &folder) = 0;  // an empty string, or why it cannot be done here
    virtual void repair(const QString &folder) = 0;
    // Whatever breaking it took is undone, so that the folder can be removed.
    virtual void release() {}
};

class MissingFolder : public BrokenFolder {
    QString breakIt(const QString &folder) override { return QDir(folder).removeRecursively() ? QString() : QStringLiteral("cannot remove"); }
    void repair(const QString &folder) override { QDir().mkpath(folder); }
};

// As root a read-only mount, which root cannot write through; as anyone else the folder's mode.
class ReadOnlyFolder : public BrokenFolder {
    QString breakIt(const QString &folder) override
    {
        if (!runAsRoot())
            return QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner) ? QString() : QStringLiteral("chmod failed");
        if (run(QStringLiteral("mount"), {QStringLiteral("--bind"), folder, folder}) != 0)
            return QStringLiteral("no bind mount here (needs CAP_SYS_ADMIN)");
        run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), folder});
        return {};
    }
    void repair(const QString &folder) override
    {
        if (runAsRoot())
            run(QStringLiteral("umount"), {folder});
        else
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

// A small file system filled to the last block, so that a result fails in the middle of its write.
class FullFolder : public BrokenFolder {
    QString breakIt(const QString &folder) override
    {
        if (!runAsRoot() || run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                          QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder}) != 0)
            return QStringLiteral("no tmpfs mount here (needs root and CAP_SYS_ADMIN)");
        mounted_ = folder;
        QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly))
            return QStringLiteral("no filler");
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        // A result needs more than the few bytes that may be left.
        return {};
    }
    void repair(const QString &folder) override { QFile::remove(QDir(folder).filePath(QStringLiteral("filler"))); }
    void release() override
    {
        if (!mounted_.isEmpty())
            run(QStringLiteral("umount"), {std::exchange(mounted_, QString())});
    }

private:
    QString mounted_;
};

} // namespace

Q_DECLARE_METATYPE(std::shared_ptr<BrokenFolder>)

class JournalTest : public QObject {
    Q_OBJECT
private slots:
    // Written and read back, a result is the same, its times in the local time it was taken in.
    void aResultReadsBackAsItWasWritten_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<QString>("schoolClass");
        QTest::newRow("nothing chosen, no pupil named") << Level::Simple << QStringLiteral("----------") << QString() << QString();
        QTest::newRow("every answer right") << Level::Hard << QString() << QStringLiteral("Аксёнова-Лурье Ольга") << QStringLiteral("10 Б");
        QTest::newRow("some right, some wrong, some none")
            << Level::Medium << QStringLiteral("--ABCDDCBA") << QStringLiteral("O'Neil J. R.") << QStringLiteral("7-в");
    }
    void aResultReadsBackAsItWasWritten()
    {
        QFETCH(Level, level);
        QFETCH(QString, letters);
        QFETCH(QString, pupil);
        QFETCH(QString, schoolClass);
        if (letters.isEmpty())
            for (int n = 1; n <= questionsPerLevel; ++n)
                letters += QChar::fromLatin1(question(level, n)->correct);
        TestResult written = sampleResult(level, letters.toStdString(), moscow(2, 10, 15), origin);
        written.pupil = pupil;
        written.schoolClass = schoolClass;
        const QByteArray json = resultToJson(written);
        QVERIFY2(json.contains("\"started\": \"2026-03-02T10:15:00.000+03:00\""), json.constData());
        QVERIFY2(json.contains("\"questionBank\": \"" + QByteArray(questionBankVersion().data(), qsizetype(questionBankVersion().size())) + '"'),
                 json.constData());
        // A field the result does not hold is left out, not written empty: an empty name is no name.
        QCOMPARE(json.contains("\"pupil\""), !pupil.isEmpty());
        QCOMPARE(json.contains("\"class\""), !schoolClass.isEmpty());
        const auto read = resultFromJson(json);
        if (const auto *why = std::get_if<QString>(&read))
            QFAIL(qPrintable(*why));
        QCOMPARE(std::get<TestResult>(read), written);
    }

    // Beside one good result, a file that is none is skipped, named, and said why.
    void whatIsNoResultIsSkippedAndSaidWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        const QByteArray good = goodBytes();
        QTest::newRow("empty") << "a.json" << QByteArray() << "пустой файл";
        QTest::newRow("cut off") << "a.json" << good.left(good.size() / 2) << "не JSON";
        QTest::newRow("foreign text") << "notes.txt" << QByteArray("Иванова — 5") << "не JSON";
        QTest::newRow("foreign JSON") << "a.json" << QByteArray(R"({"name": "x"})") << "не результат теста";
        QTest::newRow("a JSON list") << "a.json" << QByteArray("[1, 2]") << "не объект";
        QTest::newRow("a newer format") << "a.json" << edited(good, "formatVersion", "2") << "formatVersion";
        QTest::newRow("mark raised by hand") << "a.json" << edited(good, "mark", "5") << "оценка не сходится";
        QTest::newRow("score raised by hand") << "a.json" << edited(good, "score", "10") << "баллы не сходятся";
        QTest::newRow("answer changed by hand") << "a.json" << edited(good, "answers", R"(["A", "A", "C", "D", null, "A", "B", "C", "D", "A"])")
                                                << "отметка вопроса 1";
        QTest::newRow("nine verdicts") << "a.json" << edited(good, "verdicts", "[true, true, true, true, true, true, true, true, true]")
                                       << "verdicts";
        QTest::newRow("no such level") << "a.json" << edited(good, "level", R"("expert")") << "level";
        QTest::newRow("time without offset") << "a.json" << edited(good, "started", R"("2026-03-02T10:15:00")") << "started";
        QTest::newRow("ends before it starts") << "a.json" << edited(good, "finished", R"("2026-03-01T10:15:00+03:00")") << "finished";
        // A name or class is outside input, held to the file's rule: no endless text, no line breaks
        // or control characters. What a stricter dialog refuses a file may still hold (class_count_test).
        QTest::newRow("pupil of 10 000 letters") << "a.json" << edited(good, "pupil", '"' + QString(10000, u'я').toUtf8() + '"')
                                                 << "поле «pupil»: Нужно не больше 100";
        QTest::newRow("pupil over two lines") << "a.json" << edited(good, "pupil", R"("Иванова\nМария")") << "поле «pupil»";
        QTest::newRow("pupil empty") << "a.json" << edited(good, "pupil", R"("")") << "поле «pupil»";
        QTest::newRow("pupil not a text") << "a.json" << edited(good, "pupil", "42") << "поле «pupil»";
        QTest::newRow("class with a tab") << "a.json" << edited(good, "class", R"("8\tА")") << "поле «class»";
        QTest::newRow("class too long") << "a.json" << edited(good, "class", '"' + QString(101, u'А').toUtf8() + '"') << "поле «class»";
        // Still a result, but larger than any result is: not read at all.
        QTest::newRow("over 64 KiB") << "a.json" << good + QByteArray(largestResultFile, ' ') << "больше 64 КиБ";
    }
    void whatIsNoResultIsSkippedAndSaidWhy()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("good.json")), goodBytes());
        writeFile(folder.filePath(name), bytes);
        const JournalReading reading = readJournal(folder.path());
        QCOMPARE(reading.results.size(), std::size_t(1));
        QCOMPARE(reading.results.front().origin, origin);
        QCOMPARE(reading.skipped.size(), std::size_t(1));
        QCOMPARE(reading.skipped.front().name, name);
        QVERIFY2(reading.skipped.front().why.contains(why), qPrintable(reading.skipped.front().why));
    }

    // Every file written before results named their pupil still reads, and the class table shows
    // it under its login, in no class.
    void aFileOfLastTermReadsUnderItsLogin()
    {
        const auto read = resultFromJson(fileOfLastTerm);
        if (const auto *why = std::get_if<QString>(&read))
            QFAIL(qPrintable(*why));
        const TestResult &result = std::get<TestResult>(read);
        QCOMPARE(result.pupil, QString());
        QCOMPARE(result.schoolClass, QString());
        QCOMPARE(result.bankVersion, QString());
        QCOMPARE(result.origin.login, QStringLiteral("ivanova"));
        const QStringList row = classRow(result);
        QCOMPARE(row.mid(0, 4), (QStringList{QString(), "ivanova", "ivanova", "pc-07"}));
    }

    // A later program's new fields, of any kind, are passed over and the rest is read as before.
    void fieldsThisProgramDoesNotKnowAreIgnored()
    {
        QByteArray bytes = goodBytes();
        bytes.replace("\"format\":", R"("seat": {"row": 3, "desk": [1, 2]}, "remark": "опоздала", "format":)");
        const auto read = resultFromJson(bytes);
        if (const auto *why = std::get_if<QString>(&read))
            QFAIL(qPrintable(*why));
        QCOMPARE(std::get<TestResult>(read), goodResult());
    }

    // Verdicts given against another bank (a key since mended) are taken as judged then; only the
    // score and the mark are held to them. Against this program's bank, or none named, the key
    // judges.
    void theVerdictsAreHeldToTheKeyOfTheirBank_data()
    {
        QTest::addColumn<QByteArray>("bankField");
        QTest::addColumn<bool>("read");
        const QByteArray thisBank(questionBankVersion().data(), qsizetype(questionBankVersion().size()));
        QTest::newRow("another bank") << QByteArray(R"("questionBank": "0badf00d",)") << true;
        QTest::newRow("this bank") << QByteArray("\"questionBank\": \"" + thisBank + "\",") << false;
        QTest::newRow("no bank named") << QByteArray() << false;
    }
    void theVerdictsAreHeldToTheKeyOfTheirBank()
    {
        QFETCH(QByteArray, bankField);
        QFETCH(bool, read);
        // Question 1 judged the other way from today's key, the score and the mark following it.
        TestResult result = goodResult();
        result.bankVersion.clear();
        result.verdicts[0] = !result.verdicts[0];
        result.score += result.verdicts[0] ? 1 : -1;
        result.mark = markFor(result.level, result.score);
        QByteArray bytes = resultToJson(result);
        QVERIFY(!bytes.contains("questionBank"));
        bytes.replace("\"format\":", bankField + "\"format\":");
        const auto parsed = resultFromJson(bytes);
        QCOMPARE(std::holds_alternative<TestResult>(parsed), read);
        if (read) {
            QCOMPARE(std::get<TestResult>(parsed).verdicts, result.verdicts);
            QCOMPARE(std::get<TestResult>(parsed).bankVersion, QStringLiteral("0badf00d"));
            // Not even another bank lets the score disagree with the verdicts.
            const QByteArray raised = edited(edited(bytes, "score", QByteArray::number(result.score + 1)), "mark",
                                             QByteArray::number(markFor(result.level, result.score + 1)));
            QVERIFY(std::get<QString>(resultFromJson(raised)).contains(QStringLiteral("баллы не сходятся")));
        } else {
            QVERIFY2(std::get<QString>(parsed).contains(QStringLiteral("отметка вопроса 1")), qPrintable(std::get<QString>(parsed)));
        }
    }

    // A `.part` is a write in progress, and is passed over, until it is old enough to be a write
    // that was cut off, whatever it holds.
    void aPartFileIsAWriteInProgressUntilItIsOld_data()
    {
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("listed");
        const QByteArray good = goodBytes();
        QTest::newRow("just begun, half written") << 0 << good.left(40) << false;
        QTest::newRow("four minutes, whole") << 4 * 60 << good << false;
        QTest::newRow("six minutes, whole") << 6 * 60 << good << true;
        QTest::newRow("an hour, half written") << 3600 << good.left(40) << true;
    }
    void aPartFileIsAWriteInProgressUntilItIsOld()
    {
        QFETCH(int, ageSeconds);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, listed);
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("good.json")), goodBytes());
        const QString part = folder.filePath(QStringLiteral("b.json.part"));
        writeFile(part, bytes);
        setModified(part, QDateTime::currentDateTimeUtc().addSecs(-ageSeconds));
        const JournalReading reading = readJournal(folder.path());
        QCOMPARE(reading.results.size(), std::size_t(1));
        QCOMPARE(reading.skipped.size(), std::size_t(listed ? 1 : 0));
        if (listed) {
            QCOMPARE(reading.skipped.front().name, QStringLiteral("b.json.part"));
            QVERIFY(reading.skipped.front().why.contains(QStringLiteral("запись прервана")));
        }
    }

    // A file listed and then removed (a teacher tidying up, a pupil's own retry) is no result and
    // no failure: it is simply not there.
    void aFileGoneBeforeItIsReadIsNotListed()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("a.json"));
        writeFile(path, goodBytes());
        const QFileInfo listed(path);
        QCOMPARE(listed.size(), goodBytes().size());
        QVERIFY(QFile::remove(path));
        QVERIFY(!readJournalFile(listed, QDateTime::currentDateTimeUtc()));
    }

    // Good files among a cut-off, a foreign and an empty one: the rows in the order the tests
    // started, each with its class and pupil, the share of right answers per level and question,
    // the question most got wrong.
    void theClassTableOfAFolder()
    {
        QTemporaryDir folder;
        const auto add = [&](const char *file, const TestResult &result) {
            writeFile(folder.filePath(QLatin1String(file)), resultToJson(result));
        };
        // The medium key is A B D C A B D C A B.
        const auto taken = [](TestResult result, const char *schoolClass, const char *pupil) {
            result.schoolClass = QString::fromUtf8(schoolClass);
            result.pupil = QString::fromUtf8(pupil);
            return result;
        };
        add("1.json", taken(sampleResult(Level::Medium, "ABDCABDCAB", moscow(2, 10, 40), {"1.0", "pc-02", "petrov"}), "8Б", "Петров Пётр"));
        add("2.json", taken(sampleResult(Level::Medium, "ABDC-BDCBA", moscow(2, 10, 15), {"1.0", "pc-01", "ivanova"}), "8А", "Иванова Мария"));
        // Written before results named their pupil: in no class, under its login.
        add("3.json", sampleResult(Level::Hard, "AAAAAAAAAA", moscow(3, 9, 5), {"1.0", "pc-03", "sidorov"}));
        writeFile(folder.filePath(QStringLiteral("4.json")), goodBytes().left(100));
        // What Windows leaves in a folder it showed is passed over without a word.
        writeFile(folder.filePath(QStringLiteral("desktop.ini")), "[.ShellClassInfo]\n");
        writeFile(folder.filePath(QStringLiteral("5.json")), {});
        const JournalReading reading = readJournal(folder.path());
        QCOMPARE(reading.skipped.size(), std::size_t(2));
        const QString expected = QStringLiteral(
            "класс  ученик         логин    машина  начало            уровень  баллы  оценка  1  2  3  4  5  6  7  8  9  10\n"
            "8А     Иванова Мария  ivanova  pc-01   2026-03-02 10:15  средний  7      3       +  +  +  +  −  +  +  +  −  −\n"
            "8Б     Петров Пётр    petrov   pc-02   2026-03-02 10:40  средний  10     4       +  +  +  +  +  +  +  +  +  +\n"
            "       sidorov        sidorov  pc-03   2026-03-03 09:05  сложный  %1      %2       %3\n"
            "\n"
            "Доля верных ответов по вопросам, %\n"
            "уровень  тестов  1    2    3    4    5    6    7    8    9    10\n"
            "средний  2       100  100  100  100  50   100  100  100  50   50\n"
            "сложный  1       %4\n"
            "\n"
            "Хуже всего: средний — вопрос 5 (50 %), вопрос 9 (50 %), вопрос 10 (50 %); сложный — %5\n"
            "(%6)\n");
        // The hard row follows from its key, read apart from the journal.
        QString signs, shares;
        QStringList wrong;
        int score = 0;
        for (int n = 1; n <= questionsPerLevel; ++n) {
            const bool right = question(Level::Hard, n)->correct == 'A';
            score += right;
            signs += (n > 1 ? QStringLiteral("  ") : QString()) + (right ? QStringLiteral("+") : QStringLiteral("−"));
            shares += (n > 1 ? QStringLiteral("  ") : QString()) + (right ? QStringLiteral("100") : QStringLiteral("0  "));
            if (!right)
                wrong << QString::number(n);
        }
        for (QString &number : wrong)
            number = QStringLiteral("вопрос %1 (0 %)").arg(number);
        QCOMPARE(classTable(reading.results), expected.arg(score)
                                                  .arg(markFor(Level::Hard, score))
                                                  .arg(signs, shares.trimmed(), wrong.join(QStringLiteral(", ")), worstRuleInWords()));
    }

    // What a spreadsheet needs to show the Cyrillic letters and split the fields right: class and
    // pupil first, the login and machine after them, the verdicts as the program's own signs.
    void theCsvOpensInASpreadsheet()
    {
        TestResult result = sampleResult(Level::Medium, "ABDC-BDCBA", moscow(2, 10, 40), {"1.0", "pc;02", "Пётр \"Петров\""});
        result.schoolClass = QStringLiteral("8А");
        result.pupil = QStringLiteral("Петров-Водкин К.");
        TestResult lastTerm = sampleResult(Level::Simple, "----------", moscow(3, 9, 0), origin);
        const QByteArray csv = classCsv({result, lastTerm});
        QCOMPARE(csv, QByteArray("\xEF\xBB\xBF"
                                 "класс;ученик;логин;машина;начало;уровень;баллы;оценка;1;2;3;4;5;6;7;8;9;10\r\n"
                                 "8А;Петров-Водкин К.;\"Пётр \"\"Петров\"\"\";\"pc;02\";2026-03-02 10:40;средний;7;3;+;+;+;+;−;+;+;+;−;−\r\n"
                                 ";ivanova;ivanova;pc-07;2026-03-03 09:00;простой;0;2;−;−;−;−;−;−;−;−;−;−\r\n"));
    }

    // Text from outside that a spreadsheet would run as a formula is kept text by an apostrophe,
    // in each of the four columns it can come in by; the rest of the row is left as it is.
    void outsideTextThatLooksLikeAFormulaStaysText_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("= in the pupil") << 1 << R"x(=HYPERLINK("http://x";"5"))x" << QByteArray(R"x("'=HYPERLINK(""http://x"";""5"")")x");
        QTest::newRow("- in the pupil, a name the dialog lets in") << 1 << "-Иванова" << QByteArray("'-Иванова");
        QTest::newRow("- in the class") << 0 << "-8А" << QByteArray("'-8А");
        QTest::newRow("+ in the login") << 2 << "+79991234567" << QByteArray("'+79991234567");
        QTest::newRow("@ in the machine") << 3 << "@SUM(1+1)*cmd|' /C calc'!A0" << QByteArray("'@SUM(1+1)*cmd|' /C calc'!A0");
        QTest::newRow("tab in the login") << 2 << "\t=1+1" << QByteArray("'\t=1+1");
        QTest::newRow("carriage return in the machine") << 3 << "\r=1+1" << QByteArray("\"'\r=1+1\"");
        QTest::newRow("= further in is no formula") << 1 << "Иванова=5" << QByteArray("Иванова=5");
    }
    void outsideTextThatLooksLikeAFormulaStaysText()
    {
        QFETCH(int, column);
        QFETCH(QString, given);
        QFETCH(QByteArray, written);
        TestResult result = sampleResult(Level::Medium, "ABDC-BDCBA", moscow(2, 10, 40), {"1.0", "pc-02", "petrov"});
        result.schoolClass = QStringLiteral("8А");
        result.pupil = QStringLiteral("Петров Пётр");
        QString *const fields[] = {&result.schoolClass, &result.pupil, &result.origin.login, &result.origin.machine};
        *fields[column] = given;
        QList<QByteArray> cells{"8А", "Петров Пётр", "petrov", "pc-02"};
        cells[column] = written;
        const QByteArray line = classCsv({result}).split('\n').at(1);
        QCOMPARE(line, cells.join(';') + ";2026-03-02 10:40;средний;7;3;+;+;+;+;−;+;+;+;−;−\r");
    }

    // The teacher's command, answered before any window: table, CSV, dates, and mistakes.
    void theTeachersCommand_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("notShown");
        QTest::newRow("every test") << QStringList{} << 0 << QStringList{"ivanova", "petrov", "пропущен файл bad.json: пустой файл"}
                                    << QStringList{};
        QTest::newRow("since a date") << QStringList{"--since", "2026-03-03"} << 0 << QStringList{"petrov"} << QStringList{"ivanova"};
        QTest::newRow("today") << QStringList{"--today"} << 0 << QStringList{"Результатов нет."} << QStringList{"ivanova", "petrov"};
        QTest::newRow("csv") << QStringList{"--csv"} << 0 << QStringList{"класс;ученик;логин;машина", ";ivanova;ivanova;pc-07;2026-03-02 10:15;средний"}
                             << QStringList{};
        QTest::newRow("a date not read") << QStringList{"--since", "03.03.2026"} << 2 << QStringList{"03.03.2026"} << QStringList{"ivanova"};
        QTest::newRow("an unknown option") << QStringList{"--all"} << 2 << QStringList{"неизвестный ключ --all"} << QStringList{"ivanova"};
    }
    void theTeachersCommand()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, notShown);
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("a.json")), resultToJson(sampleResult(Level::Medium, "BACDCABDBA", moscow(2, 10, 15), origin)));
        writeFile(folder.filePath(QStringLiteral("b.json")),
                  resultToJson(sampleResult(Level::Simple, "AAAAAAAAAA", moscow(4, 8, 0), {"1.0", "pc-02", "petrov"})));
        writeFile(folder.filePath(QStringLiteral("bad.json")), {});
        QByteArray output;
        QCOMPARE(run(QStringLiteral(PROGRAM), QStringList{"--journal", folder.path()} + arguments, &output), status);
        const QString text = QString::fromUtf8(output);
        for (const QString &part : shown)
            QVERIFY2(text.contains(part), qPrintable(text));
        for (const QString &part : notShown)
            QVERIFY2(!text.contains(part), qPrintable(text));
    }

    void aFolderThatIsNoneIsSaidSo()
    {
        QByteArray output;
        QCOMPARE(run(QStringLiteral(PROGRAM), {"--journal", "/nonexistent/класс"}, &output), 1);
        QVERIFY2(QString::fromUtf8(output).contains(QStringLiteral("/nonexistent/класс")), output.constData());
    }

    // While the folder cannot be reached the result waits in the queue, nothing half-written is
    // left in the folder, and once the folder is back the next start delivers it and the next
    // test lands after it; nothing is delivered twice.
    void anUnreachableFolderKeepsTheResultUntilItIsBack_data()
    {
        QTest::addColumn<std::shared_ptr<BrokenFolder>>("broken");
        QTest::newRow("missing") << std::shared_ptr<BrokenFolder>(std::make_shared<MissingFolder>());
        QTest::newRow("read-only") << std::shared_ptr<BrokenFolder>(std::make_shared<ReadOnlyFolder>());
        QTest::newRow("full") << std::shared_ptr<BrokenFolder>(std::make_shared<FullFolder>());
    }
    void anUnreachableFolderKeepsTheResultUntilItIsBack()
    {
        QFETCH(std::shared_ptr<BrokenFolder>, broken);
        QTemporaryDir root;
        const JournalPlaces places{root.filePath(QStringLiteral("класс")), root.filePath(QStringLiteral("queue"))};
        QVERIFY(QDir().mkpath(places.folder));
        const auto release = qScopeGuard([&] { broken->release(); });
        if (const QString cannot = broken->breakIt(places.folder); !cannot.isEmpty())
            QSKIP(qPrintable(cannot));
        const TestResult first = sampleResult(Level::Hard, "ABCDABCDAB", moscow(2, 10, 0), origin);
        const TestResult second = sampleResult(Level::Simple, "----------", moscow(2, 10, 30), origin);

        const FailuresTold told;
        Journal(places, origin, told.report()).keep(first);
        QCOMPARE(resultFiles(places.queue).size(), 1);
        // The caller is told, naming the queue the result waits in.
        const QStringList failures = told.lines();
        QVERIFY(!failures.isEmpty());
        QVERIFY2(failures.last().contains(QDir::toNativeSeparators(places.queue)), qPrintable(failures.last()));
        const QStringList left = resultFiles(places.folder);
        QVERIFY2(left.isEmpty() || left == QStringList{"filler"}, qPrintable(left.join(u' ')));

        broken->repair(places.folder);
        {
            const Journal nextStart(places, origin, told.report());
        }
        QCOMPARE(resultFiles(places.queue), QStringList());
        JournalReading reading = readJournal(places.folder);
        QCOMPARE(reading.results.size(), std::size_t(1));
        QCOMPARE(reading.results.front(), first);

        Journal(places, origin, told.report()).keep(second);
        // The folder back, nothing more went wrong.
        QCOMPARE(told.lines(), failures);
        reading = readJournal(places.folder);
        QCOMPARE(reading.results.size(), std::size_t(2));
        QCOMPARE(reading.results.back(), second);
        QCOMPARE(reading.skipped.size(), std::size_t(resultFiles(places.folder).contains("filler") ? 1 : 0));
    }

    // A class folder whose write never returns (a share whose server went away mid-write) keeps
    // the program from closing no longer than the journal waits: the results it could not hand
    // over stay in the queue, and the next start, the folder back, delivers every one.
    void aHangingFolderLetsTheProgramClose()
    {
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("класс"));
        const QString queue = root.filePath(QStringLiteral("queue"));
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(queue));
        // The trap: a result from an earlier run waits in the queue, and where it is to be written
        // in the folder a FIFO with no reader makes the write's open wait for ever.
        const TestResult earlier = sampleResult(Level::Simple, "AAAAAAAAAA", moscow(2, 9, 0), origin);
        const QString name = resultFileName(earlier);
        writeFile(QDir(queue).filePath(name), resultToJson(earlier));
        const QString trap = QDir(folder).filePath(name + QLatin1String(unfinishedSuffix));
        QCOMPARE(::mkfifo(QFile::encodeName(trap).constData(), 0600), 0);

        QProcess pupil;
        QElapsedTimer clock;
        clock.start();
        pupil.start(QStringLiteral(JOURNAL_PUPIL), {folder, queue, "pupil", "2"});
        QVERIFY2(pupil.waitForFinished(5000), "still running after 5 s");
        QVERIFY2(clock.elapsed() >= std::chrono::milliseconds(Journal::longestWaitAtClose).count(), "did not wait for the write");
        QCOMPARE(pupil.exitStatus(), QProcess::NormalExit);
        QCOMPARE(pupil.exitCode(), 0);
        QVERIFY(pupil.readAllStandardError().contains("не отвечает"));
        QCOMPARE(resultFiles(queue).size(), 3);

        QVERIFY(QFile::remove(trap));
        QCOMPARE(run(QStringLiteral(JOURNAL_PUPIL), {folder, queue, "pupil", "0"}), 0);
        QCOMPARE(resultFiles(queue), QStringList());
        const JournalReading reading = readJournal(folder);
        QCOMPARE(reading.skipped.size(), std::size_t(0));
        QCOMPARE(reading.results.size(), std::size_t(3));
        QCOMPARE(reading.results.front(), earlier);
    }

    // The write left behind at close goes on once the folder answers, after the journal is gone,
    // and finds what it uses still there (AddressSanitizer would see it if not).
    void aWriteLeftBehindFinishesAfterTheJournal()
    {
        QTemporaryDir root;
        const JournalPlaces places{root.filePath(QStringLiteral("класс")), root.filePath(QStringLiteral("queue"))};
        QVERIFY(QDir().mkpath(places.folder) && QDir().mkpath(places.queue));
        const TestResult earlier = sampleResult(Level::Simple, "AAAAAAAAAA", moscow(2, 9, 0), origin);
        const QString name = resultFileName(earlier);
        writeFile(QDir(places.queue).filePath(name), resultToJson(earlier));
        const QString trap = QDir(places.folder).filePath(name + QLatin1String(unfinishedSuffix));
        QCOMPARE(::mkfifo(QFile::encodeName(trap).constData(), 0600), 0);
        {
            Journal journal(places, origin, FailuresTold().report());
            journal.keep(sampleResult(Level::Hard, "ABCDABCDAB", moscow(2, 10, 0), origin));
        }
        QCOMPARE(resultFiles(places.queue).size(), 2);
        // A reader lets the write through; a FIFO cannot be flushed to a disk, so the write fails
        // and takes its temporary name away, and the thread goes on to its end.
        const int reader = ::open(QFile::encodeName(trap).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(trap), 5000);
        ::close(reader);
        QCOMPARE(resultFiles(places.queue).size(), 2);
    }

    // After each rename the folder is synced, so that a machine switched off at the mark keeps
    // the file's name: the pupil's own queue is, while the teacher's drop box, which the pupil
    // may not open for reading, is tried, refused, and that is no failure. Seen in the program's
    // calls to the system.
    void theFolderIsSyncedWhereThePupilMayOpenIt()
    {
        enum { teacher = 4241, pupil = 4242 };
        ReachableCopies reachable;
        if (const QString why = reachable.whyNot(pupil); !why.isEmpty())
            UNAVAILABLE_HERE(qPrintable(why));
        if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
            UNAVAILABLE_HERE("seeing the calls needs strace (Debian package strace)");
        const QString journalPupil = reachable.copy(QStringLiteral(JOURNAL_PUPIL));
        QVERIFY(!journalPupil.isEmpty());
        QTemporaryDir root;
        QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        // ASCII names, which strace prints as they are.
        const QString folder = root.filePath(QStringLiteral("klass"));
        const QString queue = root.filePath(QStringLiteral("queue"));
        const QString traces = root.filePath(QStringLiteral("traces"));
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(queue) && QDir().mkpath(traces));
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), teacher, teacher), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01733), 0);
        QCOMPARE(::chown(QFile::encodeName(queue).constData(), pupil, pupil), 0);
        QCOMPARE(::chown(QFile::encodeName(traces).constData(), pupil, pupil), 0);
        const QString trace = QDir(traces).filePath(QStringLiteral("calls"));

        // LeakSanitizer cannot run under ptrace, which strace is: in the sanitized build the pupil
        // here leaves its leaks to the other tests.
        QProcessEnvironment environment = reachable.environment();
        const QString sanitizerOptions = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           sanitizerOptions + (sanitizerOptions.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
        QByteArray said;
        QCOMPARE(runAs(pupil, {"strace", "-f", "-qq", "-s", "4096", "-e", "trace=openat,fsync,close", "-o", trace, journalPupil, folder, queue,
                               "pupil", "1"},
                       &said, environment),
                 0);
        QCOMPARE(said, QByteArray());  // no failure reported
        QCOMPARE(resultFiles(folder).size(), 1);
        QFile file(trace);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList calls = QString::fromUtf8(file.readAll()).split(u'\n');
        // Each open of a folder with its answer, a descriptor or the refusal, and the call after it.
        // A folder opened to be listed (the queue, to deliver it) is opened not to block, and is
        // no sync.
        const QRegularExpression folderOpen(QStringLiteral("openat\\(AT_FDCWD, \"([^\"]*)\", (O_RDONLY[^)]*O_DIRECTORY[^)]*)\\) = (\\d+|-1 EACCES)"));
        QStringList opened;
        for (qsizetype n = 0; n + 1 < calls.size(); ++n) {
            const QRegularExpressionMatch match = folderOpen.match(calls[n]);
            if (!match.hasMatch() || match.captured(2).contains(QStringLiteral("O_NONBLOCK")))
                continue;
            const QString descriptor = match.captured(3);
            if (match.captured(1) == folder) {
                QCOMPARE(descriptor, QStringLiteral("-1 EACCES"));
                opened << QStringLiteral("folder");
            } else if (match.captured(1) == queue) {
                QVERIFY2(calls[n + 1].contains(QRegularExpression(QStringLiteral("fsync\\(%1\\) += 0$").arg(descriptor))),
                         qPrintable(calls[n + 1]));
                opened << QStringLiteral("queue");
            }
        }
        // The result went to the queue first, then to the folder.
        QCOMPARE(opened, (QStringList{"queue", "folder"}));
    }

    // Two programs finishing tests into one folder at the same moment: every result lands.
    void twoProgramsWritingAtOnceBothLand()
    {
        QTemporaryDir root;
        const int each = 25;
        QProcess first, second;
        first.start(QStringLiteral(JOURNAL_PUPIL), {root.path(), root.filePath("queue-1"), "first", QString::number(each)});
        second.start(QStringLiteral(JOURNAL_PUPIL), {root.path(), root.filePath("queue-2"), "second", QString::number(each)});
        QVERIFY(first.waitForFinished(60000) && second.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        const JournalReading reading = readJournal(root.path());
        QCOMPARE(reading.skipped.size(), std::size_t(0));
        QCOMPARE(int(std::count_if(reading.results.begin(), reading.results.end(),
                                   [](const TestResult &r) { return r.origin.login == "first"; })), each);
        QCOMPARE(int(std::count_if(reading.results.begin(), reading.results.end(),
                                   [](const TestResult &r) { return r.origin.login == "second"; })), each);
    }

    // The folder a school sets up: the teacher's, mode 1733. A pupil adds a result without
    // listing the folder; another pupil can neither list it nor change or remove that result;
    // the teacher reads it.
    void aPupilAddsToAFolderOnlyTheTeacherReads()
    {
        enum { teacher = 4241, pupil = 4242, otherPupil = 4243 };
        ReachableCopies reachable;
        if (const QString why = reachable.whyNot(pupil); !why.isEmpty())
            UNAVAILABLE_HERE(qPrintable(why));
        const QString journalPupil = reachable.copy(QStringLiteral(JOURNAL_PUPIL));
        const QString program = reachable.copy(QStringLiteral(PROGRAM));
        QVERIFY(!journalPupil.isEmpty() && !program.isEmpty());
        const QProcessEnvironment environment = reachable.environment();
        QTemporaryDir root;
        QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        const QString folder = root.filePath(QStringLiteral("класс"));
        const QString queue = root.filePath(QStringLiteral("queue"));
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(queue));
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), teacher, teacher), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01733), 0);
        QCOMPARE(::chown(QFile::encodeName(queue).constData(), pupil, pupil), 0);

        QByteArray said;
        QCOMPARE(runAs(pupil, {journalPupil, folder, queue, "pupil", "1"}, &said, environment), 0);
        QCOMPARE(said, QByteArray());  // no failure reported
        QCOMPARE(resultFiles(queue), QStringList());
        const QStringList landed = resultFiles(folder);
        QCOMPARE(landed.size(), 1);
        const QString result = QDir(folder).filePath(landed.front());

        QVERIFY(runAs(pupil, {"ls", folder}) != 0);
        QVERIFY(runAs(otherPupil, {"ls", folder}) != 0);
        QVERIFY(runAs(otherPupil, {"rm", "-f", result}) != 0);
        QVERIFY(runAs(otherPupil, {"sh", "-c", "echo forged > \"$0\"", result}) != 0);
        QCOMPARE(runAs(teacher, {program, "--journal", folder}, &said, environment), 0);
        QVERIFY2(said.contains("pupil") && !said.contains("пропущен"), said.constData());
    }
};

QTEST_GUILESS_MAIN(JournalTest)
#include "journal_test.moc"
