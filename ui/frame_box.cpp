#include "frame_box.h"

#include <QPainter>

namespace physics {

FrameBox::FrameBox(const QString &caption, const QColor &back, const QColor &captionColor, QWidget *parent)
    : QGroupBox(caption, parent), back_(back), caption_(captionColor)
{
}

void FrameBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), back_);

    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    const QRect box = rect().adjusted(0, lineY, -1, -1);
    // An etched border, as a classic frame draws it: a dark line with a light one beside it.
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(255, 255, 255));
    painter.drawRect(box.adjusted(1, 1, 0, 0));

    const QRect captionRect(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(captionRect, back_);
    painter.setPen(caption_);
    painter.drawText(captionRect, Qt::AlignCenter, title());
}

} // namespace physics
