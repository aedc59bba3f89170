// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRadioButton>

namespace physics {

// A radio button drawn as an opaque box of its back colour, enabled or not, that can be clicked
// anywhere on the box. Every button is a stop of the Tab key, not only the group's selected one,
// so a keyboard can walk the answers A to D in turn.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString &caption, const QColor &back, const QColor &text, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QColor back_;
    QColor text_;
};

} // namespace physics
