// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson's room on real loopback sockets: the teacher's side as the window runs it, and the
// pupil's side as the pupil's program runs it, or a peer that sends what no pupil's program would.
// Nothing here leaves 127.0.0.0/8.

#include "engine/grading.h"
#include "journal/result_format.h"
#include "lesson/identifiers.h"
#include "lesson/lesson_finder.h"
#include "lesson/lesson_host.h"
#include "lesson/lesson_link.h"
#include "lesson/network_scope.h"
#include "lesson/result_check.h"
#include "tests/support/sample_result.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace physics;

namespace {

const QString code = QStringLiteral("4821");
const QHostAddress loopback(QHostAddress::LocalHost);
const ResultOrigin origin{QStringLiteral("1.0"), QStringLiteral("pc-07"), QStringLiteral("ученик")};
// Right, right, wrong, right, …: what the sample answers earn, question by question.
constexpr std::string_view answers = "ABCDABCDAB";

// The start time is fixed, not the present moment, so the result does not change from run to run.
TestResult sample()
{
    return sampleResult(Level::Simple, answers, QDateTime(QDate(2026, 3, 2), QTime(10, 15, 3)), origin);
}

// A refusal is known by its reason and any other message by its type, so one word can say what the
// teacher's side answered.
QString outcome(const Message &message)
{
    if (message.type == MessageType::Refusal)
        return message.text("reason");
    return QLatin1String(messageKind(message.type).name);
}

// A pupil's machine as the test plays it: a raw link that sends any bytes and reads the teacher's
// answers with the protocol's own reader.
class Peer {
public:
    // Connecting only begins here, and replies arrive only while an event loop runs, as inside
    // waitFor() or a QTRY macro. The handler holds this, and a QTcpSocket can be neither copied
    // nor moved, so a Peer stays where it was made and a list of them holds pointers.
    explicit Peer(quint16 port)
    {
        socket_.connectToHost(loopback, port);
        QObject::connect(&socket_, &QTcpSocket::readyRead, [this] {
            reader_.feed(socket_.readAll());
            // One read from the socket may hold several replies, so all of them are taken. Only
            // messages are kept; a fault in the teacher's bytes adds no reply.
            while (const auto read = reader_.next())
                if (const auto *message = std::get_if<Message>(&*read))
                    replies.push_back(*message);
        });
    }
    // True once TCP has connected, which is before the teacher's side need have counted or
    // accepted the link: a link refused as "busy" connects too.
    bool connected() { return socket_.waitForConnected(3000); }
    // Only queues the bytes. They leave as the event loop runs, so frames sent one after another
    // may reach the host together.
    void send(const QByteArray &bytes) { socket_.write(bytes); }
    bool isOpen() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    // Bytes still queued are written before the socket closes, so what was sent just before is not
    // lost.
    void close() { socket_.disconnectFromHost(); }
    // Waits for a new reply of this outcome or any other than a heartbeat, or for the link to close.
    bool waitFor(const QString &expected)
    {
        // Only replies that come after this call count, so a wait for "conflict" is not ended by
        // the receipt that came before it.
        const std::size_t before = replies.size();
        // Any reply but a heartbeat ends the wait, so a wrong answer shows at once instead of
        // after five seconds. A closed link also ends it with true, even with no reply, so the
        // caller must still look at replies or isOpen().
        return QTest::qWaitFor([&] {
            return !isOpen() || (replies.size() > before && (outcome(replies.back()) == expected || outcome(replies.back()) != QLatin1String("heartbeat")));
        }, 5000);
    }

