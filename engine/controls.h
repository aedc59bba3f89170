// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/level.h"
#include "content/question_bank.h"
#include "engine/control.h"

#include <optional>

namespace physics {

// The window's controls by the part they play. The window's own names ("Command2", "Image17")
// stay the controls' identities, in the control table and in every widget's object name; the
// handlers and the code around them speak of the step button and the question picture. Every
// numbering rule of the window is written here and nowhere else.

// Every control of the window: 3 frames, 7 radio buttons, 3 push buttons, 16 labels, 39 pictures.
inline constexpr int controlCount = 68;

// Push buttons.
inline constexpr Control gradeButton = command(1);  // "оценка"
inline constexpr Control stepButton = command(2);
inline constexpr Control okButton = command(3);     // "Ok"

// The step button's captions: before a test, and from its first question on.
inline constexpr const char *startCaption = "начать";
inline constexpr const char *enterCaption = "ввод";

// Frames.
inline constexpr Control levelFrame = frame(1);
inline constexpr Control questionFrame = frame(2);
inline constexpr Control answerFrame = frame(3);

// The level buttons, in the order of the levels.
constexpr Control levelButton(Level level) { return option(1 + static_cast<int>(level)); }
constexpr bool isLevelButton(Control control)
{
    return control.kind == ControlKind::Option && control.number >= levelButton(Level::Simple).number &&
           control.number <= levelButton(Level::Hard).number;
}

// The question, and each answer letter 'A' to 'D' with its radio button and its text.
inline constexpr Control questionLabel = label(1);
inline constexpr char answerLetters[] = {'A', 'B', 'C', 'D'};
constexpr Control answerButton(char letter) { return option(4 + (letter - 'A')); }
constexpr Control answerLabel(char letter) { return label(2 + (letter - 'A')); }
constexpr bool isAnswerButton(Control control)
{
    return control.kind == ControlKind::Option && control.number >= answerButton('A').number &&
           control.number <= answerButton('D').number;
}

// Question N is marked by the same marker on every level.
constexpr Control marker(int number) { return label(5 + number); }

// The teacher's contact line at the foot of the window.
inline constexpr Control contactLabel = label(16);

// The pictures, all on one area, each higher number lying above every lower one: the title, the
// grade table of each level, the question pictures level by level, the marks 2 to 5, and the
// end of the test.
inline constexpr Control titlePicture = image(1);
constexpr Control levelPicture(Level level) { return image(2 + static_cast<int>(level)); }
constexpr Control questionPicture(Level level, int number)
{
    return image(5 + questionsPerLevel * static_cast<int>(level) + number - 1);
}
inline constexpr int lowestMark = 2;
inline constexpr int highestMark = 5;
constexpr Control gradePicture(int mark) { return image(35 + mark - lowestMark); }
inline constexpr Control endOfTestPicture = image(39);
inline constexpr int pictureCount = endOfTestPicture.number;

// Which question a picture belongs to, if any.
struct QuestionPlace {
    Level level;
    int number;
};
constexpr std::optional<QuestionPlace> questionShownBy(Control picture)
{
    const int first = questionPicture(Level::Simple, 1).number;
    const int last = questionPicture(Level::Hard, questionsPerLevel).number;
    if (picture.kind != ControlKind::Image || picture.number < first || picture.number > last)
        return std::nullopt;
    const int index = picture.number - first;
    return QuestionPlace{static_cast<Level>(index / questionsPerLevel), index % questionsPerLevel + 1};
}

} // namespace physics
