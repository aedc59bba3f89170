#include "test_engine.h"

#include "../content/question_bank.h"

namespace physics {
namespace {

constexpr int finishedCounter = questionsPerLevel + 1;

} // namespace

// The order of the stages matters: the next question is shown before the previous one is
// checked, and the check reads the answer buttons only after everything else, so it sees
// exactly the choice that stood when the button was pressed.
void TestEngine::answerStep()
{
    window_.disable(frame(1));
    for (Level level : allLevels)
        window_.disable(levelButton(level));
    window_.enable(frame(2));
    window_.enable(frame(3));
    for (int n = 4; n <= 7; ++n)
        window_.enable(option(n));
    window_.setCaption(command(2), "ввод");

    // Each level button is read at its own turn; with none selected no counter moves.
    for (Level level : allLevels)
        if (window_.isSelected(levelButton(level)))
            ++counterOf(session_, level);

    for (Level level : allLevels) {
        const int pressed = counterOf(session_, level);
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
    window_.show(shown.marker);
    window_.show(shown.picture);
    window_.setCaption(label(1), shown.text);
    for (int n = 0; n < 4; ++n)
        window_.setCaption(label(2 + n), shown.answers[static_cast<std::size_t>(n)]);
}

void TestEngine::endTest()
{
    window_.disable(command(2));
    window_.enable(command(1));
    window_.disable(frame(2));
    window_.disable(frame(3));
    for (int n = 4; n <= 7; ++n)
        window_.disable(option(n));
    window_.show(endOfTestPicture);
    for (int n = 1; n <= 5; ++n)
        window_.setCaption(label(n), "");
}

// Only the button of the correct letter is read: a wrong letter and no answer at all are alike.
void TestEngine::checkAnswer(Level level, int number)
{
    const Question &checked = *question(level, number);
    if (window_.isSelected(answerButton(checked.correct))) {
        window_.setBackColor(checked.marker, CorrectColor);
        addPoint(session_, level);
    } else {
        window_.setBackColor(checked.marker, WrongColor);
    }
}

} // namespace physics
