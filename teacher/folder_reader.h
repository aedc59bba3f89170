// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/journal_reading.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <vector>

namespace physics {

// What one look at the folder found that was not there before.
struct FolderNews {
    std::vector<TestResult> results;
    std::vector<SkippedFile> skipped;
};

// Reads the folder on a thread of its own, so that a share that hangs never freezes the window,
// file by file as `readJournal` does. A file once read is not read again while its name, size and
// time of change stay the same; a write in progress is looked at again next time.
class FolderWorker : public QObject {
    Q_OBJECT
public:
    explicit FolderWorker(QString folder) : folder_(std::move(folder)) {}

public slots:
    void look();

signals:
    void news(const physics::FolderNews &news);
    // The folder could not be listed: a pupil's account before a drop box, or a folder gone.
    void unlisted(const QString &why);
    void looked(bool listed);

private:
    QString folder_;
    QSet<QString> read_;
    ReadTests tests_;
};

// The folder watched while the window is open: a look at once, another whenever the system says
// the folder changed, and one every few seconds for shares, whose changes made by other machines
// no watcher sees. Only reads.
class FolderReader : public QObject {
    Q_OBJECT
public:
    explicit FolderReader(const QString &folder, QObject *parent = nullptr);
    ~FolderReader() override;

    static constexpr int lookEveryMilliseconds = 3000;

signals:
    void news(const physics::FolderNews &news);
    void unlisted(const QString &why);
    // The folder could be listed again after it could not.
    void listed();
    // The first look is over: what came before the window opened has been read.
    void firstLookDone();

private:
    void askForLook();
    void lookDone(bool listed);

    QString folder_;
    QThread *thread_;
    FolderWorker *worker_;
    QFileSystemWatcher watcher_;
    QTimer timer_;
    bool looking_ = false;
    bool lookAgain_ = false;
    bool firstDone_ = false;
    bool listed_ = true;
};

} // namespace physics

Q_DECLARE_METATYPE(physics::FolderNews)
