// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/embedded_fonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace physics {
namespace {

struct Families {
    QString narrowBold;
    QString regular;
};

// Registered straight from where the program's resources lie in memory: loading a font by its
// resource path would read a copy of the whole file onto the heap, and the font engine would read
// another, nearly a megabyte for the two faces.
QString familyOf(const QString &resource)
{
    const QResource file(resource);
    const int id = file.isValid() && file.compressionAlgorithm() == QResource::NoCompression
                       ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                             reinterpret_cast<const char *>(file.data()), static_cast<qsizetype>(file.size())))
                       : QFontDatabase::addApplicationFont(resource);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

const Families &families()
{
    static const Families loaded{familyOf(QStringLiteral(":/fonts/PTN77F.ttf")),
                                 familyOf(QStringLiteral(":/fonts/PTS55F.ttf"))};
    return loaded;
}

} // namespace

// PT Sans Narrow Bold: the longest question of the bank needs three lines of the 24 px face in
// the question label, and only the narrow face fits three lines into its 89 px.
QFont controlFont(int pixels)
{
    QFont font(families().narrowBold);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

QFont defaultLabelFont()
{
    QFont font(families().regular);
    font.setPixelSize(12);
    return font;
}

} // namespace physics
