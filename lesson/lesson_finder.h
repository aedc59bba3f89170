// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUdpSocket>

#include <vector>

namespace physics {

// A lesson that answered a probe: its identifier, the teacher's machine, and where to link.
struct FoundLesson {
    QString lesson;
    QString machine;
    QHostAddress address;
    quint16 port;
};

// The pupil's side of finding a lesson by its code: a probe sent to `targets` three times over a
// second from one socket bound to no fixed port, every answer of that second collected. No port
// is opened for listening: the answers come back to the socket that sent.
class LessonFinder : public QObject {
    Q_OBJECT
public:
    LessonFinder(std::vector<QHostAddress> targets, quint16 port, QObject *parent = nullptr);

    // Every IPv4 interface's own broadcast address, and 255.255.255.255.
    static std::vector<QHostAddress> broadcastTargets();

    // Starts a search; `finished` comes a second later.
    void find(const QString &code);

signals:
    // Each lesson once, however many answers it sent: none, one, or several for one code (two
    // rooms with the same code).
    void finished(const std::vector<physics::FoundLesson> &lessons);

private:
    void sendProbe();
    void takeAnswers();

    const std::vector<QHostAddress> targets_;
    const quint16 port_;
    QString code_;
    QUdpSocket socket_;
    std::vector<QTimer *> sends_;
    QTimer end_;
    std::vector<FoundLesson> found_;
};

} // namespace physics
