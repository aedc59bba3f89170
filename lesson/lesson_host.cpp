// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/lesson_host.h"

#include "journal/result_format.h"
#include "lesson/host_link.h"
#include "lesson/identifiers.h"
#include "lesson/result_check.h"
#include "lesson/result_saving.h"

#include <QJsonArray>
#include <QNetworkDatagram>
#include <QTcpSocket>

#include <algorithm>

namespace physics {
namespace {

// A free port for both protocols is looked for this many times where any will do.
constexpr int portTries = 20;

// The fields that the log entries about a link share. `machine` is empty until hello has set it,
// and an IPv4 peer is written in dotted form even where the socket gives the IPv6-mapped one.
QJsonObject whereFrom(const HostLink *link)
{
    bool isIPv4 = false;
    const QHostAddress address(link->address().toIPv4Address(&isIPv4));
    return {{QStringLiteral("machine"), link->machine},
            {QStringLiteral("address"), (isIPv4 ? address : link->address()).toString()}};
}

} // namespace

// log_ reads the folder from settings_, not from the parameter, which has been moved from by then;
// this needs settings_ declared before log_, since members are initialised in declaration order.
LessonHost::LessonHost(LessonHostSettings settings, QObject *parent)
    : QObject(parent), settings_(std::move(settings)), log_(settings_.logFolder)
{
}

std::optional<QString> LessonHost::open()
{
    networks_ = ownSubnets();
    networks_.insert(networks_.end(), settings_.namedNetworks.begin(), settings_.namedNetworks.end());
    // With port 0 the system picks a free TCP port and the UDP socket then asks for the same
    // number; if that is taken, TCP is given back and another pair is tried, up to 20 times. A
    // fixed port gets one attempt. A failed listen ends the search at once.
    for (int attempt = 0; attempt < (settings_.port == 0 ? portTries : 1); ++attempt) {
        if (!server_.listen(settings_.address, settings_.port))
            return server_.errorString();
        if (probes_.bind(settings_.address, server_.serverPort(), QAbstractSocket::DontShareAddress))
            break;
        server_.close();
    }
    // Each failed bind closed the server, so a server still listening means the pair was found;
    // otherwise the last UDP error tells why.
    if (!server_.isListening())
        return probes_.errorString();
    connect(&probes_, &QUdpSocket::readyRead, this, &LessonHost::answerProbes);
    connect(&server_, &QTcpServer::newConnection, this, &LessonHost::takeLinks);
    return std::nullopt;
}

quint16 LessonHost::port() const
{
    return server_.serverPort();
}

bool LessonHost::allowed(const QHostAddress &peer) const
{
    return isAllowedPeer(peer, networks_);
}

// Told in the log, so that a teacher can see why a pupil behind a router finds no lesson.
void LessonHost::noteIgnored(const QHostAddress &peer, const char *what)
{
    bool isIPv4 = false;
    const QString address = QHostAddress(peer.toIPv4Address(&isIPv4)).toString();
    const QString shown = isIPv4 ? address : peer.toString();
    // The size is tested before the insert, so a full set grows no further; `second` is false for
    // an address logged before.
    if (ignoredAddresses_.size() >= mostIgnoredLogged || !ignoredAddresses_.insert(shown).second)
        return;
    log_.record("ignored", {{QStringLiteral("address"), shown}, {QStringLiteral("what"), QLatin1String(what)}});
}

std::optional<QString> LessonHost::folderOf(const QString &lesson) const
{
    const auto found = std::find_if(settings_.lessons.begin(), settings_.lessons.end(),
                                    [&](const HostedLesson &hosted) { return hosted.id == lesson; });
    if (found == settings_.lessons.end())
        return std::nullopt;
    return found->folder;
}

// A probe outside the networks, of another code or malformed gets no answer at all: a
// stranger learns nothing, and a classmate's wrong code finds no lesson.
void LessonHost::answerProbes()
{
    while (probes_.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = probes_.receiveDatagram(messageKind(MessageType::Probe).largestFrame + 1);
        if (!allowed(datagram.senderAddress())) {
            noteIgnored(datagram.senderAddress(), "probe");
            continue;
        }
        if (settings_.lessons.empty())
            continue;
        const ReadMessage read = readDatagram(datagram.data());
        const auto *probe = std::get_if<Message>(&read);
        if (!probe || probe->type != MessageType::Probe || probe->text("code") != settings_.code)
            continue;
        // The open lesson stands first in the list, so it alone is announced; earlier ones are
        // still accepted at hello from pupils who already hold their identifier.
        probes_.writeDatagram(frameOf(MessageType::Lesson, {{QStringLiteral("code"), settings_.code},
                                                            {QStringLiteral("lesson"), settings_.lessons.front().id},
                                                            {QStringLiteral("machine"), settings_.machine}}),
                              datagram.senderAddress(), quint16(datagram.senderPort()));
    }
}

void LessonHost::takeLinks()
{
    while (QTcpSocket *socket = server_.nextPendingConnection()) {
        if (!allowed(socket->peerAddress())) {
            noteIgnored(socket->peerAddress(), "link");
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto *link = new HostLink(socket, this);
        connect(link, &HostLink::arrived, this, &LessonHost::take);
        connect(link, &HostLink::faulted, this, [this](HostLink *link, RefusalReason reason) {
            // A peer of another version is told which this side speaks, in the refusal every version reads.
            refuse(link, reason,
                   reason == RefusalReason::UnknownProtocol ? QStringLiteral("версия протокола: %1").arg(protocolVersion) : QString());
        });
        connect(link, &HostLink::closed, this, &LessonHost::forget);
        // The signals are connected before this test, because a link over the limit still needs
        // `forget` to delete it when it closes. It is not put in links_, so it is not counted:
        // with 64 held, the 65th is refused.
        if (int(links_.size()) >= mostLinks) {
            refuse(link, RefusalReason::Busy, QStringLiteral("урок принимает не больше %1 связей").arg(mostLinks));
            continue;
        }
        links_.push_back(link);
        emit linksChanged(linkCount());
    }
}

// Read back in one place, the Test case of `take`; probes, hellos, judgements and results go on as
// before.
void LessonHost::endLesson()
{
    ended_ = true;
}

// links_ and saidHello_ are looked up separately, because a link may be missing from either: over
// the limit it was not put in links_, and without an accepted hello it has no number.
void LessonHost::forget(HostLink *link)
{
    if (!link->lesson.isEmpty())
        log_.record("unlinked", whereFrom(link));
    if (const auto number = saidHello_.find(link); number != saidHello_.end()) {
        emit linkLost(number->second);
        saidHello_.erase(number);
    }
    const auto kept = std::find(links_.begin(), links_.end(), link);
    // Deleted later, not here, because this runs inside the link's own `closed` signal.
    link->deleteLater();
    if (kept == links_.end())
        return;
    links_.erase(kept);
    emit linksChanged(linkCount());
}

// Logged before it is sent, and logged even where HostLink drops the frame because the link is
// already closing, as with a fault found at disconnect.
void LessonHost::refuse(HostLink *link, RefusalReason reason, const QString &detail, const QString &test)
{
    QJsonObject entry = whereFrom(link);
    entry.insert(QStringLiteral("reason"), QLatin1String(refusalRule(reason).name));
    entry.insert(QStringLiteral("detail"), detail);
    entry.insert(QStringLiteral("test"), test);
    log_.record("refused", entry);
    link->refuse(reason, detail, test);
}

// An empty `lesson` marks a link that has not said hello. The first accepted message must be a
// hello for a lesson held here; it fills lesson, machine and saidHello_ together, which the later
// cases rely on.
void LessonHost::take(HostLink *link, const Message &message)
{
    if (link->lesson.isEmpty()) {
        if (message.type != MessageType::Hello)
            return refuse(link, RefusalReason::NoHello, QStringLiteral("связь начинается с hello"));
        if (!folderOf(message.text("lesson")))
            return refuse(link, RefusalReason::WrongLesson, QStringLiteral("этот учитель не ведёт такого урока"));
        link->lesson = message.text("lesson");
        link->machine = message.text("machine");
        QJsonObject entry = whereFrom(link);
        entry.insert(QStringLiteral("lesson"), link->lesson);
        entry.insert(QStringLiteral("login"), message.text("login"));
        log_.record("linked", entry);
        // Numbers start at 1 and are not reused, unlike the pointer, which a later link may get
        // again.
        saidHello_[link] = ++linksSoFar_;
        emit pupilLinked(linksSoFar_, link->machine);
        return;
    }
    const QString test = message.text("test");
    switch (message.type) {
    case MessageType::Heartbeat:
        // The echo keeps an idle pupil's silence timer from running out, as LessonLink restarts it
        // at each message it reads.
        return link->send(frameOf(MessageType::Heartbeat, {}));
    case MessageType::Test: {
        const auto level = levelFromKey(message.text("level"));
        if (!isIdentifier(test) || !level)
            return refuse(link, RefusalReason::BadValue, QStringLiteral("нет такого теста или уровня"), test);
        // testsBegun_ belongs to the host and outlives a link, so a test begun before the end
        // passes here when its pupil links again; an identifier not seen before is refused.
        if (ended_ && !testsBegun_.contains(test))
            return refuse(link, RefusalReason::LessonEnded, QStringLiteral("урок закончен: новый тест не начать"), test);
        testsBegun_.insert(test);
        // try_emplace leaves the judgements in place where the test is registered twice on one
        // link.
        link->tests.try_emplace(test);
        QJsonObject entry = whereFrom(link);
        for (const char *field : {"test", "level", "pupil", "class"})
            entry.insert(QLatin1String(field), message.text(field));
        entry.insert(QStringLiteral("lesson"), link->lesson);
        log_.record("begun", entry);
        emit testBegun(saidHello_.at(link), test, *level, message.text("pupil"), message.text("class"), link->machine);
        return;
    }
    case MessageType::Judged: {
        const auto registered = link->tests.find(test);
        if (registered == link->tests.end())
            return refuse(link, RefusalReason::UnknownTest, QStringLiteral("тест не начат на этой связи"), test);
        const JudgedSoFar judged{message.whole("question"), message.whole("right")};
        // `right` is a running count that cannot pass the question's number: with question 3 it
        // may be 0 to 3, and 4 is refused.
        if (judged.question < 1 || judged.question > questionsPerLevel || judged.right < 0 || judged.right > judged.question)
            return refuse(link, RefusalReason::BadValue, QStringLiteral("нет такого вопроса или счёта"), test);
        registered->second.push_back(judged);
        emit questionJudged(test, judged.question, judged.right);
        return;
    }
    case MessageType::Result:
        return takeResult(link, message);
    case MessageType::Hello:
    case MessageType::Probe:
    case MessageType::Lesson:
    case MessageType::Receipt:
    case MessageType::Refusal:
        break;
    }
    refuse(link, RefusalReason::UnknownType, QStringLiteral("учитель такого не принимает"));
}

// The test, the file name and the contents are checked in turn before the folder is touched. The
// receipt leaves only after saveResultFile has reported success, because LessonLink drops its own
// copy on receiving it: a receipt sent earlier could lose the result.
void LessonHost::takeResult(HostLink *link, const Message &message)
{
    const QString test = message.text("test");
    const QString name = message.text("name");
    const auto registered = link->tests.find(test);
    if (registered == link->tests.end())
        return refuse(link, RefusalReason::UnknownTest, QStringLiteral("тест не начат на этой связи"), test);
    if (!isResultFileName(name))
        return refuse(link, RefusalReason::BadName, QStringLiteral("не имя файла результата"), test);
    const QByteArray file = message.text("file").toUtf8();
    auto checked = checkDeliveredResult(file, registered->second);
    if (const auto *why = std::get_if<QString>(&checked))
        return refuse(link, RefusalReason::NotAResult, *why, test);
    // The folder is there to dereference: the hello was accepted only with one, and settings_ is
    // const.
    const auto saved = saveResultFile(*folderOf(link->lesson), name, file);
    if (const auto *refusal = std::get_if<SaveRefusal>(&saved))
        return refuse(link, refusal->reason, refusal->detail, test);
    // `savedBefore` reaches the log alone. A pupil whose receipt was lost sends the result again
    // and is receipted all the same, so that the copy kept there can be dropped.
    const auto &[sha256, savedBefore] = std::get<SavedResult>(saved);
    const QStringList &marks = std::get<CheckedResult>(checked).marks;
    QJsonObject entry = whereFrom(link);
    entry.insert(QStringLiteral("lesson"), link->lesson);
    entry.insert(QStringLiteral("test"), test);
    entry.insert(QStringLiteral("name"), name);
    entry.insert(QStringLiteral("sha256"), sha256);
    entry.insert(QStringLiteral("marks"), QJsonArray::fromStringList(marks));
    entry.insert(QStringLiteral("again"), savedBefore);
    log_.record("saved", entry);
    link->send(frameOf(MessageType::Receipt, {{QStringLiteral("test"), test},
                                              {QStringLiteral("name"), name},
                                              {QStringLiteral("sha256"), sha256}}));
    emit resultSaved(name, marks);
    emit testSaved(test);
}

} // namespace physics
