// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace physics {

class Announcer;
class CaptionLabel;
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
// only toggles the button, which selects it without the click that chooses a level. Its name is
// its caption in words fit for listening: an answer's Latin letter as a teacher names it.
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

// A label as a screen reader reads it: its caption, or what the window says of it in its place
// (a marker's verdict), in words fit for listening. An empty label has no name: it does not borrow
// its frame's title, as the toolkit would have it, since a sighted pupil sees nothing there.
class CaptionAccessible : public QAccessibleWidget {
public:
    explicit CaptionAccessible(CaptionLabel *label);

    QString text(QAccessible::Text kind) const override;
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;

private:
    CaptionLabel *label() const;
};

// The announcer as a screen reader knows it: a notification, spoken when it is shown, but never
// a place on the screen: flat review does not meet the last sentence said among the controls.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer *announcer);

    QAccessible::State state() const override;
};

// Gives the window's own widgets the interfaces above; call once before the window is built.
void installAccessibleWidgets();

} // namespace physics
