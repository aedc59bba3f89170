// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/result_format.h"
#include "journal/result_queue.h"
#include "journal/test_result.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace physics {

// Where the results go: the class folder the teacher reads, and this user's own queue for the
// time the class folder cannot be reached.
struct JournalPlaces {
    QString folder;
    QString queue;
};

// Keeps each finished test in the journal folder, on a thread of its own: the pupil's window
// hands a result over and goes on at once, and never hears of the disk or the network. A result
// that cannot reach the folder waits in the queue and is delivered, oldest first, at the next
// finished test or the next start; each failure is told to the caller, in one sentence.
class Journal {
public:
    // Told what failed, on the writing thread: a result late, queued or lost.
    using FailureReport = std::function<void(const QString &what)>;

    // Starts by delivering what waits in the queue from earlier runs.
    Journal(JournalPlaces places, ResultOrigin origin, FailureReport report);
    // Waits until every result handed over has reached the folder or the queue, but no longer
    // than `longestWaitAtClose` for a write that hangs (a share whose server went away): then
    // what is still waiting goes to the queue, and the write is left to finish or hang without
    // the program, whose next start delivers the queue.
    ~Journal();
    Journal(const Journal &) = delete;
    Journal &operator=(const Journal &) = delete;

    // Returns at once. The result's origin and question bank are this program's.
    void keep(TestResult result);
    // Returns at once: a result named and written already, as every destination of it takes it.
    void keep(ResultFile file);

    static constexpr std::chrono::seconds longestWaitAtClose{3};

private:
    // Whatever the writing thread uses, held by the thread too, so that it outlives the journal
    // when the thread is left behind at close.
    struct Worker;
    std::shared_ptr<Worker> worker_;
};

} // namespace physics