    std::vector<Message> replies;

private:
    QTcpSocket socket_;
    MessageReader reader_;
};

// The frame each link has to begin with: the host answers anything sent before it with "no-hello"
// and closes.
QByteArray hello(const QString &lesson)
{
    return frameOf(MessageType::Hello, {{"lesson", lesson}, {"machine", "pc-07"}, {"login", "ученик"}});
}

// Makes a test known to the host. Questions and results under an identifier not registered this
// way are refused as "unknown-test". The level is that of sample().
QByteArray registration(const QString &test)
{
    return frameOf(MessageType::Test, {{"test", test}, {"level", "simple"}, {"pupil", "Иванова Мария"}, {"class", "8А"}});
}

// right is the running count of right answers up to this question, not whether this one was right:
// after right, right, wrong it is 1, 2, 2.
QByteArray judged(const QString &test, int question, int right)
{
    return frameOf(MessageType::Judged, {{"test", test}, {"question", question}, {"right", right}});
}

// The file travels as text within the JSON, so its bytes must be valid UTF-8 to arrive unchanged;
// fromUtf8() would replace any others, and the hash in the receipt would differ.
QByteArray resultFrame(const QString &test, const QString &name, const QByteArray &file)
{
    return frameOf(MessageType::Result, {{"test", test}, {"name", name}, {"file", QString::fromUtf8(file)}});
}

QString sha256Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The file of the last result among frames sent: what the folder must hold byte for byte.
QByteArray lastFileIn(const QByteArray &frames)
{
    // Unpacks the frames with the protocol's own reader, so a result that follows ten judged
    // questions is found as well. With no result among them the answer is an empty array.
    MessageReader reader;
    reader.feed(frames);
    QByteArray file;
    while (const auto read = reader.next())
        if (const auto *message = std::get_if<Message>(&*read); message && message->type == MessageType::Result)
            file = message->text("file").toUtf8();
    return file;
}

// Hidden files are listed too, so a leftover whose name starts with a dot would also fail a check
// that the folder is empty.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// Qt Test calls init() before and cleanup() after every test and every row of a table, so each
// starts with a fresh host, empty folders and a new log. The tests play the pupil through a raw
// Peer or the real LessonFinder and LessonLink, then compare the replies with the folders and the
// log on disk.
class LessonRoomTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachMessageOnTheLinkIsTakenOrRefused_data();
    void eachMessageOnTheLinkIsTakenOrRefused();
    void aFrameCutOffAtCloseIsLoggedAndNothingWritten();
    void aResultDeliveredAgainIsReceiptedAgainAndNeverOverwritten();
    void aTestOfAnEarlierLessonFindsItsWayHome();
    void theLinksInAllAreLimited();
    void aWholeTestIsDeliveredOnceWithItsReceipt();
    void aLinkLostInTheMiddleIsMadeAgainAndDelivers();
    void theProbeFindsOneLessonNoneOrTwo();
    void thePeersLetIn_data();
    void thePeersLetIn();
    void theNamedNetworksAreRead_data();
    void theNamedNetworksAreRead();

private:
    // Port 0 lets the system pick a free one, to be asked from host_->port(). A test that reopens
    // the host passes the old port instead.
    std::unique_ptr<LessonHost> openHost(const QHostAddress &address = loopback, quint16 port = 0);
    QString folderA() const { return dir_->filePath(QStringLiteral("урок-a")); }
    QString folderB() const { return dir_->filePath(QStringLiteral("урок-b")); }
    QString logFolder() const { return dir_->filePath(QStringLiteral("settings")); }
    std::vector<QJsonObject> logLines(const char *event) const;

    std::unique_ptr<QTemporaryDir> dir_;
    // The host lists this lesson first, and it is the one a probe is answered with. lessonB_ is
    // the earlier lesson, whose results are still taken.
    QString lessonA_;
    QString lessonB_;
    // Declared after dir_, so that it is destroyed before the folders it writes to.
    std::unique_ptr<LessonHost> host_;
};

void LessonRoomTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir().mkpath(folderA()) && QDir().mkpath(folderB()));
    // The identifiers must exist before openHost(), which copies them into the settings. A host
    // reopened later in the same test gets the same two and so still knows the pupil's lesson.
    lessonA_ = newIdentifier();
    lessonB_ = newIdentifier();
    host_ = openHost();
}

void LessonRoomTest::cleanup()
{
    // The host goes first, as removing dir_ deletes the folders and the log it works with.
    host_.reset();
    dir_.reset();
}

std::unique_ptr<LessonHost> LessonRoomTest::openHost(const QHostAddress &address, quint16 port)
{
    LessonHostSettings settings;
    settings.code = code;
    settings.lessons = {{lessonA_, folderA()}, {lessonB_, folderB()}};
    settings.logFolder = logFolder();
    settings.machine = QStringLiteral("teacher-pc");
    settings.address = address;
    settings.port = port;
    auto host = std::make_unique<LessonHost>(settings);
    // QVERIFY returns without a value and cannot be used in a function that returns one, so a
    // failure to open is told as a warning with its reason.
    if (const auto failed = host->open())
        qWarning("the host did not open: %s", qPrintable(*failed));
    return host;
}

// Reads the whole log anew at each call, so a QTRY macro can poll it until a line appears. The
// lines come in the order they were written.
std::vector<QJsonObject> LessonRoomTest::logLines(const char *event) const
{
    std::vector<QJsonObject> lines;
    QFile log(QDir(logFolder()).filePath(QLatin1String(LessonLog::fileName)));
    // Before the first line is logged there may be no file, which counts as no lines and not as a
    // failure.
    if (!log.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &line : log.readAll().split('\n')) {
        // Text that is no JSON object, such as the empty piece after the last line break, becomes
        // an empty object with no event and is passed over.
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        if (entry.value(QLatin1String("event")).toString() == QLatin1String(event))
            lines.push_back(entry);
    }
    return lines;
}

