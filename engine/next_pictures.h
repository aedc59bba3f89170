// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/test_session.h"
#include "engine/window.h"

#include <vector>

namespace physics {

// The pictures that the next press of a usable button would bring to the top of the picture area,
// other than the one on top now: found by running each such button's handler on a copy of the
// session against a model of the window's pictures that starts as the window stands. So the
// window can have them ready before the press, and needs no rule of its own about what follows
// what. Picture numbers, in the order the buttons are tried.
std::vector<int> picturesTheNextPressCanShow(const TestSession &session, const WindowReading &now);

// The picture on top of the picture area: the highest-numbered one shown. The title picture lies
// under all others and is never hidden, so it is on top when no other picture is shown.
Control pictureOnTop(const WindowReading &now);

} // namespace physics
