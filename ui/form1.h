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
#include <memory>
#include <optional>

namespace physics {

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
    // From the next test on, each test starts by asking who takes it, and each test whose grade is
    // shown is handed to KEEP (the journal's), which must return at once. The dialog asks the
    // class, and the name unless ACCOUNTNAME gives one (where every pupil has a login of their
    // own) that a pupil could have typed.
    void handResultsTo(std::function<void(TestResult)> keep, std::optional<QString> accountName = std::nullopt);

protected:
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void stackPictures();
    void connectHandlers();
    void runAnswerStep();
    bool askWhoTakesTheTest();

    WidgetWindow controls_;
    TestEngine engine_{controls_};
    PictureKeeper pictures_;
    PupilAccess *access_ = nullptr;
    std::unique_ptr<ResultRecorder> recorder_;
    std::optional<QString> accountName_;
    // The class given last in this run, offered to the next pupil.
    QString lastClass_;
    bool centred_ = false;
};

} // namespace physics