void LessonRoomTest::eachMessageOnTheLinkIsTakenOrRefused_data()
{
    QTest::addColumn<bool>("registered");   // hello and the test's registration sent first
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QString>("reply");     // the last reply's type, or a refusal's reason
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<QStringList>("marks"); // where a result is saved: how the log marks it

    // Must be the identifier that the test's body registers, or every judged question and result
    // below would be refused as "unknown-test".
    const QString test = QStringLiteral("00000000000000000000000000000007");
    TestResult result = sample();
    const QByteArray file = resultToJson(result);
    const QString name = resultFileName(result);
    const QStringList saved;  // saved and unmarked
    // Fills the column in rows that save no file. Marks are compared only after a receipt, so this
    // text is never checked against the log.
    const QStringList none{QStringLiteral("nothing saved")};

    QTest::newRow("hello of the lesson, then a heartbeat") << true << frameOf(MessageType::Heartbeat, {}) << "heartbeat" << true << none;
    // Sends its own hello with a fresh identifier, which is neither of the host's two lessons.
    QTest::newRow("hello of a lesson not held here") << false << hello(newIdentifier()) << "wrong-lesson" << false << none;
    QTest::newRow("a message before hello") << false << frameOf(MessageType::Heartbeat, {}) << "no-hello" << false << none;
    QTest::newRow("not JSON") << true << frameAround("{\"type\"") << "not-json" << false << none;
    QTest::newRow("a JSON array") << true << frameAround("[]") << "not-object" << false << none;
    QTest::newRow("a type of no message") << true << frameAround("{\"type\":\"erase\",\"protocol\":1}") << "unknown-type" << false << none;
    // A well-formed message of a known type, but one that only the teacher sends. Coming from a
    // pupil it is refused like a type that does not exist.
    QTest::newRow("a receipt sent to the teacher")
        << true << frameOf(MessageType::Receipt, {{"test", test}, {"name", name}, {"sha256", sha256Of(file)}}) << "unknown-type" << false << none;
    QTest::newRow("a later protocol") << true << frameAround("{\"type\":\"heartbeat\",\"protocol\":2}") << "unknown-protocol" << false << none;
    QTest::newRow("a question as text")
        << true << frameOf(MessageType::Judged, {{"test", test}, {"question", "1"}, {"right", 1}}) << "field-types" << false << none;
    QTest::newRow("a result with no file") << true << frameOf(MessageType::Result, {{"test", test}, {"name", name}})
                                           << "field-types" << false << none;
    QTest::newRow("a judged question above its limit")
        << true << frameOf(MessageType::Judged, {{"test", test}, {"question", 1}, {"right", 1}, {"pad", QString(300, u'x')}})
        << "oversized" << false << none;
    // The prefix 0x40000000 announces 1 073 741 824 bytes and one byte follows. The refusal has to
    // come from the prefix alone, as the rest is never sent.
    QTest::newRow("a length of a gigabyte") << true << QByteArray::fromHex("40000000") + "{" << "oversized" << false << none;
    // Each heartbeat is good by itself and only their pace is at fault. The count must stay above
    // what the host allows at once, while the thirteen frames of a whole reported test must stay
    // below it.
    QTest::newRow("fifty messages at once") << true << frameOf(MessageType::Heartbeat, {}).repeated(50) << "too-fast" << false << none;
    // Here the message is well formed and only what it says is wrong, so the link stays open for
    // the pupil's next message. Broken frames, wrong types and a wrong hello close it.
    QTest::newRow("a question of a test not begun")
        << true << judged(QStringLiteral("0000000000000000000000000000000f"), 1, 1) << "unknown-test" << true << none;
    // Questions run from 1 to questionsPerLevel, which is 10, so 11 is the first beyond. Five
    // right would be possible, which leaves the question's number as the only fault.
    QTest::newRow("question 11") << true << judged(test, 11, 5) << "bad-value" << true << none;
    QTest::newRow("more right than asked") << true << judged(test, 2, 3) << "bad-value" << true << none;
    QTest::newRow("a test with no identifier")
        << false << hello(QString()) + registration(QStringLiteral("7")) << "wrong-lesson" << false << none;

    QTest::newRow("a result") << true << resultFrame(test, name, file) << "receipt" << true << saved;
    QByteArray asJudged;
    QByteArray unlikeJudged;
    for (int n = 1, right = 0; n <= questionsPerLevel; ++n) {
        // Questions count from 1 and verdicts from 0. With right, right, wrong, right the counts
        // reported are 1, 2, 2, 3.
        right += result.verdicts[std::size_t(n - 1)] ? 1 : 0;
        asJudged += judged(test, n, right);
        // One more right than the file says, from the third question on.
        unlikeJudged += judged(test, n, n < 3 ? right : std::min(n, right + 1));
    }
    // unlikeJudged needs a wrong answer among the first three. Then right is at most n - 1 from
    // there on, and one more is still possible: question 3 reports 3 where the file gives 2. With
    // three right, the cap at n would leave that report equal to the file's.
    QVERIFY(std::count(result.verdicts.begin(), result.verdicts.begin() + 3, false) > 0);
    QTest::newRow("a result as its questions were reported") << true << asJudged + resultFrame(test, name, file) << "receipt" << true << saved;
    // A result that disagrees with its reported questions is not refused: it is saved and
    // receipted, and the mark in the log tells the teacher.
    QTest::newRow("a result unlike its reported questions")
        << true << unlikeJudged + resultFrame(test, name, file) << "receipt" << true << QStringList{QString::fromUtf8(unlikeItsTestMark)};
    QTest::newRow("a result of a test not begun")
        << true << resultFrame(QStringLiteral("0000000000000000000000000000000f"), name, file) << "unknown-test" << true << none;
    {
        // Only the score and mark are raised. The verdicts still hold the wrong third answer, so
        // the file contradicts itself.
        TestResult madeUp = result;
        madeUp.score = 10;
        madeUp.mark = 5;
        QTest::newRow("a result whose score is made up") << true << resultFrame(test, name, resultToJson(madeUp)) << "not-a-result" << true << none;
        // Here verdicts, score and mark agree with one another, but the answers are still the
        // sample's, and judging them again gives other verdicts.
        TestResult rejudged = result;
        rejudged.verdicts.fill(true);
        rejudged.score = 10;
        rejudged.mark = 5;
        QTest::newRow("a result whose verdicts are made up")
            << true << resultFrame(test, name, resultToJson(rejudged)) << "not-a-result" << true << none;
        // Judged by a key that is not this program's: every verdict the other way.
        TestResult otherBank = result;
        // With the verdicts turned round, the score and mark are worked out again so that the file
        // agrees with itself. Its bank version is not the host's, so the verdicts cannot be
        // checked against the host's own key, and the result is saved with the mark for unchecked.
        for (bool &verdict : otherBank.verdicts)
            verdict = !verdict;
        otherBank.score = questionsPerLevel - result.score;
        otherBank.mark = markFor(result.level, otherBank.score);
        otherBank.bankVersion = QStringLiteral("0badf00d");
        QTest::newRow("a result of another question bank")
            << true << resultFrame(test, name, resultToJson(otherBank)) << "receipt" << true << QStringList{QString::fromUtf8(uncheckedMark)};
        // The name in the file also differs from the registered one, and still no mark is
        // expected: that difference alone marks nothing.
        TestResult badPupil = result;
        badPupil.pupil = QStringLiteral("<b>Иванов</b>");
        // A name is shown as plain text in every view, so markup in it is only letters.
        QTest::newRow("a result with markup for a name")
            << true << resultFrame(test, name, resultToJson(badPupil)) << "receipt" << true << QStringList();
    }
    QTest::newRow("a file that is no result") << true << resultFrame(test, name, "{\"format\":\"x\"}") << "not-a-result" << true << none;
    QTest::newRow("a file name with markup")
        << true << resultFrame(test, QStringLiteral("<img src=x>.json"), file) << "bad-name" << true << none;
    QTest::newRow("a file name of 10 000 characters")
        << true << resultFrame(test, QString(10000, u'a') + QStringLiteral(".json"), file) << "bad-name" << true << none;
    // Keeps the first 20 and last 22 characters of a real name and stretches only the middle. The
    // letters take two bytes each, 20 000 in all, so the frame is within its limit and the name
    // itself is what gets refused.
    QTest::newRow("a file name of 10 000 machine letters")
        << true << resultFrame(test, name.left(20) + QString(10000, u'я') + name.mid(name.size() - 22), file) << "bad-name" << true << none;
    // What follows the "../" is the file's proper name, so the step out of the folder is the only
    // fault.
    QTest::newRow("a file name into the folder above")
        << true << resultFrame(test, QStringLiteral("../") + name, file) << "bad-name" << true << none;
    QTest::newRow("a file name of dots") << true << resultFrame(test, QStringLiteral(".."), file) << "bad-name" << true << none;
    QTest::newRow("a file name with a line break")
        << true << resultFrame(test, name.left(20) + u'\n' + name.mid(20), file) << "bad-name" << true << none;
}

