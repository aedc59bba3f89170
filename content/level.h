// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace physics {

// The chosen level is never stored: it is whichever level radio button is selected.
enum class Level { Simple, Medium, Hard };

// The order in which every stage of a handler walks the levels.
inline constexpr std::array<Level, 3> allLevels{Level::Simple, Level::Medium, Level::Hard};

} // namespace physics
