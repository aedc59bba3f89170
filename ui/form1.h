// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/test_engine.h"
#include "ui/pictures/picture_keeper.h"
#include "ui/window/result_recorder.h"
#include "ui/window/widget_window.h"

#include <QWidget>

#include <functional>

namespace physics {

class Journal;
class PupilAccess;

// The one window of the program: its designed controls, wired to the test engine.
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);

    QWidget *control(Control control) const { return controls_.widget(control); }
    TestEngine &engine() { return engine_; }
    // The pictures the next press can show are ready, and no others are kept.
    bool picturesSettled() const { return pictures_.settled(); }
    // From the next test on, each test whose grade is shown is handed to the journal.
    void handResultsTo(Journal &journal) { journal_ = &journal; }

protected:
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void stackPictures();
    void connectHandlers();
    void runAnswerStep();
    void grade();

    WidgetWindow controls_;
    TestEngine engine_{controls_};
    PictureKeeper pictures_;
    PupilAccess *access_ = nullptr;
    Journal *journal_ = nullptr;
    ResultRecorder recorder_{controls_, engine_.session()};
    bool centred_ = false;
};

} // namespace physics
