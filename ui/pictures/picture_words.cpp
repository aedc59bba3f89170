// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures/picture_words.h"

#include <QFile>

namespace physics {

PictureWords readPictureWords(const QString &wordsResource)
{
    QFile file(wordsResource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    return {lines.value(0), lines.value(1)};
}

} // namespace physics
