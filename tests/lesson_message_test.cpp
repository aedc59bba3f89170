// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader of the lesson's messages, fed what a peer sends, well or badly formed, in any split.

#include "lesson/message_reader.h"

#include <QJsonArray>
#include <QtEndian>
#include <QtTest>

using namespace physics;

namespace {

// One identifier serves as both lesson and test in these messages: the checks compare fields with
// what was sent, so the two need not differ.
const QString lessonId = QStringLiteral("0123456789abcdef0123456789abcdef");

// A well-formed message of each type, as each side sends it.
std::vector<std::pair<MessageType, QJsonObject>> goodMessages()
{
    // The 60 000 characters of the result's file take one byte each and fit in the largest frame,
    // while the 70 000 of a row further down do not. If the limit moves, keep one size on each
    // side of it.
    return {
        {MessageType::Probe, {{"code", "4821"}}},
        {MessageType::Lesson, {{"code", "4821"}, {"lesson", lessonId}, {"machine", "teacher-pc"}}},
        {MessageType::Hello, {{"lesson", lessonId}, {"machine", "pc-07"}, {"login", "ученик"}}},
        {MessageType::Test, {{"test", lessonId}, {"level", "hard"}, {"pupil", "Иванова Мария"}, {"class", "8А"}}},
        {MessageType::Judged, {{"test", lessonId}, {"question", 4}, {"right", 3}}},
        {MessageType::Result, {{"test", lessonId}, {"name", "x.json"}, {"file", QString(60000, u'x')}}},
        {MessageType::Receipt, {{"test", lessonId}, {"name", "x.json"}, {"sha256", QString(64, u'0')}}},
        {MessageType::Refusal, {{"reason", "conflict"}, {"detail", "другой файл"}, {"test", lessonId}}},
        {MessageType::Heartbeat, {}},
    };
}

// Drops the length prefix and leaves the JSON. The frame must hold at least frameHeaderBytes, as
// sliced() takes no start past the end.
QByteArray bodyOf(const QByteArray &frame)
{
    return frame.sliced(frameHeaderBytes);
}

// Folds the three things a read can give into one word, so that a table row names its expectation
// in one column: "nothing" where no message is ready, the refusal's name for a fault, the type's
// name for a message.
QString outcome(const std::optional<ReadMessage> &read)
{
    if (!read)
        return QStringLiteral("nothing");
    if (const auto *fault = std::get_if<RefusalReason>(&*read))
        return QLatin1String(refusalRule(*fault).name);
    return QLatin1String(messageKind(std::get<Message>(*read).type).name);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table its
// namesake runs over, once a row, so the paired names must change together. Readers are locals, so
// no row sees bytes fed in another.
class LessonMessageTest : public QObject {
    Q_OBJECT

private slots:
    void eachMessageIsReadOrRefused_data();
    void eachMessageIsReadOrRefused();
    void anySplitReadsTheSameMessages();
    void aPrefixAboveTheLimitIsRefusedBeforeItsBytes();
    void nothingIsReadAfterAFault();
    void aDatagramHoldsOneWholeFrame_data();
    void aDatagramHoldsOneWholeFrame();
    void everyTypeAndReasonHasOneName();
};

void LessonMessageTest::eachMessageIsReadOrRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    // Every good message must come back under its own type's name, which serves as both the row's
    // name and its expected outcome.
    for (const auto &[type, fields] : goodMessages())
        QTest::addRow("%s", messageKind(type).name) << frameOf(type, fields) << QString::fromLatin1(messageKind(type).name);

    // Frames a body written by hand. frameOf() is given a valid type, so the rows with a missing
    // or wrong type or version have to spell out their JSON.
    const auto raw = [](const char *json) { return frameAround(QByteArray(json)); };
    QTest::newRow("not JSON") << raw("{\"type\":") << "not-json";
    QTest::newRow("a JSON array") << raw("[1,2]") << "not-object";
    QTest::newRow("no type") << raw("{\"protocol\":1}") << "unknown-type";
    QTest::newRow("a type of no message") << raw("{\"type\":\"shutdown\",\"protocol\":1}") << "unknown-type";
    QTest::newRow("a type that is a number") << raw("{\"type\":3,\"protocol\":1}") << "unknown-type";
    QTest::newRow("no version") << raw("{\"type\":\"heartbeat\"}") << "unknown-protocol";
    QTest::newRow("a later version") << raw("{\"type\":\"heartbeat\",\"protocol\":2}") << "unknown-protocol";
    // The version has to be the number 1 itself: neither the text "1" nor 1.5, which a lenient
    // conversion would turn into 1, may pass.
    QTest::newRow("a version as text") << raw("{\"type\":\"heartbeat\",\"protocol\":\"1\"}") << "unknown-protocol";
    QTest::newRow("a version with a fraction") << raw("{\"type\":\"heartbeat\",\"protocol\":1.5}") << "unknown-protocol";
    QTest::newRow("a question as text")
        << frameOf(MessageType::Judged, {{"test", lessonId}, {"question", "4"}, {"right", 3}}) << "field-types";
    QTest::newRow("a question with a fraction")
        << frameOf(MessageType::Judged, {{"test", lessonId}, {"question", 4.5}, {"right", 3}}) << "field-types";
    QTest::newRow("a code as a number") << frameOf(MessageType::Probe, {{"code", 4821}}) << "field-types";
    QTest::newRow("a hello without its lesson")
        << frameOf(MessageType::Hello, {{"machine", "pc-07"}, {"login", "u"}}) << "field-types";
    QTest::newRow("a file as an array")
        << frameOf(MessageType::Result, {{"test", lessonId}, {"name", "x.json"}, {"file", QJsonArray{1}}}) << "field-types";
    // Each type has a limit of its own: 64 characters of padding are far below the largest frame,
    // yet too many for a heartbeat.
    QTest::newRow("a heartbeat above its limit")
        << frameOf(MessageType::Heartbeat, {{"padding", QString(64, u'x')}}) << "oversized";
    QTest::newRow("a probe above its limit") << frameOf(MessageType::Probe, {{"code", QString(300, u'1')}}) << "oversized";
    QTest::newRow("a result above the limit of all")
        << frameOf(MessageType::Result, {{"test", lessonId}, {"name", "x.json"}, {"file", QString(70000, u'x')}})
        << "oversized";
    // An unfinished frame is no fault while more bytes may come, so next() gives nothing here and
    // only faultAtClose() calls it truncated.
    QTest::newRow("a frame cut short") << frameOf(MessageType::Heartbeat, {}).chopped(1) << "nothing";
}

void LessonMessageTest::eachMessageIsReadOrRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    MessageReader reader;
    reader.feed(bytes);
    const std::optional<ReadMessage> read = reader.next();
    QCOMPARE(outcome(read), expected);
    // A second read finds nothing in every row: a good message has been used up, and a fault is
    // told once.
    QCOMPARE(outcome(reader.next()), QStringLiteral("nothing"));
    // Bytes left waiting at the close are a truncation. A fault that next() has already given must
    // not be given again here, or one bad frame would count as two.
    if (expected == QLatin1String("nothing"))
        QCOMPARE(reader.faultAtClose(), RefusalReason::Truncated);
    else
        QCOMPARE(reader.faultAtClose(), std::nullopt);
}

