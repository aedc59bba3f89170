// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/level.h"
#include "lesson/lesson_log.h"
#include "lesson/message_kinds.h"
#include "lesson/network_scope.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QUdpSocket>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace physics {

class HostLink;
struct Message;

// A lesson results are delivered to: its identifier, and the folder its results are saved in.
struct HostedLesson {
    QString id;
    QString folder;
};

struct LessonHostSettings {
    // The open lesson's code, which probes are answered for.
    QString code;
    // The open lesson first, then every earlier one whose tests may still come home.
    std::vector<HostedLesson> lessons;
    QString logFolder;
    QString machine;  // this machine's name, told to the probes
    QHostAddress address = QHostAddress::AnyIPv4;
    quint16 port = defaultLessonPort;  // 0: any free one, the same for UDP and TCP
    // Beyond this machine's own subnets and loopback.
    std::vector<Subnet> namedNetworks;
};

// The teacher's side of the lesson: answers probes for its code and takes the pupils' links,
// from its own subnets, loopback and the named networks only. Each result is checked as a file of
// the class folder is, saved into its lesson's folder as the pupil's program writes it, and
// receipted with its name and hash; what happens is kept in the lesson log.
class LessonHost : public QObject {
    Q_OBJECT
public:
    // Opens nothing until `open`.
    explicit LessonHost(LessonHostSettings settings, QObject *parent = nullptr);

    // Listens on one UDP and one TCP port of the same number; what failed, if anything.
    std::optional<QString> open();
    quint16 port() const;
    int linkCount() const { return int(links_.size()); }

    // No new test begins from now on; a test registered before may register again on a new link,
    // and every result still comes home.
    void endLesson();

    // A room is thirty; twice that leaves room for links made again and a second class.
    static constexpr int mostLinks = 64;

signals:
    void linksChanged(int count);
    void resultSaved(const QString &name, const QStringList &marks);
    // What the teacher's lesson tab shows, as it happens. `link` numbers each link of this host
    // once, so that a pupil who links again is a new link naming the same test.
    void pupilLinked(int link, const QString &machine);
    void testBegun(int link, const QString &test, physics::Level level, const QString &pupil, const QString &schoolClass,
                   const QString &machine);
    void questionJudged(const QString &test, int question, int right);
    void testSaved(const QString &test);
    void linkLost(int link);

private:
    void answerProbes();
    void takeLinks();
    void take(HostLink *link, const Message &message);
    void takeResult(HostLink *link, const Message &message);
    void refuse(HostLink *link, RefusalReason reason, const QString &detail, const QString &test = {});
    void forget(HostLink *link);
    std::optional<QString> folderOf(const QString &lesson) const;
    bool allowed(const QHostAddress &peer) const;
    void noteIgnored(const QHostAddress &peer, const char *what);

    const LessonHostSettings settings_;
    const LessonLog log_;
    std::vector<Subnet> networks_;
    QUdpSocket probes_;
    QTcpServer server_;
    std::vector<HostLink *> links_;
    std::map<const HostLink *, int> saidHello_;
    int linksSoFar_ = 0;
    std::set<QString> testsBegun_;
    bool ended_ = false;
    // Each address ignored is logged once, and only so many: a flood from outside, spoofed
    // addresses included, cannot fill the teacher's disk.
    std::set<QString> ignoredAddresses_;
    static constexpr std::size_t mostIgnoredLogged = 256;
};

} // namespace physics
