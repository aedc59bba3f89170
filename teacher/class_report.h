// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/test_result.h"

#include <QString>

#include <vector>

namespace physics {

// What the printed pages say they show.
struct ReportHeading {
    QString folder;
    QString filters;  // the filters in words
};

// The pages a teacher prints: the heading (the folder, the filters, the days the tests cover,
// the day printed), the class table, then each level's charts, on as many A4 pages as it takes.
// Every text from a file is drawn as it is, never read as markup. False when the file could not
// be written.
bool saveClassReport(const QString &path, const ReportHeading &heading, const std::vector<TestResult> &tests);

} // namespace physics