// Each message as a pupil's link may send it, well or badly formed: the teacher's side answers
// with the receipt or the refusal's reason, closes the link or keeps it, writes a result file
// only when it answers with a receipt, and logs every refusal in one line.
void LessonRoomTest::eachMessageOnTheLinkIsTakenOrRefused()
{
    QFETCH(bool, registered);
    QFETCH(QByteArray, sent);
    QFETCH(QString, reply);
    QFETCH(bool, staysOpen);
    QFETCH(QStringList, marks);

    Peer peer(host_->port());
    QVERIFY(peer.connected());
    // Nothing is awaited after these two frames, because neither gets a reply. The row's own bytes
    // follow at once and may arrive together with them.
    if (registered)
        peer.send(hello(lessonA_) + registration(QStringLiteral("00000000000000000000000000000007")));
    peer.send(sent);
    QVERIFY2(peer.waitFor(reply), "no reply, and the link is open");
    // waitFor() also returns true on a link closed without a word, so this must hold before back()
    // is used.
    QVERIFY(!peer.replies.empty());
    QCOMPARE(outcome(peer.replies.back()), reply);
    if (staysOpen) {
        // A link about to be closed may still look open right after the reply, so the host gets a
        // moment to close it.
        QTest::qWait(50);
        QVERIFY(peer.isOpen());
    } else {
        QTRY_VERIFY(!peer.isOpen());
    }

    const QStringList files = filesIn(folderA());
    const std::vector<QJsonObject> refused = logLines("refused");
    if (reply == QLatin1String("receipt")) {
        QCOMPARE(files.size(), 1);
        QFile saved(QDir(folderA()).filePath(files.front()));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        const Message &receipt = peer.replies.back();
        // The receipt, the file on disk and the bytes sent are compared with each other, so a file
        // saved under another name or altered on the way would show.
        QCOMPARE(receipt.text("name"), files.front());
        QCOMPARE(receipt.text("sha256"), sha256Of(bytes));
        QCOMPARE(bytes, lastFileIn(sent));
        const std::vector<QJsonObject> savedLines = logLines("saved");
        QCOMPARE(savedLines.size(), std::size_t(1));
        QCOMPARE(savedLines.front().value(QLatin1String("marks")).toVariant().toStringList(), marks);
        QVERIFY(refused.empty());
    } else if (reply != QLatin1String("heartbeat")) {
        QCOMPARE(files, QStringList());
        // One line even for the fifty heartbeats: the first refusal closes the link, and what was
        // queued behind it is not logged again.
        QCOMPARE(refused.size(), std::size_t(1));
        QCOMPARE(refused.front().value(QLatin1String("reason")).toString(), reply);
        QCOMPARE(refused.front().value(QLatin1String("address")).toString(), QStringLiteral("127.0.0.1"));
        // The detail names the version that the teacher's side speaks, 1, and not the 2 that was
        // sent.
        if (reply == QLatin1String("unknown-protocol"))
            QCOMPARE(peer.replies.back().text("detail"), QStringLiteral("версия протокола: 1"));
    }
    // The teacher's side goes on: a new link is taken.
    Peer next(host_->port());
    QVERIFY(next.connected());
    // A hello is not answered, so a heartbeat goes with it: its reply shows that the hello was
    // accepted.
    next.send(hello(lessonA_) + frameOf(MessageType::Heartbeat, {}));
    QVERIFY(next.waitFor(QStringLiteral("heartbeat")));
    QVERIFY(next.isOpen());
}

