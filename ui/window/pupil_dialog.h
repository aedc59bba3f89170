// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson/lesson_finder.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace physics {

class FaceButton;

// What the dialog needs to find a lesson by its code: where to probe, and the code given last in
// this run, which the field starts with.
struct LessonSearch {
    std::function<std::vector<QHostAddress>()> targets;
    quint16 port;
    QString lastCode;
};

// Asked before each test while the journal is on: the pupil's class and, unless the account
// names the pupil already, their name. An entry that breaks the rules is refused here, with one
// line saying why, and the dialog stays open on the field at fault.
class PupilDialog : public QDialog {
    Q_OBJECT
public:
    // The class field starts with LASTCLASS, the one given last in this run; the name field, where
    // there is one, starts empty, so that no pupil finishes a test under the last one's name.
    // With LESSON, a third field asks the lesson's code; an empty code takes the test without a
    // lesson, so that no lesson, a wrong one included, can keep a pupil from the test.
    PupilDialog(const QString &lastClass, bool asksName, std::optional<LessonSearch> lesson, QWidget *parent);

    // As kept: trimmed, runs of spaces made one. The name is empty when it is not asked.
    QString schoolClass() const;
    QString pupil() const;
    // As typed, and the one lesson that answered to it: none where the code was left empty.
    QString lessonCode() const;
    std::optional<FoundLesson> lesson() const { return found_; }
    bool isSearching() const { return finder_ != nullptr; }

    void accept() override;

private:
    void refuse(QLineEdit *field, const QString &why);
    void findLesson(const QString &code);
    void takeLessons(const QString &code, const std::vector<FoundLesson> &lessons);

    QLineEdit *schoolClass_;
    QLineEdit *pupil_ = nullptr;
    QLineEdit *lessonCode_ = nullptr;
    QLabel *refusal_;
    FaceButton *start_;
    std::optional<LessonSearch> search_;
    LessonFinder *finder_ = nullptr;
    std::optional<FoundLesson> found_;
};

} // namespace physics
