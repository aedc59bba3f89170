// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/result_format.h"
#include "journal/test_result.h"
#include "lesson/lesson_finder.h"

#include <QDateTime>
#include <QHostAddress>
#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace physics {

class LessonLink;

// Where this run's pupils look for lessons: the port, and the teacher's machine where broadcasts
// do not reach it (`[lesson] teacher=`), beside the broadcasts.
struct LessonReach {
    quint16 port;
    QString teacher;
};

// The pupil's side of a run started for lessons. Each test is taken in the lesson its pupil's
// code found, or in none; it is registered there at its start, each judged question is reported,
// and its result goes there as it goes to the class folder: the same file, named once. The pupil
// hears that the teacher has it only once the teacher's window has saved it and said so.
class LessonTaking : public QObject {
    Q_OBJECT
public:
    // TOFOLDER takes each result for the class folder, where there is one; it must return at once.
    LessonTaking(LessonReach reach, ResultOrigin origin, std::function<void(const ResultFile &)> toFolder,
                 QObject *parent = nullptr);
    ~LessonTaking() override;

    quint16 port() const { return reach_.port; }
    // Every IPv4 interface's broadcast address and 255.255.255.255, and the teacher's machine.
    std::vector<QHostAddress> probeTargets() const;

    // The lesson the next test is taken in, or none.
    void takeNextTestIn(std::optional<FoundLesson> lesson);

    void started(const TestResult &begun);
    void judged(int question, int rightSoFar);
    void graded(TestResult result);

signals:
    // A result sent to a lesson and not yet saved there; then its receipt.
    void awaitingReceipt(const QString &pupil);
    void receipted(const QString &pupil, const QDateTime &at);
    // The teacher's window will not take the test or its result (the lesson ended, the result
    // conflicts with one saved): DETAIL in its words.
    void refusedForGood(const QString &pupil, const QString &detail);

private:
    LessonLink &linkTo(const FoundLesson &lesson);

    const LessonReach reach_;
    const ResultOrigin origin_;
    const std::function<void(const ResultFile &)> toFolder_;
    std::vector<QHostAddress> teacherAddresses_;
    std::optional<FoundLesson> nextLesson_;
    // Each lesson linked in this run, kept while the run lasts: a result not yet receipted is
    // sent again on every new link.
    std::map<QString, std::unique_ptr<LessonLink>> links_;
    LessonLink *current_ = nullptr;  // the running test's lesson, if any
    QString test_;
    std::map<QString, QString> pupilOfTest_;
};

} // namespace physics
