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
#include "teacher/kept_lessons.h"
#include "teacher/lesson_classes_dialog.h"
#include "teacher/lesson_pupils.h"
#include "teacher/lesson_run.h"
#include "teacher/lesson_tab.h"
#include "lesson/identifiers.h"
#include "teacher/questions_page.h"
#include "teacher/save_buttons.h"
#include "teacher/skipped_list.h"
#include "teacher/tests_page.h"

#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace physics {

// Joins the folder, the filters, the pages and the lesson in one window. Readers deliver results
// in batches to takeNews(), which fills tests_; shown_ filters them, and the pages, the status
// line and both exports draw on shown_. The lesson button starts or ends a LessonRun, whose
// `opened` brings up a tab and whose `failed` drops the run. An ended run and its tab stay, so
// that late results can still come in, until the next lesson takes their place.
TeacherWindow::TeacherWindow(const QString &folder, const LessonSettings &lesson, QWidget *parent)
    : QMainWindow(parent), folder_(folder), tests_(new ClassModel(this)), shown_(new ShownTests(tests_, this)),
      filters_(new FilterRow), unlisted_(new QLabel), pages_(new QTabWidget), testsPage_(new TestsPage(shown_)),
      questionsPage_(new QuestionsPage), skipped_(new SkippedList), lessonSettings_(lesson),
      lessonButton_(new QPushButton(QStringLiteral("Начать урок")))
{
    setWindowTitle(QStringLiteral("%1 — %2").arg(QString::fromUtf8(teacherEntryTitle), QDir::toNativeSeparators(folder)));

    auto *top = new QHBoxLayout;
    top->addWidget(filters_);
    top->addStretch();
    lessonButton_->setObjectName(QStringLiteral("lessonButton"));
    lessonButton_->setVisible(lesson.enabled && lesson.host);
    connect(lessonButton_, &QPushButton::clicked, this, &TeacherWindow::startOrEndLesson);
    top->addWidget(lessonButton_);
    // Both functions read shown_ when called, so a file holds what the filter lets through at that
    // moment.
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

    // Started by takeNews() only when idle, not restarted by each batch, so a long stream of
    // batches still brings a refresh now and then.
    refreshDue_.setSingleShot(true);
    refreshDue_.setInterval(refreshAfterMilliseconds);
    connect(&refreshDue_, &QTimer::timeout, this, &TeacherWindow::refresh);
    // Made after the widgets, because its signals write to them.
    reader_ = new FolderReader(folder, this);
    connect(reader_, &FolderReader::news, this, &TeacherWindow::takeNews);
    connect(reader_, &FolderReader::unlisted, this, &TeacherWindow::showUnlisted);
    connect(reader_, &FolderReader::listed, this, &TeacherWindow::showListed);
    connect(reader_, &FolderReader::firstLookDone, this, [this] {
        // From here on results count as having come since the window opened; those of the first
        // look do not. The pending refresh is dropped because a full one follows at once.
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

void TeacherWindow::startOrEndLesson()
{
    // An ended run is still there but counts as none, so the next press starts a new lesson.
    if (!run_ || run_->isEnded())
        return startLesson();
    run_->end();
    lessonTab_->showEnded();
    lessonButton_->setText(QStringLiteral("Начать урок"));
}

void TeacherWindow::startLesson()
{
    // The ways out from here to the choice of a lesson leave the old run alone, so a teacher who
    // cancels still receives its late results.
    const std::optional<QString> resultsFolder = lessonResultsFolder(folder_);
    if (!resultsFolder) {
        QMessageBox::warning(this, QStringLiteral("Начать урок"),
                             QStringLiteral("Урок не открыт: результаты некуда записать — ни в папку класса, ни в папку "
                                            "учителя на этом компьютере."));
        return;
    }
    const std::optional<KeptLesson> lesson = chooseLesson(*resultsFolder);
    if (!lesson)
        return;
    // The ended lesson's host gives way; its tests still come home to the new one.
    if (run_) {
        // removeTab() does not delete the page, so that is done by hand, and before the run, to
        // which the tab holds a bare pointer. Both go at once and not by deleteLater(), so that
        // the old host is gone before the new one asks for the port.
        pages_->removeTab(pages_->indexOf(lessonTab_));
        delete lessonTab_;
        delete run_;
        lessonTab_ = nullptr;
    }
    // The lessons are read again here, so that one recorded since the window opened is among those
    // the new host answers for.
    run_ = new LessonRun(lessonSettings_, *lesson, readKeptLessons(teacherSettingsFolder()), this);
    connect(run_, &LessonRun::opened, this, &TeacherWindow::lessonOpened);
    connect(run_, &LessonRun::failed, this, &TeacherWindow::lessonFailed);
    // Disabled until `opened` or `failed` comes: a press in between would end a run that is still
    // looking for its code.
    lessonButton_->setEnabled(false);
    lessonButton_->setText(QStringLiteral("Урок открывается…"));
    run_->start();
}

// The last lesson of this machine is offered to go on with; else a new one, for the classes the
// teacher names.
std::optional<KeptLesson> TeacherWindow::chooseLesson(const QString &resultsFolder)
{
    const std::vector<KeptLesson> kept = readKeptLessons(teacherSettingsFolder());
    if (!kept.empty()) {
        // The first of the kept lessons is taken for the latest, so readKeptLessons() has to put
        // it in front.
        const KeptLesson &last = kept.front();
        QMessageBox question(QMessageBox::Question, QStringLiteral("Начать урок"),
                             QStringLiteral("Продолжить урок для %1, открытый %2 (код %3)?")
                                 .arg(last.classes.join(QStringLiteral(", ")),
                                      last.opened.toLocalTime().toString(QStringLiteral("dd.MM.yyyy в HH:mm")), last.code),
                             QMessageBox::NoButton, this);
        question.setObjectName(QStringLiteral("goOnQuestion"));
        QPushButton *goOn = question.addButton(QStringLiteral("Продолжить"), QMessageBox::AcceptRole);
        goOn->setObjectName(QStringLiteral("goOn"));
        question.addButton(QStringLiteral("Новый урок"), QMessageBox::RejectRole)->setObjectName(QStringLiteral("newLesson"));
        question.setDefaultButton(goOn);
        question.exec();
        // Only this button goes on with the kept lesson, under its own id and folder and not
        // `resultsFolder`. Another answer, Escape included, leads to the choice of classes, which
        // can itself be cancelled.
        if (question.clickedButton() == goOn)
            return last;
    }
    QStringList classes;
    for (const auto &[key, spelling] : classes_)
        classes << spelling;
    std::sort(classes.begin(), classes.end(), sortsBefore);
    LessonClassesDialog dialog(classes, this);
    // Accepting with no class named counts as cancelling.
    if (dialog.exec() != QDialog::Accepted || dialog.classes().isEmpty())
        return std::nullopt;
    // The time is kept in UTC and turned to local time when the question above shows it.
    return KeptLesson{newIdentifier(), newLessonCode(), resultsFolder, dialog.classes(), QDateTime::currentDateTimeUtc()};
}

// Comes once the code is settled, so the lesson recorded and shown carries the final code and not
// the first choice.
void TeacherWindow::lessonOpened()
{
    const KeptLesson &lesson = run_->lesson();
    // The lesson goes on even if it could not be recorded; what is lost is going on with it later.
    if (!keepLesson(teacherSettingsFolder(), lesson))
        statusBar()->showMessage(QStringLiteral("Урок открыт, но не записан в настройки учителя: продолжить его потом не получится."));
    lessonTab_ = new LessonTab(run_, folder_, pages_);
    pages_->setCurrentIndex(pages_->addTab(lessonTab_, QStringLiteral("Урок")));
    // The pages may be hidden because the class folder could not be read; the lesson has to be
    // seen all the same.
    pages_->show();
    // Results saved outside the window's folder would not come through reader_, so a second reader
    // brings them to the same takeNews(). Only its news is connected: trouble with that folder
    // does not hide the pages.
    if (QDir(lesson.folder) != QDir(folder_) && !lessonReader_) {
        lessonReader_ = new FolderReader(lesson.folder, this);
        connect(lessonReader_, &FolderReader::news, this, &TeacherWindow::takeNews);
    }
    lessonButton_->setText(QStringLiteral("Закончить урок"));
    lessonButton_->setEnabled(true);
}

void TeacherWindow::lessonFailed(const QString &why)
{
    // Deleted later because this slot is running inside a signal of that very run. There is no tab
    // to remove, since `failed` comes only before `opened`. The message is left to the end: its
    // box runs an event loop, and by then the button and run_ must be settled.
    run_->deleteLater();
    run_ = nullptr;
    lessonButton_->setText(QStringLiteral("Начать урок"));
    lessonButton_->setEnabled(true);
    QMessageBox::warning(this, QStringLiteral("Начать урок"), why);
}

void TeacherWindow::closeEvent(QCloseEvent *event)
{
    const QStringList outstanding = run_ ? run_->pupils()->outstanding() : QStringList();
    // A lesson with no test under way closes without a question, as does a window that has no
    // lesson.
    if (outstanding.isEmpty())
        return event->accept();
    QMessageBox question(QMessageBox::Warning, QStringLiteral("Закрыть окно"),
                         QStringLiteral("Ещё не сданы тесты: %1 (%2). Пока окно закрыто, их результаты не придут; они придут, "
                                        "когда урок будет открыт снова. Закрыть окно?")
                             .arg(outstanding.size())
                             .arg(outstanding.join(QStringLiteral("; "))),
                         QMessageBox::NoButton, this);
    question.setObjectName(QStringLiteral("closeQuestion"));
    QPushButton *close = question.addButton(QStringLiteral("Закрыть"), QMessageBox::DestructiveRole);
    close->setObjectName(QStringLiteral("closeAnyway"));
    question.addButton(QStringLiteral("Не закрывать"), QMessageBox::RejectRole)->setObjectName(QStringLiteral("keepOpen"));
    question.exec();
    // Only the explicit button closes the window; dismissing the question with Escape keeps it
    // open.
    if (question.clickedButton() == close)
        event->accept();
    else
        event->ignore();
}

void TeacherWindow::takeNews(const FolderNews &news)
{
    skipped_->add(news.skipped);
    if (opened_)
        cameSinceOpened_ += int(news.results.size());
    // A result without a class adds nothing to the filter. try_emplace() keeps the first spelling
    // met for a key, so a later spelling of the same class neither adds an entry nor renames it.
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
    // The classes come first, so that the filter is applied with the newest ones already on offer.
    refreshClasses();
    applyFilter();
}

void TeacherWindow::showUnlisted(const QString &why)
{
    unlisted_->setText(why);
    unlisted_->show();
    // A lesson runs on where its results go: its tab stays.
    pages_->setVisible(lessonTab_ != nullptr);
    // Counts of tests would mislead beside a folder that cannot be read; refreshStatus() keeps
    // silent for as long as the label is up.
    statusBar()->clearMessage();
}

void TeacherWindow::showListed()
{
    // Hidden before refreshStatus(), which writes nothing while this label is up.
    unlisted_->hide();
    pages_->show();
    refreshStatus();
}

void TeacherWindow::applyFilter()
{
    // The filter goes first, since both pages below read what shown_ lets through.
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
    // isVisibleTo() asks about the label's own state and holds even before the window is on
    // screen, when isVisible() would be false.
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
    // The first step that fails gives false, which SaveButtons reports. QSaveFile puts the new
    // file in place only on commit(), so a failed write leaves an earlier file as it was.
    return file.open(QIODevice::WriteOnly) && file.write(classCsv(shown_->shownTests())) >= 0 && file.commit();
}

bool TeacherWindow::savePdf(const QString &path) const
{
    // The filter goes along in words, so the report can tell which selection its tests come from.
    return saveClassReport(path, {folder_, filters_->filter().inWords()}, shown_->shownTests());
}

} // namespace physics