void LessonRoomTest::aFrameCutOffAtCloseIsLoggedAndNothingWritten()
{
    const TestResult result = sample();
    const QString test = newIdentifier();
    Peer peer(host_->port());
    QVERIFY(peer.connected());
    // The result's frame lacks its last ten bytes. While the link is open the host can only wait
    // for them, so no refusal is due before the close.
    peer.send(hello(lessonA_) + registration(test) + resultFrame(test, resultFileName(result), resultToJson(result)).chopped(10));
    // The hello has to be taken before the link closes, as the refusal logged below carries the
    // machine's name from it.
    QTRY_COMPARE(logLines("linked").size(), std::size_t(1));
    peer.close();
    QTRY_COMPARE(logLines("refused").size(), std::size_t(1));
    QCOMPARE(logLines("refused").front().value(QLatin1String("reason")).toString(), QStringLiteral("truncated"));
    QCOMPARE(logLines("refused").front().value(QLatin1String("machine")).toString(), QStringLiteral("pc-07"));
    QTRY_COMPARE(host_->linkCount(), 0);
    QCOMPARE(logLines("unlinked").size(), std::size_t(1));
    QCOMPARE(filesIn(folderA()), QStringList());
}

// A delivery cut off before its receipt is made again; the same bytes get the same receipt and
// stay one file, and other bytes under that name are a conflict that changes nothing.
void LessonRoomTest::aResultDeliveredAgainIsReceiptedAgainAndNeverOverwritten()
{
    const TestResult result = sample();
    const QString test = newIdentifier();
    const QString name = resultFileName(result);
    const QByteArray file = resultToJson(result);
    Peer peer(host_->port());
    QVERIFY(peer.connected());
    peer.send(hello(lessonA_) + registration(test) + resultFrame(test, name, file));
    QVERIFY(peer.waitFor(QStringLiteral("receipt")));
    peer.send(resultFrame(test, name, file));
    // Exactly two replies: one for each result and none for the hello or the registration.
    QTRY_COMPARE(peer.replies.size(), std::size_t(2));
    QCOMPARE(outcome(peer.replies[1]), QStringLiteral("receipt"));
    QCOMPARE(peer.replies[1].text("sha256"), peer.replies[0].text("sha256"));
    QCOMPARE(peer.replies[1].text("sha256"), sha256Of(file));

    const TestResult other = sampleResult(Level::Simple, "DDDDDDDDDD", result.started, origin);
    // The other file has to be a valid result in its own right, or it would be refused as
    // "not-a-result" and the conflict never reached.
    QVERIFY(std::holds_alternative<TestResult>(resultFromJson(resultToJson(other))));
    peer.send(resultFrame(test, name, resultToJson(other)));
    QVERIFY(peer.waitFor(QStringLiteral("conflict")));
    QVERIFY(peer.isOpen());

    QCOMPARE(filesIn(folderA()), QStringList{name});
    QFile saved(QDir(folderA()).filePath(name));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), file);
    const std::vector<QJsonObject> savedLines = logLines("saved");
    // Both deliveries are logged as saved, the second with "again" set though no second file
    // exists. The conflict is logged as a refusal instead.
    QCOMPARE(savedLines.size(), std::size_t(2));
    QCOMPARE(savedLines[0].value(QLatin1String("again")).toBool(), false);
    QCOMPARE(savedLines[1].value(QLatin1String("again")).toBool(), true);
    QCOMPARE(logLines("refused").size(), std::size_t(1));
}

