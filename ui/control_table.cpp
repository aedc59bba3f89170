/*
 * Builds the fixed table of the window's controls, one row of settings for each: place, caption,
 * colours, font and the frame it stands in. Small helpers fill in what rows of one kind share, and
 * buildTable sets the rows in order, the numbers within a kind running mostly downwards. The table
 * is built once, at the first request, and the same constant list is handed out from then on.
 */
#include "ui/control_table.h"

#include "ui/contact_line.h"

#include "engine/controls.h"

namespace physics {
namespace {

// Font sizes in pixels at 96 dpi: 9.75 pt, 12 pt, 15 pt, 18 pt.
constexpr int small = 13, medium = 16, large = 20, huge = 24;

ControlSettings frameRow(int n, const char *caption, QRect rect)
{
    return {frame(n), std::nullopt, caption, rect, windowBackground, TextSource::Own, frameCaption, medium, false};
}

// The rectangle is measured within the frame: answer D ends at 264 + 41 = 305 of the frame's 337
// pixels.
ControlSettings optionRow(int n, int inFrame, const char *caption, QRect rect, int font)
{
    return {option(n), frame(inFrame), caption, rect, boxGrey, TextSource::Own, boxText, font, false};
}

// The buttons share one row and size and differ in their left edge. "Ok", from 96 to 233, overlaps
// both "оценка" (24 to 161) and "начать" (168 to 305).
ControlSettings commandRow(int n, const char *caption, int left, Rgb face)
{
    return {command(n), std::nullopt, caption, QRect(left, 408, 137, 41), face, TextSource::ToolkitButton, {}, large, true};
}

ControlSettings textRow(int n, int inFrame, QRect rect, int font)
{
    return {label(n), frame(inFrame), "", rect, boxGrey, TextSource::Own, boxText, font, true};
}

// QUESTION counts from 1 and must not pass the ten captions below. Question 4 is label 9, at 40 +
// 72 * 3 = 256; each marker is a pixel wider than the step, so neighbours share a column.
ControlSettings markerRow(int question)
{
    static const char *const numbers[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    return {label(question + 5), std::nullopt, numbers[question - 1],
            QRect(40 + 72 * (question - 1), 480, 73, 25), unmarkedLook.back, TextSource::Own, markerNumber, medium, true, true};
}

// Every picture fills the same area, so they lie over one another.
ControlSettings pictureRow(int n)
{
    return {image(n), std::nullopt, "", pictureArea, std::nullopt, TextSource::Own, {}, 0, false};
}

std::vector<ControlSettings> buildTable()
{
    std::vector<ControlSettings> rows{
        commandRow(3, "Ok", 96, okButtonFace),
        commandRow(2, "начать", 168, stepButtonFace),
        commandRow(1, "оценка", 24, gradeButtonFace),
        frameRow(3, "варианты ответов", QRect(328, 128, 457, 337)),
        optionRow(7, 3, "D", QRect(8, 264, 57, 41), huge),
        optionRow(6, 3, "C", QRect(8, 200, 57, 41), huge),
        optionRow(5, 3, "B", QRect(8, 120, 57, 41), huge),
        optionRow(4, 3, "A", QRect(8, 40, 57, 41), huge),
        textRow(5, 3, QRect(72, 256, 377, 65), large),
        textRow(4, 3, QRect(72, 184, 377, 65), large),
        textRow(3, 3, QRect(72, 104, 377, 73), large),
        textRow(2, 3, QRect(72, 24, 377, 73), large),
        frameRow(2, "вопрос", QRect(328, 0, 457, 121)),
        textRow(1, 2, QRect(8, 24, 441, 89), huge),
        frameRow(1, "выбор уровня сложности", QRect(16, 0, 297, 65)),
        optionRow(3, 1, "сложный", QRect(200, 32, 89, 25), small),
        optionRow(2, 1, "средний", QRect(104, 32, 89, 25), small),
        optionRow(1, 1, "простой", QRect(8, 32, 89, 25), small),
        // Its lowest 6 px lie below the client area and are not shown.
        {label(16), std::nullopt, contactLine, QRect(216, 520, 329, 25), windowBackground,
         TextSource::SystemHighlight, {}, 0, false},
        markerRow(1),
    };
    // The question, grade and end pictures, the other markers, then the level and title pictures.
    for (int n = pictureCount; n >= questionPicture(Level::Simple, 1).number; --n)
        rows.push_back(pictureRow(n));
    // Stops at 2, as the first marker already stands in the list above.
    for (int question = questionsPerLevel; question >= 2; --question)
        rows.push_back(markerRow(question));
    // A picture number missed by both picture loops would have no row, and one in both would have
    // two.
    for (int n = levelPicture(Level::Hard).number; n >= titlePicture.number; --n)
        rows.push_back(pictureRow(n));
    return rows;
}

} // namespace

const std::vector<ControlSettings> &controlTable()
{
    static const std::vector<ControlSettings> table = buildTable();
    return table;
}

} // namespace physics
