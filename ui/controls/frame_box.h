// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

namespace physics {

// A captioned group box whose area is filled with its back colour and whose caption keeps its
// own colour; a group box keeps the screen reader's grouping of the buttons inside.
class FrameBox : public QGroupBox {
    Q_OBJECT
public:
    FrameBox(const QString &caption, const QFont &font, const QColor &back, const QColor &captionColor,
             QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor back_;
    QColor caption_;
};

} // namespace physics
