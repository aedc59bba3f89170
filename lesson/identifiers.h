// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace physics {

// A lesson's or a test's identifier: 128 random bits as 32 lowercase hexadecimal digits, so that
// no two lessons or tests of any school share one and none can be guessed.
QString newIdentifier();
bool isIdentifier(const QString &text);

// A lesson's code for the board: four digits, which pick the room and keep out nobody.
QString newLessonCode();
bool isLessonCode(const QString &text);

} // namespace physics
