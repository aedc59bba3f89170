// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/test_result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace physics {

// What a link reported of its test while it was taken: question k judged, with this many right
// among the first k.
struct JudgedSoFar {
    int question;
    int right;
};

// A result that the lesson saves, with the marks that say where it is not taken as checked.
struct CheckedResult {
    TestResult result;
    QStringList marks;
};

// Answers given to another question bank: saved, never taken as checked.
inline constexpr const char *uncheckedMark = "не проверен";
// Verdicts that are not what the link reported during the test.
inline constexpr const char *unlikeItsTestMark = "не сходится с ходом теста";

// A result's file checked as the class folder's reading checks one (verdicts re-judged against
// this program's key where the bank is its own, score and mark against the verdicts), and held to
// what its link reported; or why it is no result.
std::variant<CheckedResult, QString> checkDeliveredResult(const QByteArray &file, const std::vector<JudgedSoFar> &reported);

} // namespace physics
