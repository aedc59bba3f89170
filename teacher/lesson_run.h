// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson/lesson_settings.h"
#include "teacher/kept_lessons.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <vector>

namespace physics {

class LessonFinder;
class LessonHost;
class LessonPupils;
struct FoundLesson;

// One lesson of the teacher's window from its code to its end: a code no other machine answers
// to, the host that takes the pupils' links (answering for every lesson kept, so that earlier
// tests still come home), and watch over the room: the code asked for again now and then, and a
// word where no pupil has been heard.
class LessonRun : public QObject {
    Q_OBJECT
public:
    // `lesson` is the one to open, its code a first choice; `kept` every lesson of this machine.
    LessonRun(const LessonSettings &settings, KeptLesson lesson, const std::vector<KeptLesson> &kept, QObject *parent = nullptr);
    ~LessonRun() override;

    // Looks for a free code, then opens: `opened` or `failed` comes once the code is settled.
    void start();
    // No new test begins; the results of those begun still come in while the run lives.
    void end();

    const KeptLesson &lesson() const { return lesson_; }
    quint16 port() const;
    bool isEnded() const { return ended_; }
    LessonPupils *pupils() const { return pupils_; }

    // While open: the code is asked for again this often, and pupils are awaited this long.
    static constexpr std::chrono::seconds probeAgainEvery{30};
    static constexpr std::chrono::seconds pupilsAwaited{30};

signals:
    void opened();
    void failed(const QString &why);
    // Another machine answers to this lesson's code; empty once none does.
    void codeAlsoAnswers(const QString &line);
    // No pupil heard since the lesson opened; empty once one is.
    void nobodyHeard(const QString &line);

private:
    void probe();
    void codeProbed(const std::vector<FoundLesson> &found);
    void open();
    std::vector<FoundLesson> others(const std::vector<FoundLesson> &found) const;

    const LessonSettings settings_;
    KeptLesson lesson_;
    std::vector<KeptLesson> kept_;
    LessonPupils *pupils_;
    LessonFinder *finder_;
    std::unique_ptr<LessonHost> host_;
    QTimer probeAgain_;
    QTimer awaitPupils_;
    int codesTried_ = 0;
    bool ended_ = false;
};

} // namespace physics
