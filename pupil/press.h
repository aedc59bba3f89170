// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/control.h"

namespace physics {

class Form1;

// A left click at the centre of a control, as a pupil's mouse makes it: pressed and released
// there, delivered to whatever the pupil would hit (nothing, when the control is hidden; a
// disabled control ignores it) and marked spontaneous, as the window system's own events are, so
// that the toolkit also moves the focus to a button clicked. Shared by the tests and the
// benchmarks, so that both press the window the same way.
void press(Form1 &form, Control control);

} // namespace physics
