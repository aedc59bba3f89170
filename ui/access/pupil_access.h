// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/control.h"

#include <QObject>

#include <functional>

class QWidget;

namespace physics {

class Announcer;
class WidgetWindow;

// What a pupil at the keyboard or with a screen reader is given beyond the controls themselves:
// the Tab order, the focus kept on a control that can be used across each press, the keys 1 to 4
// that choose an answer and 0 that reads the picture on top (and a screen reader told of them on
// the button that starts a test), the answer texts tied to their buttons, and the news of each
// press spoken. Form1 hands it every button that runs a handler.
class PupilAccess : public QObject {
    Q_OBJECT
public:
    PupilAccess(QWidget &form, WidgetWindow &controls);

    // From now on a click on BUTTON runs HANDLER as a press of it, and a screen reader is told
    // what the press changed.
    void onPress(Control button, std::function<void()> handler);
    // A keyboard press is under way whose button may go: the window does not pass the focus on
    // until it ends.
    bool holdsFocus() const { return focusHeld_; }
    // News that no press brought (the teacher's receipt): spoken at once, wherever the focus is.
    void tell(const QString &sentence);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void press(Control pressed, const std::function<void()> &handler);
    void setFocusOrder();
    void tellKeysOnStart();
    void labelAnswerButtons();
    void selectAnswersByNumber();
    void readPictureByKey();
    void moveFocusOnFrom(Control pressed);

    QWidget &form_;
    WidgetWindow &controls_;
    Announcer *announcer_;
    // The last press on a button began with the mouse: the focus is then left where the toolkit
    // puts it.
    bool pressedByMouse_ = false;
    bool focusHeld_ = false;
};

} // namespace physics
