// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace physics {

class OptionButton;
class PictureView;

// What a screen reader is told of a picture view: an image, named and described by the words the
// picture carries, and not showing while another picture lies on top of it, so that only the
// picture a sighted pupil sees is read.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(PictureView *view);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

private:
    PictureView *view() const;
    void readWords() const;

    mutable QString name_;
    mutable QString description_;
};

// A radio button whose action, as a screen reader performs it, is a click: the toolkit's own
// only toggles the button, which selects it without the click that chooses a level.
class OptionAccessible : public QAccessibleWidget {
public:
    explicit OptionAccessible(OptionButton *button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    OptionButton *button() const;
};

// Gives the window's own widgets the interfaces above; call once before the window is built.
void installAccessibleWidgets();

} // namespace physics
