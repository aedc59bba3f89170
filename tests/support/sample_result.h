// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/test_result.h"

#include <QDateTime>

#include <string_view>

namespace physics {

// The result of a pupil who answered with `letters`, one per question, 'A' to 'D' or '-' for
// none; verdicts against the key, score and mark by the bands written out for the tests.
TestResult sampleResult(Level level, std::string_view letters, const QDateTime &started, const ResultOrigin &origin);

} // namespace physics
