// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/level.h"

namespace physics {

// The mark a score earns on a level, by the bands the grade button applies: the mark of the
// picture that lies on top after grading a test of that level.
int markFor(Level level, int score);

} // namespace physics
