// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/class_analysis.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QTableWidget;

namespace physics {

class BarChart;

// Where the class goes wrong on one level: the share right per question, how many chose each
// answer, the wrong answer chosen most often, the marks; choosing an answer's count lists the
// pupils who chose it.
class LevelPage : public QWidget {
    Q_OBJECT
public:
    explicit LevelPage(Level level, QWidget *parent = nullptr);

    void showTests(const std::vector<TestResult> &tests);

    // The columns of the answers table after the question's share right: A to D, then none.
    static constexpr int firstAnswerColumn = 1;
    static constexpr int noAnswerColumn = firstAnswerColumn + int(answerLetters.size());

private:
    void listChoosers();

    Level level_;
    std::vector<TestResult> tests_;
    QLabel *counted_;
    BarChart *shares_;
    BarChart *marks_;
    QTableWidget *answers_;
    QLabel *wrongChoices_;
    QLabel *choosersTitle_;
    QListWidget *choosers_;
};

} // namespace physics
