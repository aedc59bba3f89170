// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/control.h"

#include <string_view>

namespace physics {

// The only ways the handlers touch the window. Captions are UTF-8.
class Window {
public:
    virtual ~Window() = default;

    virtual void setCaption(Control control, std::string_view text) = 0;
    // The marker of question N tells whether its answer was right; clearing puts every marker back
    // as it was before the first answer.
    virtual void markAnswer(int question, bool right) = 0;
    virtual void clearMarks() = 0;
    virtual void setVisible(Control control, bool visible) = 0;
    virtual void setEnabled(Control control, bool enabled) = 0;
    virtual bool isSelected(Control control) const = 0;

    void show(Control control) { setVisible(control, true); }
    void hide(Control control) { setVisible(control, false); }
    void enable(Control control) { setEnabled(control, true); }
    void disable(Control control) { setEnabled(control, false); }
};

// What can be read back from the window as it stands, to foresee what a press will do.
class WindowReading {
public:
    virtual ~WindowReading() = default;

    virtual bool isShown(Control control) const = 0;
    // Shown and enabled, its frame enabled too: a click on it reaches its handler.
    virtual bool isUsable(Control control) const = 0;
    virtual bool isChecked(Control control) const = 0;
};

} // namespace physics