// TCP hands a reader any piece of the stream: byte by byte, and whole frames with the next begun,
// must read as the frames were sent, with their fields.
void LessonMessageTest::anySplitReadsTheSameMessages()
{
    const auto sent = goodMessages();
    QByteArray stream;
    for (const auto &[type, fields] : sent)
        stream += frameOf(type, fields);
    // Pieces of 1 and 3 bytes cut even the four-byte length apart, 1000 bytes cut the long result
    // many times, and the last size brings all the frames in one feed.
    for (const qsizetype piece : {qsizetype(1), qsizetype(3), qsizetype(1000), stream.size()}) {
        MessageReader reader;
        std::vector<Message> read;
        for (qsizetype at = 0; at < stream.size(); at += piece) {
            reader.feed(QByteArrayView(stream).sliced(at, std::min(piece, stream.size() - at)));
            // One feed may complete several messages, so the reader is drained before the next
            // piece. A fault would make std::get throw and fail the test.
            while (const auto next = reader.next())
                read.push_back(std::get<Message>(*next));
        }
        // Compared before the loop, because a failed QCOMPARE leaves the function and so keeps
        // sent[n] within range.
        QCOMPARE(read.size(), sent.size());
        for (std::size_t n = 0; n < read.size(); ++n) {
            const auto &[type, fields] = sent[n];
            QCOMPARE(read[n].type, type);
            for (auto field = fields.begin(); field != fields.end(); ++field)
                QCOMPARE(read[n].fields.value(field.key()), field.value());
        }
        QCOMPARE(reader.faultAtClose(), std::nullopt);
    }
}

