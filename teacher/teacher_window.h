// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/class_analysis.h"
#include "lesson/lesson_settings.h"

#include <QMainWindow>
#include <QTimer>

#include <map>
#include <optional>

class QLabel;
class QPushButton;
class QTabWidget;

namespace physics {

class ClassModel;
class FilterRow;
class FolderReader;
class LessonRun;
class LessonTab;
class QuestionsPage;
class ShownTests;
class SkippedList;
class TestsPage;
struct FolderNews;
struct KeptLesson;

// The teacher's window over one class folder: the table of tests as they arrive, where the class
// goes wrong, the files that are no result, and the class saved as CSV or PDF. It only reads the
// folder, but for the results of a lesson it opens, which it saves there where it may. It builds
// its parts and wires them: the filter row says what is shown, the folder reader brings the
// tests, the lesson's run takes the pupils' links.
class TeacherWindow : public QMainWindow {
    Q_OBJECT
public:
    TeacherWindow(const QString &folder, const LessonSettings &lesson, QWidget *parent = nullptr);
    ~TeacherWindow() override;

    // The tests the filters show, saved without asking where (the buttons ask).
    bool saveCsv(const QString &path) const;
    bool savePdf(const QString &path) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void startOrEndLesson();
    void startLesson();
    std::optional<KeptLesson> chooseLesson(const QString &resultsFolder);
    void lessonOpened();
    void lessonFailed(const QString &why);
    void takeNews(const FolderNews &news);
    void showUnlisted(const QString &why);
    void showListed();
    void refresh();
    void applyFilter();
    void refreshClasses();
    void refreshStatus();

    QString folder_;
    ClassModel *tests_;
    ShownTests *shown_;
    FilterRow *filters_;
    QLabel *unlisted_;
    QTabWidget *pages_;
    TestsPage *testsPage_;
    QuestionsPage *questionsPage_;
    SkippedList *skipped_;
    FolderReader *reader_;
    const LessonSettings lessonSettings_;
    QPushButton *lessonButton_;
    LessonRun *run_ = nullptr;
    LessonTab *lessonTab_ = nullptr;
    // The lesson's own folder where its results cannot go into the folder shown.
    FolderReader *lessonReader_ = nullptr;
    // Each class once, however it was typed: by its `classKey`, in the spelling seen first.
    std::map<QString, QString> classes_;
    QTimer refreshDue_;
    static constexpr int refreshAfterMilliseconds = 100;
    bool opened_ = false;  // the first look is over: what comes now came while the window was open
    int cameSinceOpened_ = 0;
};

} // namespace physics
