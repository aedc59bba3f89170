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

class LessonTaking;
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
    // As `handResultsTo`, for a run started for lessons: the dialog asks the lesson's code too,
    // and each test goes where LESSON takes it. The window's title says whether the teacher has
    // the last result, from its grade until the next test starts.
    void takeTestsInLessons(LessonTaking &lesson, std::optional<QString> accountName = std::nullopt);

protected:
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void stackPictures();
    void connectHandlers();
    void runAnswerStep();
    void askWhoTakesTheTests(TestRecord record, std::optional<QString> accountName);
    bool askWhoTakesTheTest();
    void showDelivery(const QString &news);

    WidgetWindow controls_;
    TestEngine engine_{controls_};
    PictureKeeper pictures_;
    PupilAccess *access_ = nullptr;
    std::unique_ptr<ResultRecorder> recorder_;
    std::optional<QString> accountName_;
    // The class given last in this run, offered to the next pupil.
    QString lastClass_;
    LessonTaking *lesson_ = nullptr;
    QString lastLessonCode_;
    bool centred_ = false;
};

} // namespace physics
