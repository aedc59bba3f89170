// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

namespace physics {

// Where the program finds picture N: the JPEG, and beside it the words a screen reader says of it
// (its title and its description, one to a line).
QString pictureResource(int number);
QString pictureWordsResource(int number);

// Where all the pictures' files, JPEGs and words, lie together in the program's memory: from the
// first byte of the lowest to just past the highest. Looking them up reads beside each of them.
struct MemoryRange {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};
MemoryRange picturesInMemory();

// The window icon, compiled in as XPM data: read by the toolkit's own XPM reader, not through the
// image plug-ins, which a reader left to find its format would all load to ask each of them.
QImage windowIconImage();

} // namespace physics
