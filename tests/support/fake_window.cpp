#include "tests/support/fake_window.h"

#include "engine/controls.h"

namespace physics {

FakeWindow::State &FakeWindow::state(Control control)
{
    auto [it, added] = states_.try_emplace(control);
    if (added && control == command(2))
        it->second.caption = "начать";
    return it->second;
}

FakeWindow::State FakeWindow::stateOf(Control control) const
{
    return const_cast<FakeWindow *>(this)->state(control);
}

void FakeWindow::select(Control button)
{
    const bool levelGroup = button.number <= 3;
    for (int n = levelGroup ? 1 : 4; n <= (levelGroup ? 3 : 7); ++n)
        state(option(n)).selected = false;
    state(button).selected = true;
}

bool FakeWindow::enabled(Control control) const
{
    if (control.kind == ControlKind::Option) {
        const Control container = frame(control.number <= 3 ? 1 : 3);
        if (!stateOf(container).enabled)
            return false;
    }
    return stateOf(control).enabled;
}

Verdict FakeWindow::verdict(int question) const
{
    const auto marked = verdicts_.find(question);
    return marked != verdicts_.end() ? marked->second : Verdict::Unmarked;
}

int FakeWindow::pictureSeen() const
{
    for (int n = pictureCount; n >= 1; --n)
        if (stateOf(image(n)).visible)
            return n;
    return 0;
}

} // namespace physics
