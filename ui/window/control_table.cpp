// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/control_table.h"

#include "ui/window/contact_line.h"

#include "engine/controls.h"

namespace physics {
namespace {

// Font sizes in pixels at 96 dpi: 9.75 pt, 12 pt, 15 pt, 18 pt.
constexpr int small = 13, medium = 16, large = 20, huge = 24;

ControlSettings frameRow(Control frame, const char *caption, QRect rect)
{
    return {frame, std::nullopt, caption, rect, windowBackground, TextSource::Own, frameCaption, medium, false};
}

// The rectangle counts from the frame's corner, not the window's: button D at (8, 264) in the
// answer frame at (328, 128) lands at (336, 392) in the client area.
ControlSettings optionRow(Control button, Control inFrame, const char *caption, QRect rect, int font)
{
    return {button, inFrame, caption, rect, boxGrey, TextSource::Own, boxText, font, false};
}

// The command buttons share one top edge and one size, so only the left edge is passed. The text
// colour stays empty because ToolkitButton says it comes from elsewhere.
ControlSettings commandRow(Control button, const char *caption, int left, Rgb face)
{
    return {button, std::nullopt, caption, QRect(left, 408, 137, 41), face, TextSource::ToolkitButton, {}, large, true};
}

ControlSettings textRow(Control text, Control inFrame, QRect rect, int font)
{
    return {text, inFrame, "", rect, boxGrey, TextSource::Own, boxText, font, true};
}

// Takes questions from 1 to 10, the length of the list of numbers; another value would read
// outside it. Markers are 73 px wide but start 72 px apart, so neighbours share one column: marker
// 3 covers x 184 to 256 and marker 4 starts at 256.
ControlSettings markerRow(int question)
{
    static const char *const numbers[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    return {marker(question), std::nullopt, numbers[question - 1],
            QRect(40 + 72 * (question - 1), 480, 73, 25), unmarkedLook.back, TextSource::Own, markerNumber, medium, true, true};
}

// Every picture gets the same rectangle, so they lie in one pile, and stacking order and
// visibility decide which is seen.
ControlSettings pictureRow(int number)
{
    return {image(number), std::nullopt, "", pictureArea, std::nullopt, TextSource::Own, {}, 0, false};
}

// The order of rows matters: a frame must precede the controls that name it as parent, and among
// siblings a widget created later is stacked above the earlier ones. Counting the pictures
// downwards therefore puts lower numbers on top, with the title picture last of all.
std::vector<ControlSettings> buildTable()
{
    std::vector<ControlSettings> rows{
        commandRow(okButton, "Ok", 96, okButtonFace),
        commandRow(stepButton, startCaption, 168, stepButtonFace),
        commandRow(gradeButton, "оценка", 24, gradeButtonFace),
        frameRow(answerFrame, "варианты ответов", QRect(328, 128, 457, 337)),
        optionRow(answerButton('D'), answerFrame, "D", QRect(8, 264, 57, 41), huge),
        optionRow(answerButton('C'), answerFrame, "C", QRect(8, 200, 57, 41), huge),
        optionRow(answerButton('B'), answerFrame, "B", QRect(8, 120, 57, 41), huge),
        optionRow(answerButton('A'), answerFrame, "A", QRect(8, 40, 57, 41), huge),
        textRow(answerLabel('D'), answerFrame, QRect(72, 256, 377, 65), large),
        textRow(answerLabel('C'), answerFrame, QRect(72, 184, 377, 65), large),
        textRow(answerLabel('B'), answerFrame, QRect(72, 104, 377, 73), large),
        textRow(answerLabel('A'), answerFrame, QRect(72, 24, 377, 73), large),
        frameRow(questionFrame, "вопрос", QRect(328, 0, 457, 121)),
        textRow(questionLabel, questionFrame, QRect(8, 24, 441, 89), huge),
        frameRow(levelFrame, "выбор уровня сложности", QRect(16, 0, 297, 65)),
        optionRow(levelButton(Level::Hard), levelFrame, levelCaption(Level::Hard).data(), QRect(200, 32, 89, 25), small),
        optionRow(levelButton(Level::Medium), levelFrame, levelCaption(Level::Medium).data(), QRect(104, 32, 89, 25), small),
        optionRow(levelButton(Level::Simple), levelFrame, levelCaption(Level::Simple).data(), QRect(8, 32, 89, 25), small),
        // Its lowest 6 px lie below the client area and are not shown.
        {contactLabel, std::nullopt, contactLine, QRect(216, 520, 329, 25), windowBackground,
         TextSource::SystemHighlight, {}, 0, false},
        markerRow(1),
    };
    // The question, grade and end pictures, the other markers, then the level and title pictures.
    for (int n = pictureCount; n >= questionPicture(Level::Simple, 1).number; --n)
        rows.push_back(pictureRow(n));
    // Marker 1 already has its row above, so the count stops at 2. questionsPerLevel must not
    // exceed the 10 numbers markerRow() knows.
    for (int question = questionsPerLevel; question >= 2; --question)
        rows.push_back(markerRow(question));
    // Carries on where the first picture loop stopped. Every picture gets exactly one row only
    // while the number of the last level picture is one below that of the first question picture.
    for (int n = levelPicture(Level::Hard).number; n >= titlePicture.number; --n)
        rows.push_back(pictureRow(n));
    return rows;
}

} // namespace

const std::vector<ControlSettings> &controlTable()
{
    // Built on the first call and kept until the program ends, so references to its rows stay
    // valid.
    static const std::vector<ControlSettings> table = buildTable();
    return table;
}

} // namespace physics
