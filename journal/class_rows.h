// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/test_result.h"

#include <QStringList>

namespace physics {

// The rows of the class table, one per finished test, the same on screen and in a spreadsheet:
// machine, login, start, level, score, mark, and a + or − for each question.
QStringList classHeader();
QStringList classRow(const TestResult &result);

} // namespace physics
