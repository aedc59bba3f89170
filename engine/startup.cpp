// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/controls.h"
#include "engine/test_engine.h"

namespace physics {

void TestEngine::load()
{
    for (int n = titlePicture.number + 1; n <= pictureCount; ++n)
        window_.hide(image(n));
    for (Control frame : {levelFrame, questionFrame, answerFrame})
        window_.disable(frame);
    for (Level level : allLevels)
        window_.disable(levelButton(level));
    for (char letter : answerLetters)
        window_.disable(answerButton(letter));
    // Both buttons are hidden and disabled: okClicked shows them again, but levelClicked enables
    // the step button and endTest the grade button.
    window_.hide(gradeButton);
    window_.hide(stepButton);
    window_.disable(gradeButton);
    window_.disable(stepButton);
    for (int number = 1; number <= questionsPerLevel; ++number)
        window_.hide(marker(number));
}

void TestEngine::okClicked()
{
    window_.hide(okButton);
    window_.show(gradeButton);
    // endTest enabled this button and gradeClicked only hid it, so without this line it would come
    // back usable before the next test.
    window_.disable(gradeButton);
    window_.show(stepButton);
    window_.setCaption(stepButton, startCaption);
    window_.enable(levelFrame);
    for (Level level : allLevels)
        window_.enable(levelButton(level));
    for (int mark = lowestMark; mark <= highestMark; ++mark)
        window_.hide(gradePicture(mark));
    // Cleared here and not in gradeClicked, which still needs the scores to pick the grade
    // pictures.
    session_.simpleScore = 0;
    session_.mediumScore = 0;
    session_.hardScore = 0;
}

void TestEngine::levelClicked(Level chosen)
{
    window_.show(levelPicture(chosen));
    for (Level level : allLevels)
        if (level != chosen)
            window_.hide(levelPicture(level));
    window_.enable(stepButton);
    // With the counters at 0 the next step press raises the selected level to 1, which shows its
    // question 1.
    for (Level level : allLevels)
        counterOf(session_, level) = 0;
}

} // namespace physics
