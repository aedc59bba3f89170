#include "assets/picture_resources.h"

#include "assets/icon.xpm"

namespace physics {

QString pictureResource(int number)
{
    return QStringLiteral(":/pictures/Image%1.jpg").arg(number);
}

QString pictureWordsResource(int number)
{
    return QStringLiteral(":/pictures/Image%1.txt").arg(number);
}

QImage windowIconImage()
{
    return QImage(icon_xpm);
}

} // namespace physics
