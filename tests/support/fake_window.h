// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/window_view.h"

#include "engine/window.h"

#include <map>

namespace physics {

// The window as the engine sees it, kept in memory, starting as the window designs it: every
// control visible and enabled, no radio button selected, the step button's first caption,
// no marker marked.
class FakeWindow : public Window, public WindowReading, public WindowView {
public:
    void setCaption(Control control, std::string_view text) override { state(control).caption = text; }
    void markAnswer(int question, bool right) override { verdicts_[question] = right ? Verdict::Right : Verdict::Wrong; }
    void clearMarks() override { verdicts_.clear(); }
    void setVisible(Control control, bool visible) override { state(control).visible = visible; }
    void setEnabled(Control control, bool enabled) override { state(control).enabled = enabled; }
    bool isSelected(Control control) const override { return stateOf(control).selected; }

    // The pupil's click on a radio button: it clears the others of its group.
    void select(Control button);

    bool isShown(Control control) const override { return visible(control); }
    bool isUsable(Control control) const override { return visible(control) && enabled(control); }
    bool isChecked(Control control) const override { return selected(control); }

    bool visible(Control control) const override { return stateOf(control).visible; }
    bool enabled(Control control) const override;
    std::string caption(Control control) const override { return stateOf(control).caption; }
    Verdict verdict(int question) const override;
    bool selected(Control control) const override { return stateOf(control).selected; }
    int pictureSeen() const override;

private:
    struct State {
        bool visible = true;
        bool enabled = true;
        bool selected = false;
        std::string caption;
    };
    State &state(Control control);
    State stateOf(Control control) const;

    std::map<Control, State> states_;
    std::map<int, Verdict> verdicts_;
};

} // namespace physics
