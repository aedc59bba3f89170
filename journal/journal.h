// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/result_queue.h"
#include "journal/test_result.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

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
// finished test or the next start; each failure is one line on standard error.
class Journal {
public:
    // Starts by delivering what waits in the queue from earlier runs.
    Journal(JournalPlaces places, ResultOrigin origin);
    // Waits until every result handed over has reached the folder or the queue.
    ~Journal();
    Journal(const Journal &) = delete;
    Journal &operator=(const Journal &) = delete;

    // Returns at once. The result's origin is this journal's.
    void keep(TestResult result);

private:
    void work();
    void store(TestResult result) const;
    void deliver() const;

    const JournalPlaces places_;
    const ResultOrigin origin_;
    const ResultQueue queue_;
    std::mutex mutex_;
    std::condition_variable handedOver_;
    std::deque<TestResult> waiting_;
    bool closing_ = false;
    std::thread worker_;  // last, so that it starts when everything it uses is there
};

} // namespace physics
