#pragma once

#include <QImage>
#include <QString>

namespace physics {

// Where the program finds picture N: the JPEG, and beside it the words a screen reader says of it
// (its title and its description, one to a line).
QString pictureResource(int number);
QString pictureWordsResource(int number);

// The window icon, compiled in as XPM data: read by the toolkit's own XPM reader, not through the
// image plug-ins, which a reader left to find its format would all load to ask each of them.
QImage windowIconImage();

} // namespace physics
