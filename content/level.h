// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

namespace physics {

// The chosen level is never stored: it is whichever level radio button is selected.
enum class Level { Simple, Medium, Hard };

// The order in which every stage of a handler walks the levels.
inline constexpr std::array<Level, 3> allLevels{Level::Simple, Level::Medium, Level::Hard};

// The level's name as its button reads, and as the teacher's journal prints it.
constexpr std::string_view levelCaption(Level level)
{
    switch (level) {
    case Level::Simple: return "простой";
    case Level::Medium: return "средний";
    case Level::Hard: break;
    }
    return "сложный";
}

} // namespace physics
