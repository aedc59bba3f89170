// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/fake_window.h"

#include "engine/controls.h"

namespace physics {

// Keeps the state of each control in a map filled on first touch: reads and writes both pass
// through state(), so an untouched control answers with its designed defaults.
FakeWindow::State &FakeWindow::state(Control control)
{
    auto [it, added] = states_.try_emplace(control);
    if (added && control == stepButton)
        it->second.caption = startCaption;
    return it->second;
}

FakeWindow::State FakeWindow::stateOf(Control control) const
{
    // Looking a control up may insert its default entry, hence the cast; the caller gets a copy.
    return const_cast<FakeWindow *>(this)->state(control);
}

void FakeWindow::select(Control button)
{
    if (isLevelButton(button))
        for (Level level : allLevels)
            state(levelButton(level)).selected = false;
    else
        for (char letter : answerLetters)
            state(answerButton(letter)).selected = false;
    state(button).selected = true;
}

bool FakeWindow::enabled(Control control) const
{
    // A disabled frame disables its radio buttons, whatever their own flags say.
    if (isLevelButton(control) && !stateOf(levelFrame).enabled)
        return false;
    if (isAnswerButton(control) && !stateOf(answerFrame).enabled)
        return false;
    return stateOf(control).enabled;
}

Verdict FakeWindow::verdict(int question) const
{
    const auto marked = verdicts_.find(question);
    return marked != verdicts_.end() ? marked->second : Verdict::Unmarked;
}

int FakeWindow::pictureSeen() const
{
    // The highest-numbered visible picture covers the others, so the search runs downwards; 0
    // means none is visible.
    for (int n = pictureCount; n >= titlePicture.number; --n)
        if (stateOf(image(n)).visible)
            return n;
    return 0;
}

} // namespace physics