// A peer that announces four gigabytes gets its refusal at once, not after the reader has waited
// for them and kept them.
void LessonMessageTest::aPrefixAboveTheLimitIsRefusedBeforeItsBytes()
{
    // The first length is one byte over what fits, the second the largest a prefix can hold:
    // adding a four-byte header to it in 32 bits would wrap round to 3 and look small.
    for (const quint32 announced : {quint32(largestFrame - frameHeaderBytes + 1), quint32(0xffffffff)}) {
        QByteArray prefix(frameHeaderBytes, Qt::Uninitialized);
        qToBigEndian(announced, prefix.data());
        MessageReader reader;
        reader.feed(prefix);
        QCOMPARE(outcome(reader.next()), QStringLiteral("oversized"));
    }
    // A length of exactly the limit is allowed: the reader waits for the body instead of refusing.
    QByteArray largest(frameHeaderBytes, Qt::Uninitialized);
    qToBigEndian(quint32(largestFrame - frameHeaderBytes), largest.data());
    MessageReader reader;
    reader.feed(largest);
    QCOMPARE(outcome(reader.next()), QStringLiteral("nothing"));
}

void LessonMessageTest::nothingIsReadAfterAFault()
{
    MessageReader reader;
    // One heartbeat is already behind the bad frame in the same feed and another comes after the
    // fault. Neither may be read, as the stream is given up for good.
    reader.feed(frameAround("[]") + frameOf(MessageType::Heartbeat, {}));
    QCOMPARE(outcome(reader.next()), QStringLiteral("not-object"));
    reader.feed(frameOf(MessageType::Heartbeat, {}));
    QCOMPARE(outcome(reader.next()), QStringLiteral("nothing"));
    QCOMPARE(reader.faultAtClose(), std::nullopt);
}

// A datagram has no continuation, so its one frame must fill it exactly: both a byte too few and a
// byte too many are "truncated", and the first of two whole probes is not read either.
void LessonMessageTest::aDatagramHoldsOneWholeFrame_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("expected");
    const QByteArray probe = frameOf(MessageType::Probe, {{"code", "4821"}});
    QTest::newRow("one probe") << probe << "probe";
    QTest::newRow("a probe cut short") << probe.chopped(2) << "truncated";
    QTest::newRow("a probe and more") << probe + "x" << "truncated";
    QTest::newRow("two probes") << probe + probe << "truncated";
    QTest::newRow("three bytes") << QByteArray("abc") << "truncated";
    // With the prefix gone, the JSON's own first bytes are taken for the length. It starts with
    // '{', 0x7b, which makes a length above two billion.
    QTest::newRow("a body with no prefix") << bodyOf(probe) << "oversized";
    QTest::newRow("a probe of a later version") << frameAround("{\"type\":\"probe\",\"protocol\":2,\"code\":\"4821\"}")
                                                << "unknown-protocol";
}

void LessonMessageTest::aDatagramHoldsOneWholeFrame()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, expected);
    QCOMPARE(outcome(readDatagram(datagram)), expected);
}

// The names on the wire are looked up both ways; two rows with one name would make one unreachable.
void LessonMessageTest::everyTypeAndReasonHasOneName()
{
    // The bound is the last type, so a type added after Heartbeat has to move it to be checked.
    // Row n must describe type n, as messageKind() is asked by number.
    for (int n = 0; n <= int(MessageType::Heartbeat); ++n) {
        const MessageKind &kind = messageKind(MessageType(n));
        QCOMPARE(int(kind.type), n);
        // Pointers are compared, not names: of two rows with one name, the lookup could return
        // only one, and the other's address would not match.
        QCOMPARE(messageKindNamed(QString::fromLatin1(kind.name)), &kind);
        // A type allowed more than the largest frame would be refused by its prefix before its own
        // limit could count.
        QVERIFY(kind.largestFrame <= largestFrame);
    }
    // The same check for the refusals, with LessonEnded as the last reason and so the bound to
    // move when one is added after it.
    for (int n = 0; n <= int(RefusalReason::LessonEnded); ++n) {
        const RefusalRule &rule = refusalRule(RefusalReason(n));
        QCOMPARE(int(rule.reason), n);
        QCOMPARE(refusalRuleNamed(QString::fromLatin1(rule.name)), &rule);
    }
}

QTEST_GUILESS_MAIN(LessonMessageTest)
#include "lesson_message_test.moc"
