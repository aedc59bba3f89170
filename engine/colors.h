#pragma once

namespace physics {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend constexpr bool operator==(const Rgb &, const Rgb &) = default;
};

inline constexpr Rgb CorrectColor{0, 128, 0};
inline constexpr Rgb WrongColor{192, 0, 0};
// The markers' colour as created and after grading.
inline constexpr Rgb NeutralColor{213, 214, 223};

} // namespace physics
