// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/questions_page.h"

#include "teacher/level_page.h"

namespace physics {

// Makes a tab for each level in the order of allLevels and hands the same tests to all of them,
// each page analysing them for its own level. The pages belong to this widget as children; levels_
// only points to them.
QuestionsPage::QuestionsPage(QWidget *parent) : QTabWidget(parent)
{
    for (std::size_t at = 0; at < allLevels.size(); ++at) {
        levels_[at] = new LevelPage(allLevels[at], this);
        levels_[at]->setObjectName(QStringLiteral("level%1").arg(at));
        addTab(levels_[at], levelName(allLevels[at]));
    }
}

void QuestionsPage::showTests(const std::vector<TestResult> &tests)
{
    for (LevelPage *level : levels_)
        level->showTests(tests);
}

} // namespace physics
