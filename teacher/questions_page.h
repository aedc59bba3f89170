// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/class_analysis.h"

#include <QTabWidget>

#include <array>

namespace physics {

class LevelPage;

// The tab "Где ошибаются": a page per level, each counting the tests shown.
class QuestionsPage : public QTabWidget {
    Q_OBJECT
public:
    explicit QuestionsPage(QWidget *parent = nullptr);

    void showTests(const std::vector<TestResult> &tests);

private:
    std::array<LevelPage *, allLevels.size()> levels_;
};

} // namespace physics
