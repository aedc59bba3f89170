// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/journal.h"

#include "journal/result_format.h"
#include "journal/whole_file.h"

#include <QDir>

#include <cstdio>

namespace physics {
namespace {

void reportFailure(const QString &what)
{
    std::fprintf(stderr, "electrical-phenomena: журнал: %s\n", qUtf8Printable(what));
}

} // namespace

Journal::Journal(JournalPlaces places, ResultOrigin origin)
    : places_(std::move(places)), origin_(std::move(origin)), queue_(places_.queue), worker_([this] { work(); })
{
}

Journal::~Journal()
{
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    handedOver_.notify_one();
    worker_.join();
}

void Journal::keep(TestResult result)
{
    result.origin = origin_;
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(result));
    }
    handedOver_.notify_one();
}

void Journal::work()
{
    deliver();
    for (;;) {
        std::unique_lock lock(mutex_);
        handedOver_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
        if (waiting_.empty())
            return;
        TestResult result = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        store(std::move(result));
    }
}

// Through the queue, so that a result waiting from earlier reaches the folder before this one.
void Journal::store(TestResult result) const
{
    const QString name = resultFileName(result);
    const QByteArray bytes = resultToJson(result);
    if (const auto unqueued = queue_.add(name, bytes)) {
        if (const auto undelivered = writeWholeFile(places_.folder, name, bytes))
            reportFailure(QStringLiteral("результат потерян: очередь %1, папка журнала %2").arg(*unqueued, *undelivered));
        return;
    }
    deliver();
}

void Journal::deliver() const
{
    if (const auto failed = queue_.deliverTo(places_.folder))
        reportFailure(QStringLiteral("папка журнала недоступна (%1); результаты ждут в очереди %2 до следующего теста или запуска")
                          .arg(*failed, QDir::toNativeSeparators(places_.queue)));
}

} // namespace physics
