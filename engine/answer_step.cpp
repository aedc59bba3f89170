// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/controls.h"
#include "engine/test_engine.h"

#include "content/question_bank.h"

namespace physics {

// A level not begun since it was chosen: the next press of the step button shows its question 1.
bool TestEngine::stepStartsTest() const
{
    for (Level level : allLevels)
        if (window_.isSelected(levelButton(level)) && counterOf(session_, level) == 0)
            return true;
    return false;
}

// The order of the stages matters: the next question is shown before the previous one is
// checked, and the check reads the answer buttons only after everything else, so it sees
// exactly the choice that stood when the button was pressed.
void TestEngine::answerStep()
{
    window_.disable(levelFrame);
    for (Level level : allLevels)
        window_.disable(levelButton(level));
    window_.enable(questionFrame);
    window_.enable(answerFrame);
    for (char letter : answerLetters)
        window_.enable(answerButton(letter));
    window_.setCaption(stepButton, enterCaption);

    // Each level button is read at its own turn; with none selected no counter moves.
    for (Level level : allLevels)
        if (window_.isSelected(levelButton(level)))
            ++counterOf(session_, level);

    for (Level level : allLevels) {
        const int pressed = counterOf(session_, level);
        if (pressed == 1 && observer_)
            observer_->testStarted(level);
        if (pressed >= 1 && pressed <= questionsPerLevel)
            showQuestion(level, pressed);
    }
    for (Level level : allLevels)
        if (counterOf(session_, level) == finishedCounter)
            endTest();
    for (Level level : allLevels) {
        const int pressed = counterOf(session_, level);
        if (pressed >= 2 && pressed <= finishedCounter)
            checkAnswer(level, pressed - 1);
    }
}

void TestEngine::showQuestion(Level level, int number)
{
    const Question &shown = *question(level, number);
    window_.show(marker(number));
    window_.show(questionPicture(level, number));
    window_.setCaption(questionLabel, shown.text);
    for (std::size_t n = 0; n < std::size(answerLetters); ++n)
        window_.setCaption(answerLabel(answerLetters[n]), shown.answers[n]);
}

void TestEngine::endTest()
{
    window_.disable(stepButton);
    window_.enable(gradeButton);
    window_.disable(questionFrame);
    window_.disable(answerFrame);
    for (char letter : answerLetters)
        window_.disable(answerButton(letter));
    window_.show(endOfTestPicture);
    window_.setCaption(questionLabel, "");
    for (char letter : answerLetters)
        window_.setCaption(answerLabel(letter), "");
}

// Only the button of the correct letter is read: a wrong letter and no answer at all are alike.
void TestEngine::checkAnswer(Level level, int number)
{
    const Question &checked = *question(level, number);
    const bool right = window_.isSelected(answerButton(checked.correct));
    window_.markAnswer(number, right);
    if (observer_) {
        std::optional<char> standing;
        for (char letter : answerLetters)
            if (window_.isSelected(answerButton(letter)))
                standing = letter;
        observer_->answerJudged(number, standing, right);
    }
    if (right)
        addPoint(session_, level);
}

} // namespace physics