void LessonRoomTest::aTestOfAnEarlierLessonFindsItsWayHome()
{
    const TestResult result = sample();
    const QString test = newIdentifier();
    Peer peer(host_->port());
    QVERIFY(peer.connected());
    const QString name = resultFileName(result);
    // The hello names the lesson listed second, and that alone decides the folder: the
    // registration and the result do not say which lesson they belong to.
    peer.send(hello(lessonB_) + registration(test) + resultFrame(test, name, resultToJson(result)));
    QVERIFY(peer.waitFor(QStringLiteral("receipt")));
    QCOMPARE(filesIn(folderB()), QStringList{name});
    QCOMPARE(filesIn(folderA()), QStringList());
}

void LessonRoomTest::theLinksInAllAreLimited()
{
    std::vector<std::unique_ptr<Peer>> room;
    for (int n = 0; n < LessonHost::mostLinks; ++n) {
        room.push_back(std::make_unique<Peer>(host_->port()));
        QVERIFY(room.back()->connected());
        // Waits until the host has counted each link before the next is made, as connected()
        // speaks only for TCP. The room is then surely full when one more comes.
        QTRY_COMPARE(host_->linkCount(), n + 1);
    }
    Peer oneMore(host_->port());
    QVERIFY(oneMore.connected());
    // The link over the limit is told "busy" before it is closed, so the pupil's side learns the
    // reason, and it never adds to the count.
    QVERIFY(oneMore.waitFor(QStringLiteral("busy")));
    QTRY_VERIFY(!oneMore.isOpen());
    QCOMPARE(host_->linkCount(), LessonHost::mostLinks);
    // Destroying the Peer closes its socket. The host must notice and free the place, which the
    // next link then takes.
    room.pop_back();
    QTRY_COMPARE(host_->linkCount(), LessonHost::mostLinks - 1);
    Peer inTurn(host_->port());
    QVERIFY(inTurn.connected());
    inTurn.send(hello(lessonA_) + frameOf(MessageType::Heartbeat, {}));
    QVERIFY(inTurn.waitFor(QStringLiteral("heartbeat")));
}

