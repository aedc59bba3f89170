// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/test_engine.h"
#include "ui/picture_keeper.h"
#include "ui/widget_window.h"

#include <QWidget>

#include <functional>

namespace physics {

class Announcer;

// The one window of the program: its designed controls, wired to the test engine.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);

    QWidget *control(Control control) const { return controls_.widget(control); }
    TestEngine &engine() { return engine_; }
    // The pictures the next press can show are ready, and no others are kept.
    bool picturesSettled() const { return pictures_.settled(); }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void stackPictures();
    void setFocusOrder();
    void labelAnswerButtons();
    void selectAnswersByNumber();
    void readPictureByKey();
    void connectHandlers();
    void runAnswerStep();
    // Runs a button's handler as a press of it, and tells a screen reader what the press changed.
    void handlePress(Control pressed, const std::function<void()> &handler);
    void moveFocusOnFrom(Control pressed);

    WidgetWindow controls_;
    TestEngine engine_{controls_};
    PictureKeeper pictures_;
    Announcer *announcer_ = nullptr;
    // The press under way began with the mouse: focus is then left where the toolkit puts it.
    bool pressedByMouse_ = false;
    // A keyboard press is under way whose button may go: the focus waits for it to end.
    bool focusHeld_ = false;
    bool centred_ = false;
};

} // namespace physics
