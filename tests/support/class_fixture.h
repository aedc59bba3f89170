// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace physics {

// One class folder that every view of the class's results reads, and the figures each must show,
// worked out by hand in class_fixture.cpp: three levels, the classes "8А" (typed also "8 А" and
// "8A") and "8Б", the namesakes Кузнецов Дмитрий of both, his second attempt, a test of another
// question bank, a teacher's copy of a result, a dot file and the files systems leave.
void writeClassFixture(const QString &folder);

namespace classFixture {

inline constexpr int tests = 10;                 // every test, the copy once
inline constexpr int testsOf8A = 6;              // however 8А was typed
inline constexpr int testsOf8B = 4;
inline constexpr int lastOfEachPupil = 9;        // Кузнецов Дмитрий of 8А's first attempt left out
inline constexpr const char *copyName = "20261103-070700.000Z_pc-02_00000000000000b2 — копия.json";
inline constexpr const char *originalName = "20261103-070700.000Z_pc-02_00000000000000b2.json";

// Per level, simple to hard: the tests, those of another bank, the share right per question,
// the worst questions, the count of each mark the level can give (lowest first).
struct LevelFigures {
    int tests;
    int otherBank;
    QStringList shares;
    QString worst;  // the worst questions' numbers, parted by commas
    QStringList marks;
};
LevelFigures level(int index);

} // namespace classFixture
} // namespace physics
