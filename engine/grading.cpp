// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/controls.h"
#include "engine/grading.h"
#include "engine/test_engine.h"

namespace physics {

// The bands of a level run from noFloor to noCeiling without gap or overlap, so exactly one holds:
// Hard with 7 gives 4.
int markFor(Level level, int score)
{
    for (const GradeBand &rule : gradeBands)
        if (rule.level == level && rule.holds(score))
            return rule.mark;
    return lowestMark;
}

void TestEngine::gradeClicked()
{
    for (int number = 1; number <= questionsPerLevel; ++number)
        window_.hide(marker(number));
    window_.hide(gradeButton);
    window_.hide(stepButton);
    window_.show(okButton);
    for (int n = titlePicture.number + 1; n <= pictureCount; ++n)
        window_.hide(image(n));
    window_.clearMarks();
    // Must come before the counters are cleared: a counter at finishedCounter is what tells which
    // level was taken.
    if (observer_)
        for (Level level : allLevels)
            if (counterOf(session_, level) == finishedCounter)
                observer_->testGraded(level, scoreOf(session_, level), markFor(level, scoreOf(session_, level)));
    for (Level level : allLevels)
        counterOf(session_, level) = 0;
    // The scores are still standing here; okClicked clears them. A Hard score of 7 shows picture
    // 37 above picture 35 of the other two levels.
    for (const GradeBand &rule : gradeBands)
        if (rule.holds(scoreOf(session_, rule.level)))
            window_.show(gradePicture(rule.mark));
}

} // namespace physics
