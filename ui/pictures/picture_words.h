// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace physics {

// What a screen reader says of a picture: its name and its description, as its SVG source
// carries them (embedded beside the picture, one to a line).
struct PictureWords {
    QString name;
    QString description;
};

PictureWords readPictureWords(const QString &wordsResource);

} // namespace physics
