// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/level.h"
#include "lesson/message_reader.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

#include <map>
#include <vector>

namespace physics {

// Where a pupil's program links, and who it says it is.
struct LinkPlace {
    QHostAddress address;
    quint16 port;
    QString lesson;
    QString machine;
    QString login;
};

// Whether a test so refused is given up: not kept, not sent again on the next link.
bool isRefusedForGood(RefusalReason reason);

// The pupil's side of a lesson's link: says hello, registers each test, reports each judged
// question and sends the result, and keeps whatever has no receipt yet, to send it all again on
// a new link after a loss. A result counts as with the teacher only when the receipt names it and
// hashes the pupil's own bytes.
class LessonLink : public QObject {
    Q_OBJECT
public:
    // Links at once, and again after every loss.
    explicit LessonLink(LinkPlace place, QObject *parent = nullptr);
    // Closes the link without a word: the pupil's program is closing.
    ~LessonLink() override;

    void beginTest(const QString &test, Level level, const QString &pupil, const QString &schoolClass);
    void reportJudged(const QString &test, int question, int right);
    void sendResult(const QString &test, const QString &name, const QByteArray &file);

    bool isLinked() const { return socket_.state() == QAbstractSocket::ConnectedState; }

signals:
    void linked();
    void lost();
    void receipted(const QString &test, const QString &name);
    void refused(physics::RefusalReason reason, const QString &detail, const QString &test);

private:
    // A test as far as it has been told, sent again whole on a new link.
    struct Outstanding {
        std::vector<QByteArray> frames;  // its registration, then each judged question
        QByteArray result;               // the result's frame, once there is one
        QString name;
        QByteArray sha256;               // of the file's own bytes
    };

    void connectToTeacher();
    void sendEverything();
    void send(const QByteArray &frame);
    void readAvailable();
    void take(const Message &message);

    const LinkPlace place_;
    QTcpSocket socket_;
    MessageReader reader_;
    QTimer heartbeat_;
    QTimer silence_;
    QTimer reconnect_;
    std::map<QString, Outstanding> outstanding_;
    std::vector<QString> order_;  // the tests in the order they began
};

} // namespace physics
