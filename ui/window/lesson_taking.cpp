// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/lesson_taking.h"

#include "lesson/identifiers.h"
#include "lesson/lesson_link.h"

#include <QHostInfo>

namespace physics {

LessonTaking::LessonTaking(LessonReach reach, ResultOrigin origin, std::function<void(const ResultFile &)> toFolder,
                           QObject *parent)
    : QObject(parent), reach_(std::move(reach)), origin_(std::move(origin)), toFolder_(std::move(toFolder))
{
    // Looked up once, without holding the window: a name still unknown when a pupil searches is
    // left out of that search, and the broadcasts go as ever.
    if (reach_.teacher.isEmpty())
        return;
    // A numeric address parses at once and needs no lookup; a host name gives a null address and
    // falls through to it.
    if (const QHostAddress address(reach_.teacher); !address.isNull()) {
        teacherAddresses_.push_back(address);
        return;
    }
    QHostInfo::lookupHost(reach_.teacher, this, [this](const QHostInfo &found) {
        // A failed lookup brings no addresses, so the loop adds nothing.
        for (const QHostAddress &address : found.addresses())
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                teacherAddresses_.push_back(address);
    });
}

// Defined here, where LessonLink is a complete type: the header only declares it, and destroying
// the links needs its definition.
LessonTaking::~LessonTaking() = default;

std::vector<QHostAddress> LessonTaking::probeTargets() const
{
    std::vector<QHostAddress> targets = LessonFinder::broadcastTargets();
    targets.insert(targets.end(), teacherAddresses_.begin(), teacherAddresses_.end());
    return targets;
}

// The choice stays in force for every later test until the next call replaces it, as started()
// does not clear it.
void LessonTaking::takeNextTestIn(std::optional<FoundLesson> lesson)
{
    nextLesson_ = std::move(lesson);
}

LessonLink &LessonTaking::linkTo(const FoundLesson &lesson)
{
    // A reference into the map: a lesson seen for the first time gets an empty slot, filled below.
    // The signals are connected only then, so reusing a link does not handle each receipt twice.
    std::unique_ptr<LessonLink> &link = links_[lesson.lesson];
    if (!link) {
        link = std::make_unique<LessonLink>(LinkPlace{lesson.address, lesson.port, lesson.lesson, origin_.machine, origin_.login});
        connect(link.get(), &LessonLink::receipted, this, [this](const QString &test, const QString &) {
            const auto pupil = pupilOfTest_.find(test);
            // A repeated receipt finds its entry already erased and is passed over.
            if (pupil == pupilOfTest_.end())
                return;
            emit receipted(pupil->second, QDateTime::currentDateTime());
            pupilOfTest_.erase(pupil);
        });
        connect(link.get(), &LessonLink::refused, this, [this](RefusalReason reason, const QString &detail, const QString &test) {
            if (!isRefusedForGood(reason))
                return;
            // One link can serve several tests, so a late refusal of an earlier test must not cut
            // off the running one.
            if (current_ && test == test_)
                current_ = nullptr;  // the rest of this test goes to the class folder alone
            const auto pupil = pupilOfTest_.find(test);
            // A test refused before it is graded has no entry yet, so the pupil's name goes out
            // empty.
            emit refusedForGood(pupil == pupilOfTest_.end() ? QString() : pupil->second, detail);
            if (pupil != pupilOfTest_.end())
                pupilOfTest_.erase(pupil);
        });
    }
    return *link;
}

void LessonTaking::started(const TestResult &begun)
{
    // Cleared first, so that a test taken without a lesson does not report to the last one's link.
    current_ = nullptr;
    test_.clear();
    if (!nextLesson_)
        return;
    current_ = &linkTo(*nextLesson_);
    test_ = newIdentifier();
    current_->beginTest(test_, begun.level, begun.pupil, begun.schoolClass);
}

void LessonTaking::judged(int question, int rightSoFar)
{
    if (current_)
        current_->reportJudged(test_, question, rightSoFar);
}

void LessonTaking::graded(TestResult result)
{
    // Copied before the result is moved from on the next line.
    const QString pupil = result.pupil;
    const ResultFile file = finishedResultFile(std::move(result), origin_);
    if (toFolder_)
        toFolder_(file);
    if (!current_)
        return;
    // Recorded before sending, so that a receipt or refusal, however soon it comes, finds its
    // pupil.
    pupilOfTest_[test_] = pupil;
    emit awaitingReceipt(pupil);
    current_->sendResult(test_, file.name, file.bytes);
    current_ = nullptr;
}

} // namespace physics
