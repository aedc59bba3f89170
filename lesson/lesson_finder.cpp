// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/lesson_finder.h"

#include "lesson/identifiers.h"
#include "lesson/lesson_timing.h"
#include "lesson/message_reader.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>

#include <algorithm>

namespace physics {

// Finds lessons by code over UDP. `find` starts the send timers and the end timer together; each
// send timer fires sendProbe once, and takeAnswers gathers the matching replies in found_ until
// the end timer closes the socket and emits `finished`. A new `find` clears the answers and
// restarts the timers, so a search still running is replaced and reports nothing of its own.
LessonFinder::LessonFinder(std::vector<QHostAddress> targets, quint16 port, QObject *parent)
    : QObject(parent), targets_(std::move(targets)), port_(port)
{
    for (const auto after : probeSends) {
        auto *send = new QTimer(this);
        send->setSingleShot(true);
        send->setInterval(after);
        connect(send, &QTimer::timeout, this, &LessonFinder::sendProbe);
        sends_.push_back(send);
    }
    end_.setSingleShot(true);
    end_.setInterval(probeListens);
    connect(&end_, &QTimer::timeout, this, [this] {
        // Stopped first, so that no probe is written after the socket is closed.
        for (QTimer *send : sends_)
            send->stop();
        socket_.close();
        emit finished(found_);
    });
    connect(&socket_, &QUdpSocket::readyRead, this, &LessonFinder::takeAnswers);
}

std::vector<QHostAddress> LessonFinder::broadcastTargets()
{
    std::vector<QHostAddress> targets;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        if (!interface.flags().testFlag(QNetworkInterface::IsUp) || !interface.flags().testFlag(QNetworkInterface::CanBroadcast))
            continue;
        for (const QNetworkAddressEntry &entry : interface.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !entry.broadcast().isNull())
                targets.push_back(entry.broadcast());
    }
    targets.emplace_back(QHostAddress::Broadcast);
    return targets;
}

void LessonFinder::find(const QString &code)
{
    code_ = code;
    found_.clear();
    // Drops the earlier search's binding, and with it the answers still queued there.
    socket_.close();
    // Port 0: the system picks one; the answers come back to it.
    socket_.bind(QHostAddress::AnyIPv4, 0);
    for (QTimer *send : sends_)
        send->start();
    end_.start();
}

void LessonFinder::sendProbe()
{
    const QByteArray probe = frameOf(MessageType::Probe, {{QStringLiteral("code"), code_}});
    for (const QHostAddress &target : targets_)
        socket_.writeDatagram(probe, target, port_);
}

void LessonFinder::takeAnswers()
{
    while (socket_.hasPendingDatagrams()) {
        // One byte over the largest answer lets an oversized datagram show its excess, which a cut
        // at the limit would hide.
        const QNetworkDatagram datagram = socket_.receiveDatagram(messageKind(MessageType::Lesson).largestFrame + 1);
        const ReadMessage read = readDatagram(datagram.data());
        const auto *answer = std::get_if<Message>(&read);
        if (!answer || answer->type != MessageType::Lesson || answer->text("code") != code_)
            continue;
        const QString lesson = answer->text("lesson");
        // A host answers each probe it hears, so the first answer is kept and the repeats are
        // dropped; another lesson with the same code is added.
        if (!isIdentifier(lesson) || std::any_of(found_.begin(), found_.end(), [&](const FoundLesson &found) { return found.lesson == lesson; }))
            continue;
        bool isIPv4 = false;
        const QHostAddress from(datagram.senderAddress().toIPv4Address(&isIPv4));
        // The sender's UDP port serves as the port to link to, because LessonHost opens UDP and
        // TCP on the same number.
        found_.push_back({lesson, answer->text("machine"), isIPv4 ? from : datagram.senderAddress(),
                          quint16(datagram.senderPort())});
    }
}

} // namespace physics
