// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/frame_box.h"

#include <QPainter>

namespace physics {
namespace {

// One-pixel strips: far cheaper than a stroked outline when only part of the frame is repainted.
void outline(QPainter &painter, const QRect &box, const QColor &colour)
{
    painter.fillRect(box.left(), box.top(), box.width(), 1, colour);
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, colour);
    painter.fillRect(box.left(), box.top(), 1, box.height(), colour);
    painter.fillRect(box.right(), box.top(), 1, box.height(), colour);
}

} // namespace

// The font comes before the caption: a group box lays its caption out as soon as it is given one,
// and would lay it out again in the new font.
FrameBox::FrameBox(const QString &caption, const QFont &font, const QColor &back, const QColor &captionColor,
                   QWidget *parent)
    : QGroupBox(parent), back_(back), caption_(captionColor)
{
    setFont(font);
    setTitle(caption);
}

void FrameBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), back_);

    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    const QRect box = rect().adjusted(0, lineY, -1, -1);
    // An etched border, as a classic frame draws it: a dark line with a light one beside it.
    outline(painter, box.adjusted(0, 0, -1, -1), QColor(128, 128, 128));
    outline(painter, box.adjusted(1, 1, 0, 0), QColor(255, 255, 255));

    const QRect captionRect(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(captionRect, back_);
    painter.setPen(caption_);
    painter.drawText(captionRect, Qt::AlignCenter, title());
}

} // namespace physics
