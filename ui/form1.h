// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/test_engine.h"
#include "ui/picture_keeper.h"
#include "ui/widget_window.h"

#include <QWidget>

namespace physics {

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
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void stackPictures();
    void setFocusOrder();
    void labelAnswerButtons();
    void selectAnswersByNumber();
    void connectHandlers();
    void runAnswerStep();

    WidgetWindow controls_;
    TestEngine engine_{controls_};
    PictureKeeper pictures_;
    bool centred_ = false;
};

} // namespace physics
