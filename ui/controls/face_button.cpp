// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/face_button.h"

#include <QPainter>

namespace physics {

FaceButton::FaceButton(const QString &caption, const QColor &face, QWidget *parent)
    : QPushButton(caption, parent), face_(face)
{
}

void FaceButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
    // height: for a 100x30 button the box is 99x29, so its right line falls on column 99, the last
    // one.
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), face_);

    // A raised bevel that sinks while the button is held down.
    const bool down = isDown();
    const QColor light = down ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor dark = down ? QColor(255, 255, 255) : QColor(64, 64, 64);
    painter.setPen(QColor(0, 0, 0));
    painter.drawRect(outer);
    const QRect bevel = outer.adjusted(1, 1, -1, -1);
    painter.setPen(light);
    painter.drawLine(bevel.topLeft(), bevel.topRight());
    painter.drawLine(bevel.topLeft(), bevel.bottomLeft());
    painter.setPen(dark);
    // Drawn after the light pair, so the dark colour takes the two corners they share.
    painter.drawLine(bevel.bottomLeft(), bevel.bottomRight());
    painter.drawLine(bevel.topRight(), bevel.bottomRight());

    const QRect textRect = rect().translated(down ? QPoint(1, 1) : QPoint());
    if (isEnabled()) {
        // The Active group is named outright, so the caption keeps its colour when the window is
        // not the active one.
        painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
        painter.drawText(textRect, Qt::AlignCenter, text());
    } else {
        // The pale copy goes first, one pixel down and right, so that the grey caption lies over
        // it and looks engraved.
        painter.setPen(QColor(255, 255, 255, 140));
        painter.drawText(textRect.translated(1, 1), Qt::AlignCenter, text());
        painter.setPen(QColor(128, 128, 128));
        painter.drawText(textRect, Qt::AlignCenter, text());
    }
    if (hasFocus()) {
        painter.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        painter.drawRect(outer.adjusted(4, 4, -4, -4));
    }
}

} // namespace physics
