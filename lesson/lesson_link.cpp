// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/lesson_link.h"

#include "journal/result_format.h"
#include "lesson/lesson_timing.h"

#include <QCryptographicHash>

#include <algorithm>

namespace physics {
namespace {

// Keeps a pupil's link to the teacher up, and holds a test until its result is receipted or it is
// refused for good. The frames of a test stay in outstanding_, and order_ keeps the order in which
// tests began; beginTest, reportJudged and sendResult store first and then send, so what is
// reported while the link is down waits. When the socket connects, sendEverything repeats the
// hello and all that is kept; when it falls unconnected, a timer tries again. `take` removes a
// test from both containers together.
constexpr qint64 readPiece = 16 * 1024;

} // namespace

LessonLink::LessonLink(LinkPlace place, QObject *parent) : QObject(parent), place_(std::move(place))
{
    heartbeat_.setInterval(heartbeatEvery);
    connect(&heartbeat_, &QTimer::timeout, this, [this] { send(frameOf(MessageType::Heartbeat, {})); });
    silence_.setSingleShot(true);
    silence_.setInterval(linkSilenceLimit);
    // Aborting leaves the socket unconnected, so the stateChanged handler below does the rest:
    // timers stopped, reconnect started.
    connect(&silence_, &QTimer::timeout, this, [this] { socket_.abort(); });
    reconnect_.setSingleShot(true);
    reconnect_.setInterval(reconnectEvery);
    connect(&reconnect_, &QTimer::timeout, this, &LessonLink::connectToTeacher);

    connect(&socket_, &QTcpSocket::connected, this, [this] {
        // Half a frame left from the last link would otherwise be read as the start of this one.
        reader_ = MessageReader();
        heartbeat_.start();
        silence_.start();
        // Before `linked`, so that whatever a slot sends in answer comes after the hello, which
        // the host demands first.
        sendEverything();
        emit linked();
    });
    connect(&socket_, &QTcpSocket::readyRead, this, &LessonLink::readAvailable);
    connect(&socket_, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        // A connection attempt that fails emits no `disconnected`, but it does change the state;
        // it too must start the reconnect timer, and it too emits `lost`.
        if (state != QAbstractSocket::UnconnectedState)
            return;
        heartbeat_.stop();
        silence_.stop();
        reconnect_.start();
        emit lost();
    });
    connectToTeacher();
}

LessonLink::~LessonLink()
{
    // The socket's last signals would reach the timers after they are gone.
    socket_.disconnect(this);
}

void LessonLink::connectToTeacher()
{
    socket_.connectToHost(place_.address, place_.port);
}

void LessonLink::send(const QByteArray &frame)
{
    if (isLinked())
        socket_.write(frame);
}

void LessonLink::sendEverything()
{
    send(frameOf(MessageType::Hello, {{QStringLiteral("lesson"), place_.lesson},
                                      {QStringLiteral("machine"), place_.machine},
                                      {QStringLiteral("login"), place_.login}}));
    // The host knows a test only on the link that registered it, so each is told again from its
    // Test frame: one judged up to question 3 sends Test, three Judged and, once there is one, the
    // result. A judgement or result ahead of its Test frame would be refused as an unknown test.
    for (const QString &test : order_) {
        const Outstanding &kept = outstanding_.at(test);
        for (const QByteArray &frame : kept.frames)
            send(frame);
        if (!kept.result.isEmpty())
            send(kept.result);
    }
}

// A result refused for good is not sent again, nor a test the ended lesson would not begin; one
// the folder could not take is, on the next link.
bool isRefusedForGood(RefusalReason reason)
{
    return reason == RefusalReason::BadName || reason == RefusalReason::NotAResult || reason == RefusalReason::Conflict ||
           reason == RefusalReason::LessonEnded;
}

void LessonLink::beginTest(const QString &test, Level level, const QString &pupil, const QString &schoolClass)
{
    Outstanding &kept = outstanding_[test];
    order_.push_back(test);
    kept.frames.push_back(frameOf(MessageType::Test, {{QStringLiteral("test"), test},
                                                      {QStringLiteral("level"), levelKey(level)},
                                                      {QStringLiteral("pupil"), pupil},
                                                      {QStringLiteral("class"), schoolClass}}));
    send(kept.frames.back());
}

void LessonLink::reportJudged(const QString &test, int question, int right)
{
    const auto kept = outstanding_.find(test);
    // The test was not begun here, or `take` has dropped it: a late report is then ignored.
    if (kept == outstanding_.end())
        return;
    kept->second.frames.push_back(frameOf(MessageType::Judged, {{QStringLiteral("test"), test},
                                                                {QStringLiteral("question"), question},
                                                                {QStringLiteral("right"), right}}));
    send(kept->second.frames.back());
}

void LessonLink::sendResult(const QString &test, const QString &name, const QByteArray &file)
{
    const auto kept = outstanding_.find(test);
    if (kept == outstanding_.end())
        return;
    kept->second.name = name;
    // Taken from the file's own bytes, to be matched against the receipt. The frame carries the
    // file as text, so the two agree only for valid UTF-8.
    kept->second.sha256 = QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex();
    kept->second.result = frameOf(MessageType::Result, {{QStringLiteral("test"), test},
                                                        {QStringLiteral("name"), name},
                                                        {QStringLiteral("file"), QString::fromUtf8(file)}});
    send(kept->second.result);
}

void LessonLink::readAvailable()
{
    while (socket_.bytesAvailable() > 0) {
        reader_.feed(socket_.read(readPiece));
        while (const auto read = reader_.next()) {
            if (std::holds_alternative<RefusalReason>(*read)) {
                // The link is given up, not the tests: they are kept, and the next connection
                // sends them again.
                socket_.abort();
                return;
            }
            silence_.start();
            take(std::get<Message>(*read));
        }
    }
}

void LessonLink::take(const Message &message)
{
    const QString test = message.text("test");
    const auto kept = outstanding_.find(test);
    if (message.type == MessageType::Receipt) {
        // A receipt for other bytes than these is no receipt: the result stays to be sent again.
        if (kept == outstanding_.end() || kept->second.result.isEmpty() || message.text("name") != kept->second.name ||
            message.text("sha256").toLatin1() != kept->second.sha256)
            return;
        // Copied, because the erase destroys the entry it sits in.
        const QString name = kept->second.name;
        outstanding_.erase(kept);
        order_.erase(std::find(order_.begin(), order_.end(), test));
        emit receipted(test, name);
    } else if (message.type == MessageType::Refusal) {
        const RefusalRule *rule = refusalRuleNamed(message.text("reason"));
        // A reason this side does not know becomes UnknownType, which is not final: the test stays
        // and is sent on the next link, and the refusal is still emitted.
        const RefusalReason reason = rule ? rule->reason : RefusalReason::UnknownType;
        if (kept != outstanding_.end() && isRefusedForGood(reason)) {
            outstanding_.erase(kept);
            order_.erase(std::find(order_.begin(), order_.end(), test));
        }
        emit refused(reason, message.text("detail"), test);
    }
}

} // namespace physics
