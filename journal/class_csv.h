// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/test_result.h"

#include <QByteArray>

#include <vector>

namespace physics {

// The rows of the class table as a spreadsheet opens them: UTF-8 with a byte order mark, by
// which Excel knows the Cyrillic letters; fields parted by ";", the list separator of a Russian
// Excel and LibreOffice; lines ended by CR LF. Outside text that a spreadsheet would take for a
// formula is kept text by a leading apostrophe.
QByteArray classCsv(const std::vector<TestResult> &results);

} // namespace physics
