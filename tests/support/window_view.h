// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/control.h"

#include <string>

namespace physics {

// What the marker of a question tells the pupil.
enum class Verdict { Unmarked, Right, Wrong };

// What a pupil can tell about a control, read from the in-memory window or the real one.
class WindowView {
public:
    virtual ~WindowView() = default;
    virtual bool visible(Control control) const = 0;
    virtual bool enabled(Control control) const = 0;  // usable: its frame enabled too
    virtual std::string caption(Control control) const = 0;
    virtual Verdict verdict(int question) const = 0;
    virtual bool selected(Control control) const = 0;
    // The picture the pupil sees in the picture area.
    virtual int pictureSeen() const = 0;
};

} // namespace physics
