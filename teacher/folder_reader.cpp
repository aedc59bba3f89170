// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/folder_reader.h"

#include <QDir>

namespace physics {
namespace {

// The first batch reaches the window before the rest of a big folder is read, so the first rows
// show at once; each next is twice as large, so that a big folder costs the window few updates.
constexpr std::size_t firstBatch = 500;

} // namespace

void FolderWorker::look()
{
    const QFileInfo folder(folder_);
    if (!folder.isDir()) {
        emit unlisted(QStringLiteral("Папки «%1» нет или она недоступна.").arg(QDir::toNativeSeparators(folder_)));
        emit looked(false);
        return;
    }
    if (!folder.isReadable()) {
        emit unlisted(QStringLiteral("Папку «%1» нельзя просмотреть: у этой учётной записи нет права читать её.")
                          .arg(QDir::toNativeSeparators(folder_)));
        emit looked(false);
        return;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    FolderNews found;
    std::size_t batch = firstBatch;
    const QDir place(folder_);
    for (const QString &name : journalFiles(folder_)) {
        const QFileInfo file(place.filePath(name));
        const QString key = QStringLiteral("%1\n%2\n%3").arg(file.fileName()).arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
        if (read_.contains(key))
            continue;
        auto read = readJournalFile(file, now);
        if (!read)
            continue;
        read_.insert(key);
        if (auto *skipped = std::get_if<SkippedFile>(&*read))
            found.skipped.push_back(std::move(*skipped));
        else if (const auto original = tests_.originalOf(file.fileName(), std::get<TestResult>(*read))) {
            // A file read again after its time changed is counted already, and is no copy.
            if (*original != file.fileName())
                found.skipped.push_back(ReadTests::copyOf(file.fileName(), *original));
        } else
            found.results.push_back(std::get<TestResult>(std::move(*read)));
        if (found.results.size() + found.skipped.size() >= batch) {
            emit news(std::exchange(found, {}));
            batch *= 2;
        }
    }
    if (!found.results.empty() || !found.skipped.empty())
        emit news(found);
    emit looked(true);
}

FolderReader::FolderReader(const QString &folder, QObject *parent)
    : QObject(parent), folder_(folder), thread_(new QThread), worker_(new FolderWorker(folder))
{
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
    connect(worker_, &FolderWorker::news, this, &FolderReader::news);
    connect(worker_, &FolderWorker::unlisted, this, &FolderReader::unlisted);
    connect(worker_, &FolderWorker::looked, this, &FolderReader::lookDone);
    thread_->start();

    if (QFileInfo(folder).isDir())
        watcher_.addPath(folder);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FolderReader::askForLook);
    timer_.setInterval(lookEveryMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &FolderReader::askForLook);
    timer_.start();
    askForLook();
}

FolderReader::~FolderReader()
{
    // A look stuck on a share that hangs is not waited for: the thread and its worker are let go,
    // and delete themselves when the share answers.
    thread_->quit();
    if (thread_->wait(2000))
        delete thread_;
}

void FolderReader::askForLook()
{
    if (looking_) {
        lookAgain_ = true;
        return;
    }
    looking_ = true;
    QMetaObject::invokeMethod(worker_, &FolderWorker::look, Qt::QueuedConnection);
}

void FolderReader::lookDone(bool listed)
{
    looking_ = false;
    if (listed && !std::exchange(listed_, true)) {
        // A folder that was not there when the window opened is watched from when it is.
        if (watcher_.directories().isEmpty())
            watcher_.addPath(folder_);
        emit this->listed();
    }
    if (!listed)
        listed_ = false;
    if (!firstDone_) {
        firstDone_ = true;
        emit firstLookDone();
    }
    if (std::exchange(lookAgain_, false))
        askForLook();
}

} // namespace physics
