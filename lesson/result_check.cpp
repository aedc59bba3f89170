// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/result_check.h"

#include "journal/result_format.h"

#include <algorithm>

namespace physics {

// Rejects a file only when it does not parse as a result; a different question bank or a mismatch
// with the link's reports adds a mark instead.
std::variant<CheckedResult, QString> checkDeliveredResult(const QByteArray &file, const std::vector<JudgedSoFar> &reported)
{
    auto read = resultFromJson(file);
    if (auto *why = std::get_if<QString>(&read))
        return *why;
    CheckedResult checked{std::get<TestResult>(std::move(read)), {}};
    const TestResult &result = checked.result;
    const std::string_view ownBank = questionBankVersion();
    // A result that names no bank version gets no mark here.
    if (!result.bankVersion.isEmpty() && result.bankVersion != QLatin1String(ownBank.data(), qsizetype(ownBank.size())))
        checked.marks.append(QString::fromUtf8(uncheckedMark));
    const bool asReported = std::all_of(reported.begin(), reported.end(), [&](const JudgedSoFar &judged) {
        // The range test comes first because question sets how far the count runs. A report of
        // question 3 with 2 right holds when two of the first three verdicts are true.
        return judged.question >= 1 && judged.question <= questionsPerLevel &&
               judged.right == int(std::count(result.verdicts.begin(), result.verdicts.begin() + judged.question, true));
    });
    if (!asReported)
        checked.marks.append(QString::fromUtf8(unlikeItsTestMark));
    return checked;
}

} // namespace physics
