// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/journal.h"

#include "journal/result_format.h"
#include "journal/whole_file.h"

#include <QDir>

#include <condition_variable>
#include <deque>
#include <utility>
#include <mutex>
#include <thread>

namespace physics {

// Passes finished results from the window to one background thread, which writes each to the local
// queue and from there to the journal folder. keep adds to `waiting` under the mutex and wakes the
// thread; `closing` and `done`, under the same mutex, let the destructor ask for the end and learn
// that it has come. Journal and thread share the Worker, because the destructor may stop waiting
// while the thread is still writing. `queue` is built from the member `places`, which must
// therefore stay declared before it.
struct Journal::Worker {
    Worker(JournalPlaces places, ResultOrigin origin, FailureReport report)
        : places(std::move(places)), origin(std::move(origin)), reportFailure(std::move(report)), queue(this->places.queue)
    {
    }

    void work();
    void store(const ResultFile &file) const;
    void deliver() const;

    const JournalPlaces places;
    const ResultOrigin origin;
    const FailureReport reportFailure;
    const ResultQueue queue;
    std::mutex mutex;
    std::condition_variable changed;  // a result handed over, the journal closing, the work done
    std::deque<ResultFile> waiting;
    bool closing = false;
    bool done = false;
};

Journal::Journal(JournalPlaces places, ResultOrigin origin, FailureReport report)
    : worker_(std::make_shared<Worker>(std::move(places), std::move(origin), std::move(report)))
{
    std::thread([worker = worker_] { worker->work(); }).detach();
}

Journal::~Journal()
{
    std::unique_lock lock(worker_->mutex);
    worker_->closing = true;
    worker_->changed.notify_all();
    // The wait gives up the mutex, which the thread needs to take the remaining files and to set
    // `done`.
    if (worker_->changed.wait_for(lock, longestWaitAtClose, [this] { return worker_->done; }))
        return;
    // The local queue does not hang as a share does: what the thread has not taken yet is kept
    // there, for the next start to deliver.
    std::deque<ResultFile> left = std::exchange(worker_->waiting, {});
    // The files were taken over under the lock, so each is handled either by the thread or here,
    // not by both. The reports and disk writes below then run without holding the thread up.
    lock.unlock();
    worker_->reportFailure(QStringLiteral("папка журнала %1 не отвечает; результаты ждут в очереди %2 до следующего запуска")
                      .arg(QDir::toNativeSeparators(worker_->places.folder), QDir::toNativeSeparators(worker_->places.queue)));
    // Only the queue is tried here, as the folder is what the thread may be hanging on.
    for (const ResultFile &file : left)
        if (const auto unqueued = worker_->queue.add(file.name, file.bytes))
            worker_->reportFailure(QStringLiteral("результат потерян: очередь %1").arg(*unqueued));
}

void Journal::keep(TestResult result)
{
    keep(finishedResultFile(std::move(result), worker_->origin));
}

void Journal::keep(ResultFile file)
{
    {
        const std::lock_guard lock(worker_->mutex);
        worker_->waiting.push_back(std::move(file));
    }
    worker_->changed.notify_all();
}

void Journal::Worker::work()
{
    // Comes before the first look at `waiting`, so results left from earlier runs go ahead of new
    // ones.
    deliver();
    for (;;) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return closing || !waiting.empty(); });
        // Closing alone does not end the loop: with two files waiting at close, both are stored
        // before `done` is set.
        if (waiting.empty()) {
            done = true;
            changed.notify_all();
            return;
        }
        const ResultFile file = std::move(waiting.front());
        waiting.pop_front();
        // Released before the disk is touched, so that keep does not wait for a slow write.
        lock.unlock();
        store(file);
    }
}

// Through the queue, so that a result waiting from earlier reaches the folder before this one.
void Journal::Worker::store(const ResultFile &file) const
{
    if (const auto unqueued = queue.add(file.name, file.bytes)) {
        // Without the queue the file goes straight to the folder, and a loss is reported only if
        // that fails too.
        if (const auto undelivered = writeWholeFile(places.folder, file.name, file.bytes))
            reportFailure(QStringLiteral("результат потерян: очередь %1, папка журнала %2").arg(*unqueued, *undelivered));
        return;
    }
    deliver();
}

void Journal::Worker::deliver() const
{
    // A failure is reported and the thread goes on; store tries again after it has queued the next
    // result.
    if (const auto failed = queue.deliverTo(places.folder))
        reportFailure(QStringLiteral("папка журнала недоступна (%1); результаты ждут в очереди %2 до следующего теста или запуска")
                          .arg(*failed, QDir::toNativeSeparators(places.queue)));
}

} // namespace physics
