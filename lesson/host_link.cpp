// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/host_link.h"

#include "lesson/lesson_timing.h"

#include <QTcpSocket>

#include <algorithm>

namespace physics {
namespace {

// The reader keeps one frame and this much more, whatever the peer sends.
constexpr qint64 readPiece = 16 * 1024;

} // namespace

// The address is copied now because the socket gives it only while connected, and the host still
// logs it after the link has closed.
HostLink::HostLink(QTcpSocket *socket, QObject *parent) : QObject(parent), socket_(socket), address_(socket->peerAddress())
{
    socket_->setParent(this);
    silence_.setSingleShot(true);
    silence_.setInterval(linkSilenceLimit);
    connect(&silence_, &QTimer::timeout, this, &HostLink::close);
    silence_.start();
    rateClock_.start();
    connect(socket_, &QTcpSocket::readyRead, this, &HostLink::readAvailable);
    connect(socket_, &QTcpSocket::disconnected, this, [this] {
        if (const auto fault = reader_.faultAtClose(); fault && !closing_) {
            // Set before the signal, so that a refusal made in answer writes nothing to the closed
            // socket and `close` returns at once.
            closing_ = true;
            emit faulted(this, *fault);
        }
        closing_ = true;
        silence_.stop();
        emit closed(this);
    });
}

void HostLink::send(const QByteArray &frame)
{
    if (!closing_)
        socket_->write(frame);
}

void HostLink::refuse(RefusalReason reason, const QString &detail, const QString &test)
{
    send(frameOf(MessageType::Refusal, {{QStringLiteral("reason"), QLatin1String(refusalRule(reason).name)},
                                        {QStringLiteral("detail"), detail},
                                        {QStringLiteral("test"), test}}));
    // Last, because `close` sets closing_, after which `send` drops every frame.
    if (refusalRule(reason).closesLink)
        close();
}

void HostLink::close()
{
    if (closing_)
        return;
    closing_ = true;
    silence_.stop();
    // What was written (a refusal) leaves before the link closes.
    socket_->disconnectFromHost();
}

// A message costs 1 from an allowance that time refills, up to 40. After a burst has brought it to
// 0, 250 ms give back 2.5: two more messages pass, and a third arriving with them finds 0.5 and is
// too fast.
bool HostLink::withinRate()
{
    const double seconds = double(rateClock_.restart()) / 1000.0;
    allowance_ = std::min(double(burstMessages), allowance_ + seconds * messagesPerSecond);
    if (allowance_ < 1.0)
        return false;
    allowance_ -= 1.0;
    return true;
}

void HostLink::readAvailable()
{
    while (!closing_ && socket_->bytesAvailable() > 0) {
        reader_.feed(socket_->read(readPiece));
        // A slot may refuse and close the link during these signals; the messages left are then
        // not handed on.
        while (!closing_) {
            const std::optional<ReadMessage> read = reader_.next();
            if (!read)
                break;
            // Restarted by what the reader hands out, not by bytes alone: bytes that complete
            // nothing do not put off the silence limit.
            silence_.start();
            if (const auto *fault = std::get_if<RefusalReason>(&*read))
                emit faulted(this, *fault);
            else if (!withinRate())
                emit faulted(this, RefusalReason::TooFast);
            else
                emit arrived(this, std::get<Message>(*read));
        }
    }
}

} // namespace physics
