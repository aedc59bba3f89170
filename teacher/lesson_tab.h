// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;

namespace physics {

class LessonBoard;
class LessonRun;

// The tab "Урок": who is in the lesson and how far each has come, live, with the counts on top,
// what may be wrong with the room, and the board for the class.
class LessonTab : public QWidget {
    Q_OBJECT
public:
    // `shownFolder` is the folder the window shows; the tab says so where the results go elsewhere.
    LessonTab(LessonRun *run, const QString &shownFolder, QWidget *parent = nullptr);

    // The lesson has ended: the tests still to come are listed as they stay outstanding.
    void showEnded();

private:
    void refresh();

    LessonRun *run_;
    QLabel *counts_;
    QLabel *codeAlsoAnswers_;
    QLabel *nobodyHeard_;
    QLabel *outstanding_;
    LessonBoard *board_ = nullptr;
};

} // namespace physics
