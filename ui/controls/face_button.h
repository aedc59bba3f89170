// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

namespace physics {

// A push button whose face is filled with its back colour in every state; a disabled button
// greys its caption, not its face.
class FaceButton : public QPushButton {
    Q_OBJECT
public:
    FaceButton(const QString &caption, const QColor &face, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor face_;
};

} // namespace physics
