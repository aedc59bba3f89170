#include "embedded_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace physics {
namespace {

struct Families {
    QString narrowBold;
    QString regular;
};

QString familyOf(const QString &resource)
{
    const int id = QFontDatabase::addApplicationFont(resource);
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
