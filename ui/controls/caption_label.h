// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace physics {

// An opaque box of its back colour. Its caption is broken at word boundaries to the box's width;
// a caption that fits is centred, one that does not starts at the top and loses its last lines.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    CaptionLabel(const QString &caption, const QColor &back, const QColor &text, bool centred, QWidget *parent);

    void setCaption(const QString &caption);
    void setBackColor(const QColor &back);
    bool captionFits() const;

private:
    bool centred_;
};

} // namespace physics
