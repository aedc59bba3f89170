// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson/message_reader.h"
#include "lesson/result_check.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>

#include <map>
#include <vector>

class QTcpSocket;

namespace physics {

// One pupil's link as the teacher's window holds it: reads its messages in bounded pieces, holds
// it to its rate and its silence limit, and remembers what it said so far. What the messages mean
// is the host's.
class HostLink : public QObject {
    Q_OBJECT
public:
    HostLink(QTcpSocket *socket, QObject *parent);

    void send(const QByteArray &frame);
    // Sends the refusal, and closes the link where the reason says so.
    void refuse(RefusalReason reason, const QString &detail, const QString &test = {});
    void close();

    QHostAddress address() const { return address_; }

    // Set by the host at `hello`.
    QString machine;
    QString lesson;
    // The tests registered on this link, each with what was reported of it.
    std::map<QString, std::vector<JudgedSoFar>> tests;

    // A burst of this many messages, then this many a second: a whole test sent again after a
    // reconnect passes, a peer that floods does not.
    static constexpr int burstMessages = 40;
    static constexpr int messagesPerSecond = 10;

signals:
    void arrived(physics::HostLink *link, const physics::Message &message);
    // A message malformed, oversized or too fast: the host refuses it, which closes the link.
    void faulted(physics::HostLink *link, physics::RefusalReason reason);
    void closed(physics::HostLink *link);

private:
    void readAvailable();
    bool withinRate();

    QTcpSocket *socket_;
    QHostAddress address_;
    MessageReader reader_;
    QTimer silence_;
    QElapsedTimer rateClock_;
    double allowance_ = burstMessages;
    bool closing_ = false;
};

} // namespace physics