// A whole test as a pupil's program delivers it: found by its code, linked, registered, ten
// questions judged, the result sent and receipted; the file in the lesson's folder is the
// pupil's bytes, once.
void LessonRoomTest::aWholeTestIsDeliveredOnceWithItsReceipt()
{
    // The host uses one port number for both the probes and the links, so the finder is given the
    // same number that it later reports as the lesson's.
    LessonFinder finder({loopback}, host_->port());
    std::vector<FoundLesson> found;
    bool finished = false;
    connect(&finder, &LessonFinder::finished, this, [&](const std::vector<FoundLesson> &lessons) {
        found = lessons;
        finished = true;
    });
    finder.find(code);
    QTRY_VERIFY(finished);
    QCOMPARE(found.size(), std::size_t(1));
    QCOMPARE(found.front().lesson, lessonA_);
    QCOMPARE(found.front().machine, QStringLiteral("teacher-pc"));
    QCOMPARE(found.front().port, host_->port());

    // Built from what the finder reported and not from host_, so a wrong address, port or lesson
    // in the answer to a probe would show here.
    LessonLink link({found.front().address, found.front().port, found.front().lesson, origin.machine, origin.login});
    std::vector<QString> receipts;
    std::vector<RefusalReason> refusals;
    connect(&link, &LessonLink::receipted, this, [&](const QString &, const QString &name) { receipts.push_back(name); });
    connect(&link, &LessonLink::refused, this, [&](RefusalReason reason, const QString &, const QString &) { refusals.push_back(reason); });
    const TestResult result = sample();
    const QString test = newIdentifier();
    // The calls from here to sendResult() do not wait for the link to be made. It has to keep them
    // and send them in order once it is.
    link.beginTest(test, result.level, QStringLiteral("Иванова Мария"), QStringLiteral("8А"));
    int right = 0;
    for (int n = 1; n <= questionsPerLevel; ++n) {
        right += result.verdicts[std::size_t(n - 1)] ? 1 : 0;
        link.reportJudged(test, n, right);
    }
    const QByteArray file = resultToJson(result);
    const QString name = resultFileName(result);
    link.sendResult(test, name, file);
    QTRY_COMPARE(receipts.size(), std::size_t(1));
    QCOMPARE(receipts.front(), name);
    QVERIFY(refusals.empty());

    QCOMPARE(filesIn(folderA()), QStringList{name});
    QFile saved(QDir(folderA()).filePath(name));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), file);
    QCOMPARE(logLines("begun").size(), std::size_t(1));
    QCOMPARE(logLines("saved").size(), std::size_t(1));
    QCOMPARE(logLines("saved").front().value(QLatin1String("marks")).toArray(), QJsonArray());
    QCOMPARE(logLines("linked").front().value(QLatin1String("machine")).toString(), origin.machine);
    // Leaves time for a second delivery or receipt, which would raise the count checked next.
    QTest::qWait(200);
    QCOMPARE(receipts.size(), std::size_t(1));
}

// The teacher's window closed in the middle of a test and opened again: the pupil's link is made
// again and everything without a receipt is sent again, so the result arrives once.
void LessonRoomTest::aLinkLostInTheMiddleIsMadeAgainAndDelivers()
{
    // Kept because host_ is destroyed below. The link goes on calling this port, so the new host
    // has to listen on the same one.
    const quint16 port = host_->port();
    LessonLink link({loopback, port, lessonA_, origin.machine, origin.login});
    int linked = 0;
    std::vector<QString> receipts;
    connect(&link, &LessonLink::linked, this, [&] { ++linked; });
    connect(&link, &LessonLink::receipted, this, [&](const QString &, const QString &name) { receipts.push_back(name); });
    QTRY_COMPARE(linked, 1);
    const TestResult result = sample();
    const QString test = newIdentifier();
    link.beginTest(test, result.level, QStringLiteral("Иванова Мария"), QStringLiteral("8А"));
    link.reportJudged(test, 1, 1);
    // The first host must have taken the registration before it goes, or the two "begun" lines at
    // the end would not show a repeat.
    QTRY_COMPARE(logLines("begun").size(), std::size_t(1));

    host_.reset();
    QTRY_VERIFY(!link.isLinked());
    const QString name = resultFileName(result);
    // Sent while there is no host at all: the link has to hold the result until it is connected
    // again.
    link.sendResult(test, name, resultToJson(result));
    QTest::qWait(300);
    QVERIFY(filesIn(folderA()).isEmpty());
    host_ = openHost(loopback, port);
    // Allows ten seconds, as the link first has to find the host again in its own time and then
    // send everything anew.
    QTRY_COMPARE_WITH_TIMEOUT(receipts.size(), std::size_t(1), 10000);
    QCOMPARE(linked, 2);
    QCOMPARE(filesIn(folderA()), QStringList{name});
    // The log lies in the same folder for both hosts, so it shows the test registered once with
    // each, while the result stays one file.
    QCOMPARE(logLines("begun").size(), std::size_t(2));
}

