// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/pupil.h"

#include "content/question_bank.h"
#include "engine/controls.h"
#include "pupil/press.h"
#include "ui/form1.h"

#include <QCoreApplication>

namespace bench {
// Plays a pupil at the window: wholeTest lists the presses, click delivers one with its repaint,
// and idle runs the event loop until the form reports its pictures settled.
void click(physics::Form1 &form, physics::Control control)
{
    physics::press(form, control);
    settle();
}

void idle(physics::Form1 &form)
{
    // Tested first, so a form already settled costs no event pass.
    while (!form.picturesSettled())
        QCoreApplication::processEvents();
}

std::string_view pressName(PressKind kind)
{
    switch (kind) {
    case PressKind::Ok: return "Ok";
    case PressKind::Level: return "level";
    case PressKind::Start: return "start";
    case PressKind::Answer: return "answer";
    case PressKind::Next: return "next";
    case PressKind::Finish: return "finish";
    case PressKind::Grade: break;
    }
    return "grade";
}

std::vector<Press> wholeTest(physics::Level level)
{
    using namespace physics;
    std::vector<Press> presses{{PressKind::Ok, okButton}, {PressKind::Level, levelButton(level)},
                               {PressKind::Start, stepButton}};
    // The step button follows each answer, and after the last question it counts as Finish instead
    // of Next. Ten questions give 3 + 2 × 10 + 1 = 24 presses with the grade.
    for (int number = 1; number <= questionsPerLevel; ++number) {
        presses.push_back({PressKind::Answer, answerButton(question(level, number)->correct)});
        presses.push_back({number < questionsPerLevel ? PressKind::Next : PressKind::Finish, stepButton});
    }
    presses.push_back({PressKind::Grade, gradeButton});
    return presses;
}

} // namespace bench
