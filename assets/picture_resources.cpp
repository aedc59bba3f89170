#include "assets/picture_resources.h"

namespace physics {

QString pictureResource(int number)
{
    return QStringLiteral(":/pictures/Image%1.jpg").arg(number);
}

QString pictureWordsResource(int number)
{
    return QStringLiteral(":/pictures/Image%1.txt").arg(number);
}

} // namespace physics
