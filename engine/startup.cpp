#include "test_engine.h"

namespace physics {

void TestEngine::load()
{
    for (int n = 2; n <= 39; ++n)
        window_.hide(image(n));
    for (int n = 1; n <= 3; ++n)
        window_.disable(frame(n));
    for (int n = 1; n <= 7; ++n)
        window_.disable(option(n));
    window_.hide(command(1));
    window_.hide(command(2));
    window_.disable(command(1));
    window_.disable(command(2));
    for (int n = 6; n <= 15; ++n)
        window_.hide(label(n));
}

void TestEngine::okClicked()
{
    window_.hide(command(3));
    window_.show(command(1));
    window_.disable(command(1));
    window_.show(command(2));
    window_.setCaption(command(2), "начать");
    window_.enable(frame(1));
    for (Level level : allLevels)
        window_.enable(levelButton(level));
    for (int n = 35; n <= 38; ++n)
        window_.hide(image(n));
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
    window_.enable(command(2));
    for (Level level : allLevels)
        counterOf(session_, level) = 0;
}

} // namespace physics