// Probes go to loopback addresses only. A wrong code finds nothing; two teachers' windows with
// one code, at 127.0.0.1 and 127.0.0.2, are two lessons for it, each named once however many
// probes it answered.
void LessonRoomTest::theProbeFindsOneLessonNoneOrTwo()
{
    const QHostAddress secondLoopback(QStringLiteral("127.0.0.2"));
    // Runs one search to its end. An empty list means that the search finished and found no
    // lesson; no value means that it did not finish within five seconds, which each caller checks
    // first.
    const auto search = [&](const std::vector<QHostAddress> &targets, const QString &typed) -> std::optional<std::vector<FoundLesson>> {
        LessonFinder finder(targets, host_->port());
        std::optional<std::vector<FoundLesson>> found;
        connect(&finder, &LessonFinder::finished, this, [&](const std::vector<FoundLesson> &lessons) { found = lessons; });
        finder.find(typed);
        static_cast<void>(QTest::qWaitFor([&] { return found.has_value(); }, 5000));
        return found;
    };
    const auto wrongCode = search({loopback}, QStringLiteral("1234"));
    QVERIFY(wrongCode);
    QCOMPARE(wrongCode->size(), std::size_t(0));
    // The same address twice brings the one host every probe twice, and its lesson must still be
    // listed once.
    const auto twice = search({loopback, loopback}, code);
    QVERIFY(twice);
    QCOMPARE(twice->size(), std::size_t(1));

    const QString otherLesson = newIdentifier();
    LessonHostSettings other;
    other.code = code;
    other.lessons = {{otherLesson, folderB()}};
    other.logFolder = logFolder();
    other.address = secondLoopback;
    // The finder has one port for all its targets, so the second room must use the first one's
    // number. It can, as it listens at another address.
    other.port = host_->port();
    LessonHost otherRoom(other);
    QCOMPARE(otherRoom.open(), std::nullopt);
    const auto two = search({loopback, secondLoopback}, code);
    QVERIFY(two);
    QCOMPARE(two->size(), std::size_t(2));
    // Either room may answer first, so both lists are sorted before they are compared.
    QStringList lessons{(*two)[0].lesson, (*two)[1].lesson};
    lessons.sort();
    QStringList expected{lessonA_, otherLesson};
    expected.sort();
    QCOMPARE(lessons, expected);
}

void LessonRoomTest::thePeersLetIn_data()
{
    QTest::addColumn<QString>("peer");
    QTest::addColumn<QString>("networks");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("loopback") << "127.0.0.1" << "" << true;
    QTest::newRow("another loopback address") << "127.3.2.1" << "" << true;
    // A socket open to both IPv4 and IPv6 reports an IPv4 peer in this form, so it has to be
    // judged by the IPv4 address inside.
    QTest::newRow("loopback written as IPv6-mapped") << "::ffff:127.0.0.1" << "" << true;
    QTest::newRow("in the room's subnet") << "192.168.5.23" << "192.168.5.0/24" << true;
    QTest::newRow("in the room's subnet, IPv6-mapped") << "::ffff:192.168.5.23" << "192.168.5.0/24" << true;
    QTest::newRow("just outside the room's subnet") << "192.168.6.1" << "192.168.5.0/24" << false;
    QTest::newRow("a routed network not named") << "10.2.0.7" << "192.168.5.0/24" << false;
    QTest::newRow("a routed network named") << "10.2.0.7" << "192.168.5.0/24 10.2.0.0/16" << true;
    QTest::newRow("no network named") << "192.168.5.23" << "" << false;
    // Addresses that are IPv6 in their own right are refused, the loopback included; only those
    // that carry an IPv4 address can pass.
    QTest::newRow("the IPv6 loopback") << "::1" << "" << false;
    QTest::newRow("an IPv6 address") << "fe80::1" << "192.168.5.0/24" << false;
}

void LessonRoomTest::thePeersLetIn()
{
    QFETCH(QString, peer);
    QFETCH(QString, networks);
    QFETCH(bool, allowed);
    const auto parsed = parseNetworks(networks);
    // The list must have been read as good before std::get takes the networks from it, as std::get
    // throws when the variant holds a refused entry.
    QVERIFY(std::holds_alternative<std::vector<Subnet>>(parsed));
    QCOMPARE(isAllowedPeer(QHostAddress(peer), std::get<std::vector<Subnet>>(parsed)), allowed);
}

void LessonRoomTest::theNamedNetworksAreRead_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("refused");  // the entry refused, or empty for a good list
    QTest::addColumn<int>("count");
    QTest::newRow("commas and spaces") << "10.1.0.0/16, 192.168.5.0/24,172.16.0.0/12" << "" << 3;
    QTest::newRow("empty") << "  " << "" << 0;
    QTest::newRow("an address without its mask") << "10.1.0.0/16 10.2.0.7" << "10.2.0.7" << 0;
    QTest::newRow("an IPv6 network") << "fd00::/8" << "fd00::/8" << 0;
    // An IPv4 address has 32 bits, so 33 is the first mask that is too long.
    QTest::newRow("a mask too long") << "10.1.0.0/33" << "10.1.0.0/33" << 0;
    QTest::newRow("a host name") << "school.example/24" << "school.example/24" << 0;
}

void LessonRoomTest::theNamedNetworksAreRead()
{
    QFETCH(QString, list);
    QFETCH(QString, refused);
    QFETCH(int, count);
    const auto parsed = parseNetworks(list);
    // A good list comes back as networks and a bad one as the text of the refused entry, so count
    // is compared only for a good list.
    if (refused.isEmpty())
        QCOMPARE(int(std::get<std::vector<Subnet>>(parsed).size()), count);
    else
        QCOMPARE(std::get<QString>(parsed), refused);
}

// Starts a core application with no windows, which still gives the sockets and timers the event
// loop they need.
QTEST_GUILESS_MAIN(LessonRoomTest)
#include "lesson_room_test.moc"
