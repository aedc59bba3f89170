// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/test_result.h"

#include <QString>

namespace physics {

// One test as the teacher reads it when its row is chosen: who, when, and for each question its
// text, the answer chosen and the right one. Plain text: a pupil's name is never markup.
QString testDetails(const TestResult &result);

} // namespace physics
