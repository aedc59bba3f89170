#pragma once

#include "../engine/control.h"
#include "../engine/level.h"

#include <array>
#include <string_view>

namespace physics {

struct Question {
    Level level;
    int number;                               // 1 to 10, the press that shows it
    std::string_view text;                    // UTF-8, exactly as shown
    std::array<std::string_view, 4> answers;  // A, B, C, D
    char correct;                             // 'A' to 'D'
    Control picture;
    Control marker;
};

inline constexpr int questionsPerLevel = 10;

// The end-of-test picture, shown after question 10 of every level.
inline constexpr Control endOfTestPicture = image(39);

// Row `number` of `level`, or nullptr when the number is outside 1 to 10.
const Question *question(Level level, int number);

// The answer radio button that carries a letter: A = Option4 … D = Option7.
constexpr Control answerButton(char letter) { return option(4 + (letter - 'A')); }

// Question N is marked by LabelN+5 on every level.
constexpr Control markerOf(int number) { return label(5 + number); }

} // namespace physics
