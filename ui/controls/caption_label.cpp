// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/caption_label.h"

namespace physics {

CaptionLabel::CaptionLabel(const QString &caption, const QColor &back, const QColor &text, bool centred, QWidget *parent)
    : QLabel(parent), centred_(centred)
{
    // Without this a caption that looks like markup would be shown as rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // A label does not fill its own background by default, and the back colour would not show.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, back);
    colours.setColor(QPalette::WindowText, text);
    // The same colours whether or not the frame around the label is enabled.
    colours.setColor(QPalette::Disabled, QPalette::WindowText, text);
    setPalette(colours);
    setCaption(caption);
}

// The text is set first because captionFits measures it. A caption too tall for the label starts
// at the top, so that its beginning stays in view; the choice holds for the size and font at this
// call.
void CaptionLabel::setCaption(const QString &caption)
{
    setText(caption);
    const Qt::Alignment across = centred_ ? Qt::AlignHCenter : Qt::AlignLeft;
    setAlignment(across | (captionFits() ? Qt::AlignVCenter : Qt::AlignTop));
}

void CaptionLabel::setBackColor(const QColor &back)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, back);
    setPalette(colours);
}

bool CaptionLabel::captionFits() const
{
    // Wrapped to the label's width; the centring does not alter the height.
    const QRect needed = fontMetrics().boundingRect(contentsRect(), Qt::TextWordWrap | Qt::AlignHCenter, text());
    return needed.height() <= contentsRect().height();
}

} // namespace physics
