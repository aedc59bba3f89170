// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/class_analysis.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <map>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QTableView;
class QTableWidget;
class QTabWidget;

namespace physics {

class ClassModel;
class FolderReader;
class LevelPage;
class ShownTests;
struct FolderNews;

// The teacher's window over one class folder: the table of tests as they arrive, where the class
// goes wrong, the files that are no result, and the class saved as CSV or PDF. It only reads the
// folder.
class TeacherWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TeacherWindow(const QString &folder, QWidget *parent = nullptr);
    ~TeacherWindow() override;

    // The tests the filters show, saved without asking where (the buttons ask).
    bool saveCsv(const QString &path) const;
    bool savePdf(const QString &path) const;

private:
    void takeNews(const FolderNews &news);
    void showUnlisted(const QString &why);
    void showListed();
    void refresh();
    void applyFilter();
    void showChosenTest();
    void refreshClasses();
    void refreshStatus();
    ClassFilter currentFilter() const;
    void askAndSaveCsv();
    void askAndSavePdf();

    QString folder_;
    ClassModel *tests_;
    ShownTests *shown_;
    QComboBox *classFilter_;
    QComboBox *levelFilter_;
    QComboBox *dayFilter_;
    QDateEdit *since_;
    QDateEdit *until_;
    QCheckBox *lastOfEachPupil_;
    QLabel *unlisted_;
    QTabWidget *pages_;
    QTableView *table_;
    QPlainTextEdit *details_;
    std::array<LevelPage *, allLevels.size()> levelPages_;
    QTableWidget *skipped_;
    FolderReader *reader_;
    // Each class once, however it was typed: by its `classKey`, in the spelling seen first.
    std::map<QString, QString> classes_;
    QTimer refreshDue_;
    static constexpr int refreshAfterMilliseconds = 100;
    bool opened_ = false;  // the first look is over: what comes now came while the window was open
    int cameSinceOpened_ = 0;
};

} // namespace physics
