// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/level.h"

#include <array>
#include <string_view>

namespace physics {

struct Question {
    Level level;
    int number;                               // 1 to 10, the press that shows it
    std::string_view text;                    // UTF-8, exactly as shown
    std::array<std::string_view, 4> answers;  // A, B, C, D
    char correct;                             // 'A' to 'D'
};

inline constexpr int questionsPerLevel = 10;

// Row `number` of `level`, or nullptr when the number is outside 1 to 10.
const Question *question(Level level, int number);

// Eight hexadecimal digits that change whenever a level, a text, an answer or a key of the bank
// changes: a result names it, so that answers given to another bank are never judged by this one.
std::string_view questionBankVersion();

} // namespace physics
