// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/test_result.h"

#include <QStringList>

namespace physics {

// The rows of the class table, one per finished test, the same on screen and in a spreadsheet:
// class, pupil (the login for a result that names none), login, machine, start, level, score,
// mark, and a + or − for each question.
QStringList classHeader();
QStringList classRow(const TestResult &result);

// Whether the cells of a column hold text that came from outside the program (typed by a pupil,
// or a file's login and machine), which a spreadsheet or a rich-text label could take for more
// than text; the rest are the program's own figures and signs.
bool isOutsideText(qsizetype column);
// Where the ten questions' columns begin, and what each of them holds for a right or wrong answer.
qsizetype firstVerdictColumn();
QString verdictMark(bool right);

} // namespace physics
