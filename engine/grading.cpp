#include "test_engine.h"

#include <array>
#include <limits>

namespace physics {
namespace {

// One rule per grade band, in the order they are applied. The two levels not taken score 0 and
// so show the lowest grade; the stacking of the grade pictures puts the best one shown on top.
struct GradeRule {
    Level level;
    int lowest;   // inclusive
    int highest;  // inclusive
    int picture;
};

constexpr int noFloor = std::numeric_limits<int>::min();
constexpr int noCeiling = std::numeric_limits<int>::max();

constexpr std::array<GradeRule, 9> gradeRules{{
    {Level::Simple, noFloor, 7, 35}, {Level::Simple, 8, noCeiling, 36},
    {Level::Medium, noFloor, 4, 35}, {Level::Medium, 5, 7, 36}, {Level::Medium, 8, noCeiling, 37},
    {Level::Hard, noFloor, 3, 35},   {Level::Hard, 4, 6, 36},   {Level::Hard, 7, 8, 37},
    {Level::Hard, 9, noCeiling, 38},
}};

} // namespace

void TestEngine::gradeClicked()
{
    for (int n = 6; n <= 15; ++n)
        window_.hide(label(n));
    window_.hide(command(1));
    window_.hide(command(2));
    window_.show(command(3));
    for (int n = 2; n <= 39; ++n)
        window_.hide(image(n));
    for (int n = 6; n <= 15; ++n)
        window_.setBackColor(label(n), NeutralColor);
    for (Level level : allLevels)
        counterOf(session_, level) = 0;
    for (const GradeRule &rule : gradeRules)
        if (const int score = scoreOf(session_, rule.level); score >= rule.lowest && score <= rule.highest)
            window_.show(image(rule.picture));
}

} // namespace physics
