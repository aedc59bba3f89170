// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

namespace physics {

// How the window looks: every colour it paints, and how a marker shows its question's verdict to
// the eye and to a screen reader. The engine says only what happened; this is where it is seen.

struct Rgb {
    int red, green, blue;
    friend constexpr bool operator==(const Rgb &, const Rgb &) = default;
};

inline QColor toQColor(Rgb color)
{
    return QColor(color.red, color.green, color.blue);
}

// The markers: as created and after grading, then after a right or a wrong answer.
inline constexpr Rgb NeutralColor{213, 214, 223};
inline constexpr Rgb CorrectColor{0, 128, 0};
inline constexpr Rgb WrongColor{192, 0, 0};

inline constexpr Rgb windowBackground{0, 0, 64};
inline constexpr Rgb frameCaption{192, 0, 0};
// The grey of every box is the markers' neutral colour.
inline constexpr Rgb boxGrey = NeutralColor;
inline constexpr Rgb boxText{0, 0, 128};
inline constexpr Rgb markerNumber{255, 255, 255};

// The faces of the push buttons.
inline constexpr Rgb okButtonFace = boxGrey;
inline constexpr Rgb stepButtonFace{0, 128, 0};
inline constexpr Rgb gradeButtonFace{192, 0, 0};

// A screen reader cannot see a marker's colour, so it is told what the colour means.
struct MarkerLook {
    Rgb back;
    const char *spoken;  // UTF-8
};
inline constexpr MarkerLook unmarkedLook{NeutralColor, ""};
inline constexpr MarkerLook rightLook{CorrectColor, "верно"};
inline constexpr MarkerLook wrongLook{WrongColor, "неверно"};

} // namespace physics
