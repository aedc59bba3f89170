// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/lesson_run.h"

#include "lesson/identifiers.h"
#include "lesson/lesson_finder.h"
#include "lesson/lesson_host.h"
#include "teacher/lesson_pupils.h"

#include <QSysInfo>

#include <algorithm>

namespace physics {
namespace {

// Ten thousand codes and a room or two answering: a free one comes within a few draws, and a
// network where every code answers is told rather than probed for ever.
constexpr int mostCodesTried = 10;

// Takes a lesson from its first code to an open host and then watches over it. start() has the
// finder probe the code, and each reply comes to codeProbed(), which either draws another code and
// probes again or calls open(). Once host_ is set, the same path is driven by a repeating timer
// and only reports clashes, leaving the code as it is. A second, single-shot timer reports that no
// pupil has been heard. What the host learns goes straight to pupils_ by signals.
std::vector<QHostAddress> probeTargets()
{
    std::vector<QHostAddress> targets = LessonFinder::broadcastTargets();
    // Asked by itself, so that a lesson open on this same machine is found whatever the broadcast
    // targets are.
    targets.emplace_back(QHostAddress::LocalHost);
    return targets;
}

QString machineNamed(const FoundLesson &found)
{
    const QString address = found.address.toString();
    return found.machine.isEmpty() || found.machine == address ? address : QStringLiteral("%1 (%2)").arg(found.machine, address);
}

} // namespace

// The timers are only set up here and started by open(), so neither runs while a code is still
// being sought.
LessonRun::LessonRun(const LessonSettings &settings, KeptLesson lesson, const std::vector<KeptLesson> &kept, QObject *parent)
    : QObject(parent), settings_(settings), lesson_(std::move(lesson)), kept_(kept), pupils_(new LessonPupils(this)),
      finder_(new LessonFinder(probeTargets(), settings.port, this))
{
    connect(finder_, &LessonFinder::finished, this, &LessonRun::codeProbed);
    probeAgain_.setInterval(probeAgainEvery);
    connect(&probeAgain_, &QTimer::timeout, this, &LessonRun::probe);
    awaitPupils_.setSingleShot(true);
    awaitPupils_.setInterval(pupilsAwaited);
    connect(&awaitPupils_, &QTimer::timeout, this, [this] {
        // Looked at again when the timer fires, since a pupil may have come in the meantime.
        if (!pupils_->anyoneHeard())
            emit nobodyHeard(QStringLiteral("Пока не подключился ни один ученик. Обычно мешает одно из двух: брандмауэр этого "
                                            "компьютера не пропускает порт %1 (UDP и TCP), или сеть не даёт компьютерам "
                                            "класса видеть друг друга (например, гостевой Wi-Fi).")
                                 .arg(port()));
    });
    connect(pupils_, &LessonPupils::countsChanged, this, [this] {
        if (pupils_->anyoneHeard())
            emit nobodyHeard({});
    });
}

// Defined here because deleting host_ needs the complete LessonHost. host_ goes with the members,
// before QObject deletes the children, so pupils_ outlives the host that signals to it.
LessonRun::~LessonRun() = default;

quint16 LessonRun::port() const
{
    return host_ ? host_->port() : settings_.port;
}

void LessonRun::start()
{
    probe();
}

void LessonRun::probe()
{
    finder_->find(lesson_.code);
}

std::vector<FoundLesson> LessonRun::others(const std::vector<FoundLesson> &found) const
{
    std::vector<FoundLesson> others;
    // The lesson's own id is left out: once the host is open, its own answer would otherwise count
    // as a clash.
    std::copy_if(found.begin(), found.end(), std::back_inserter(others), [this](const FoundLesson &one) { return one.lesson != lesson_.id; });
    return others;
}

void LessonRun::codeProbed(const std::vector<FoundLesson> &found)
{
    const std::vector<FoundLesson> answering = others(found);
    if (host_) {
        QStringList machines;
        for (const FoundLesson &other : answering)
            machines << machineNamed(other);
        // Sent after each later probe, empty when no other lesson answers, so that an earlier
        // warning is taken back.
        emit codeAlsoAnswers(machines.isEmpty() ? QString()
                                                : QStringLiteral("Код %1 отвечает и на машине %2: ученики могут попасть на чужой урок. "
                                                                 "Закончите урок и начните новый, с другим кодом.")
                                                      .arg(lesson_.code, machines.join(QStringLiteral(", "))));
        return;
    }
    if (answering.empty())
        return open();
    // The tenth taken code ends the search before another is drawn: the first choice and nine
    // replacements.
    if (++codesTried_ >= mostCodesTried)
        return emit failed(QStringLiteral("В сети на любой новый код отвечает другой урок: урок не открыт."));
    lesson_.code = newLessonCode();
    probe();
}

void LessonRun::open()
{
    LessonHostSettings host;
    host.code = lesson_.code;
    host.lessons.push_back({lesson_.id, lesson_.folder});
    // A lesson that is gone on with is in kept_ as well; skipping its id keeps it from being
    // listed twice.
    for (const KeptLesson &earlier : kept_)
        if (earlier.id != lesson_.id)
            host.lessons.push_back({earlier.id, earlier.folder});
    host.logFolder = teacherSettingsFolder();
    host.machine = QSysInfo::machineHostName();
    host.port = settings_.port;
    host.namedNetworks = settings_.networks;
    host_ = std::make_unique<LessonHost>(host);
    // A value here is the reason for failure. host_ is cleared before `failed` goes out, since
    // port(), codeProbed() and end() take a set host_ for an open lesson.
    if (const auto why = host_->open()) {
        host_.reset();
        return emit failed(QStringLiteral("Урок не открыт: порт %1 не удалось занять (%2).").arg(settings_.port).arg(*why));
    }
    connect(host_.get(), &LessonHost::pupilLinked, pupils_, &LessonPupils::linked);
    connect(host_.get(), &LessonHost::testBegun, pupils_, &LessonPupils::begun);
    connect(host_.get(), &LessonHost::questionJudged, pupils_, &LessonPupils::judged);
    connect(host_.get(), &LessonHost::testSaved, pupils_, &LessonPupils::saved);
    connect(host_.get(), &LessonHost::linkLost, pupils_, &LessonPupils::lost);
    probeAgain_.start();
    awaitPupils_.start();
    emit opened();
}

void LessonRun::end()
{
    // Set first, so that slots run by the signals below already find isEnded() true.
    ended_ = true;
    probeAgain_.stop();
    awaitPupils_.stop();
    emit codeAlsoAnswers({});
    emit nobodyHeard({});
    if (host_)
        host_->endLesson();
}

} // namespace physics
