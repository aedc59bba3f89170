// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/test_result.h"

#include <QDateTime>

#include <string_view>

namespace physics {

// The result of a pupil who answered with `letters`, one per question, 'A' to 'D' or '-' for
// none; verdicts against the key of this program's question bank, score and mark by the bands
// written out for the tests. It names no pupil or class, as the files written before the
// program asked.
TestResult sampleResult(Level level, std::string_view letters, const QDateTime &started, const ResultOrigin &origin);

} // namespace physics
