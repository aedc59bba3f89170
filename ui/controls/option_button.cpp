// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/option_button.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace physics {

OptionButton::OptionButton(const QString &caption, const QColor &back, const QColor &text, QWidget *parent)
    : QRadioButton(caption, parent), back_(back), text_(text)
{
}

void OptionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), back_);

    QStyleOptionButton indicator;
    // Fills in the checked, enabled and focus state the style draws from. It also sets the
    // rectangle to the whole button, so the indicator's own must be set afterwards.
    initStyleOption(&indicator);
    const int side = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &indicator, this);
    indicator.rect = QRect(3, (height() - side) / 2, side, side);
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &indicator, &painter, this);

    // With a 13-pixel indicator, which covers columns 3 to 15, the caption starts at 19, leaving a
    // gap of three.
    const QRect textRect = rect().adjusted(side + 6, 0, -2, 0);
    painter.setPen(isEnabled() ? text_ : QColor(128, 128, 128));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(text_, 1, Qt::DotLine));
        // Measured with the flags the caption was drawn with, so the dotted frame fits the words,
        // not the box.
        const QRect used = painter.boundingRect(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
        painter.drawRect(used.adjusted(-1, 0, 1, -1));
    }
}

void OptionButton::focusInEvent(QFocusEvent *event)
{
    // The base class takes the Tab stop away from the other buttons of the group.
    QRadioButton::focusInEvent(event);
    // Has to follow the base call, or its change would stand. The loop takes in this button too,
    // and needs a parent widget.
    for (QRadioButton *sibling : parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
        sibling->setFocusPolicy(Qt::StrongFocus);
}

bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

} // namespace physics
