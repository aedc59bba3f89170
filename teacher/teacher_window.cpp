// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/teacher_window.h"

#include "content/program_identity.h"
#include "journal/class_csv.h"
#include "journal/pupil_names.h"
#include "teacher/class_folders.h"
#include "teacher/class_model.h"
#include "teacher/class_report.h"
#include "teacher/filter_row.h"
#include "teacher/folder_reader.h"
#include "teacher/questions_page.h"
#include "teacher/save_buttons.h"
#include "teacher/skipped_list.h"
#include "teacher/tests_page.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QSaveFile>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace physics {

TeacherWindow::TeacherWindow(const QString &folder, QWidget *parent)
    : QMainWindow(parent), folder_(folder), tests_(new ClassModel(this)), shown_(new ShownTests(tests_, this)),
      filters_(new FilterRow), unlisted_(new QLabel), pages_(new QTabWidget), testsPage_(new TestsPage(shown_)),
      questionsPage_(new QuestionsPage), skipped_(new SkippedList)
{
    setWindowTitle(QStringLiteral("%1 — %2").arg(QString::fromUtf8(teacherEntryTitle), QDir::toNativeSeparators(folder)));

    auto *top = new QHBoxLayout;
    top->addWidget(filters_);
    top->addStretch();
    top->addWidget(new SaveButtons(folder, [this](const QString &path) { return saveCsv(path); },
                                   [this](const QString &path) { return savePdf(path); }));

    unlisted_->setObjectName(QStringLiteral("unlisted"));
    unlisted_->setTextFormat(Qt::PlainText);
    unlisted_->setWordWrap(true);
    unlisted_->hide();

    pages_->addTab(testsPage_, QStringLiteral("Тесты"));
    pages_->addTab(questionsPage_, QStringLiteral("Где ошибаются"));
    pages_->addTab(skipped_, QStringLiteral("Не результаты"));

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->addLayout(top);
    layout->addWidget(unlisted_);
    layout->addWidget(pages_, 1);
    setCentralWidget(central);
    resize(1200, 800);

    connect(filters_, &FilterRow::changed, this, [this] { applyFilter(); });

    refreshDue_.setSingleShot(true);
    refreshDue_.setInterval(refreshAfterMilliseconds);
    connect(&refreshDue_, &QTimer::timeout, this, &TeacherWindow::refresh);
    reader_ = new FolderReader(folder, this);
    connect(reader_, &FolderReader::news, this, &TeacherWindow::takeNews);
    connect(reader_, &FolderReader::unlisted, this, &TeacherWindow::showUnlisted);
    connect(reader_, &FolderReader::listed, this, &TeacherWindow::showListed);
    connect(reader_, &FolderReader::firstLookDone, this, [this] {
        opened_ = true;
        refreshDue_.stop();
        refresh();
        // Only a folder that could be read is offered again.
        if (!unlisted_->isVisibleTo(this))
            rememberFolder(folder_);
    });
    refreshStatus();
}

TeacherWindow::~TeacherWindow() = default;

void TeacherWindow::takeNews(const FolderNews &news)
{
    skipped_->add(news.skipped);
    if (opened_)
        cameSinceOpened_ += int(news.results.size());
    for (const TestResult &result : news.results)
        if (!result.schoolClass.isEmpty())
            classes_.try_emplace(classKey(result.schoolClass), result.schoolClass);
    tests_->add(news.results);
    // A big folder arrives in many batches: filtered and counted once they have come.
    if (!refreshDue_.isActive())
        refreshDue_.start();
}

void TeacherWindow::refresh()
{
    refreshClasses();
    applyFilter();
}

void TeacherWindow::showUnlisted(const QString &why)
{
    unlisted_->setText(why);
    unlisted_->show();
    pages_->hide();
    statusBar()->clearMessage();
}

void TeacherWindow::showListed()
{
    unlisted_->hide();
    pages_->show();
    refreshStatus();
}

void TeacherWindow::applyFilter()
{
    shown_->setFilter(filters_->filter());
    questionsPage_->showTests(shown_->shownTests());
    testsPage_->showChosenTest();
    refreshStatus();
}

void TeacherWindow::refreshClasses()
{
    QStringList classes;
    for (const auto &[key, spelling] : classes_)
        classes << spelling;
    std::sort(classes.begin(), classes.end(), sortsBefore);
    filters_->offerClasses(classes);
}

void TeacherWindow::refreshStatus()
{
    if (unlisted_->isVisibleTo(this))
        return;
    QString status = QStringLiteral("Показано тестов: %1 из %2").arg(shown_->rowCount()).arg(tests_->rowCount());
    status += opened_ ? QStringLiteral("; с открытия окна пришло: %1").arg(cameSinceOpened_) : QStringLiteral("; папка читается…");
    if (skipped_->rowCount() > 0)
        status += QStringLiteral("; файлов, которые не результат: %1").arg(skipped_->rowCount());
    status += QStringLiteral("; отбор: %1").arg(filters_->filter().inWords());
    statusBar()->showMessage(status);
}

bool TeacherWindow::saveCsv(const QString &path) const
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(classCsv(shown_->shownTests())) >= 0 && file.commit();
}

bool TeacherWindow::savePdf(const QString &path) const
{
    return saveClassReport(path, {folder_, filters_->filter().inWords()}, shown_->shownTests());
}

} // namespace physics
