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
#include "teacher/folder_reader.h"
#include "teacher/level_charts.h"
#include "teacher/level_page.h"
#include "teacher/test_details.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <tuple>

namespace physics {
namespace {

constexpr int widestColumn = 320;

// The choices of the day filter, in the order the list shows them.
enum class Days { All, Today, Between };

QLabel *captionFor(QWidget *field, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setBuddy(field);
    return label;
}

void warnNotWritten(QWidget *parent, const QString &path)
{
    QMessageBox box(QMessageBox::Warning, parent->windowTitle(),
                    QStringLiteral("Не удалось записать файл %1.").arg(QDir::toNativeSeparators(path)), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

TeacherWindow::TeacherWindow(const QString &folder, QWidget *parent)
    : QMainWindow(parent), folder_(folder), tests_(new ClassModel(this)), shown_(new ShownTests(tests_, this)),
      classFilter_(new QComboBox), levelFilter_(new QComboBox), dayFilter_(new QComboBox), since_(new QDateEdit),
      until_(new QDateEdit),
      lastOfEachPupil_(new QCheckBox(QStringLiteral("&только последний тест каждого ученика"))), unlisted_(new QLabel),
      pages_(new QTabWidget), table_(new QTableView), details_(new QPlainTextEdit), skipped_(new QTableWidget(0, 2))
{
    setWindowTitle(QStringLiteral("%1 — %2").arg(QString::fromUtf8(teacherEntryTitle), QDir::toNativeSeparators(folder)));

    classFilter_->setObjectName(QStringLiteral("classFilter"));
    classFilter_->addItem(QStringLiteral("все классы"));
    levelFilter_->setObjectName(QStringLiteral("levelFilter"));
    levelFilter_->addItem(QStringLiteral("все уровни"));
    for (Level level : allLevels)
        levelFilter_->addItem(levelName(level), int(level));
    dayFilter_->setObjectName(QStringLiteral("dayFilter"));
    dayFilter_->addItems({QStringLiteral("за всё время"), QStringLiteral("только сегодня"), QStringLiteral("за даты")});
    for (const auto &[edit, name, words] : {std::tuple{since_, "since", "с какой даты"}, std::tuple{until_, "until", "по какую дату"}}) {
        edit->setObjectName(QLatin1String(name));
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        edit->setDate(QDate::currentDate());
        edit->setEnabled(false);
        edit->setAccessibleName(QString::fromUtf8(words));
    }
    lastOfEachPupil_->setObjectName(QStringLiteral("lastOfEachPupil"));
    auto *saveCsvButton = new QPushButton(QStringLiteral("Сохранить CSV…"));
    auto *savePdfButton = new QPushButton(QStringLiteral("Сохранить PDF…"));

    auto *filters = new QHBoxLayout;
    filters->addWidget(captionFor(classFilter_, QStringLiteral("&Класс:"), this));
    filters->addWidget(classFilter_);
    filters->addWidget(captionFor(levelFilter_, QStringLiteral("&Уровень:"), this));
    filters->addWidget(levelFilter_);
    filters->addWidget(captionFor(dayFilter_, QStringLiteral("&Когда:"), this));
    filters->addWidget(dayFilter_);
    filters->addWidget(captionFor(since_, QStringLiteral("&с"), this));
    filters->addWidget(since_);
    filters->addWidget(captionFor(until_, QStringLiteral("&по"), this));
    filters->addWidget(until_);
    filters->addWidget(lastOfEachPupil_);
    filters->addStretch();
    filters->addWidget(saveCsvButton);
    filters->addWidget(savePdfButton);

    unlisted_->setObjectName(QStringLiteral("unlisted"));
    unlisted_->setTextFormat(Qt::PlainText);
    unlisted_->setWordWrap(true);
    unlisted_->hide();

    table_->setObjectName(QStringLiteral("tests"));
    table_->setModel(shown_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(shown_->startColumn(), Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    // The rows' numbers would be those of the files' reading order, not of the rows shown.
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A login or a machine's name of any length keeps the marks in sight; the cell shows the rest
    // elided, and the chosen test in full.
    table_->horizontalHeader()->setMaximumSectionSize(widestColumn);
    table_->setAccessibleName(QStringLiteral("Тесты класса"));
    details_->setObjectName(QStringLiteral("details"));
    details_->setReadOnly(true);
    details_->setAccessibleName(QStringLiteral("Выбранный тест"));
    details_->setPlaceholderText(QStringLiteral("Выберите строку, чтобы увидеть вопросы теста и ответы."));
    auto *testsPage = new QSplitter(Qt::Vertical);
    testsPage->addWidget(table_);
    testsPage->addWidget(details_);
    testsPage->setStretchFactor(0, 3);
    testsPage->setStretchFactor(1, 2);

    auto *levels = new QTabWidget;
    for (std::size_t at = 0; at < allLevels.size(); ++at) {
        levelPages_[at] = new LevelPage(allLevels[at]);
        levelPages_[at]->setObjectName(QStringLiteral("level%1").arg(at));
        levels->addTab(levelPages_[at], levelName(allLevels[at]));
    }

    skipped_->setObjectName(QStringLiteral("skipped"));
    skipped_->setHorizontalHeaderLabels({QStringLiteral("файл"), QStringLiteral("почему не результат")});
    skipped_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    skipped_->horizontalHeader()->setStretchLastSection(true);
    skipped_->setAccessibleName(QStringLiteral("Файлы, которые не результат"));

    pages_->addTab(testsPage, QStringLiteral("Тесты"));
    pages_->addTab(levels, QStringLiteral("Где ошибаются"));
    pages_->addTab(skipped_, QStringLiteral("Не результаты"));

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->addLayout(filters);
    layout->addWidget(unlisted_);
    layout->addWidget(pages_, 1);
    setCentralWidget(central);
    resize(1200, 800);

    connect(classFilter_, &QComboBox::currentIndexChanged, this, &TeacherWindow::applyFilter);
    connect(levelFilter_, &QComboBox::currentIndexChanged, this, &TeacherWindow::applyFilter);
    connect(dayFilter_, &QComboBox::currentIndexChanged, this, [this](int day) {
        since_->setEnabled(Days(day) == Days::Between);
        until_->setEnabled(Days(day) == Days::Between);
        applyFilter();
    });
    connect(since_, &QDateEdit::dateChanged, this, &TeacherWindow::applyFilter);
    connect(until_, &QDateEdit::dateChanged, this, &TeacherWindow::applyFilter);
    connect(lastOfEachPupil_, &QCheckBox::toggled, this, &TeacherWindow::applyFilter);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TeacherWindow::showChosenTest);
    connect(saveCsvButton, &QPushButton::clicked, this, &TeacherWindow::askAndSaveCsv);
    connect(savePdfButton, &QPushButton::clicked, this, &TeacherWindow::askAndSavePdf);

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
    for (const SkippedFile &file : news.skipped) {
        const int row = skipped_->rowCount();
        skipped_->insertRow(row);
        // Items show their text as it is: a file's name is never markup.
        skipped_->setItem(row, 0, new QTableWidgetItem(file.name));
        skipped_->setItem(row, 1, new QTableWidgetItem(file.why));
    }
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

ClassFilter TeacherWindow::currentFilter() const
{
    ClassFilter filter;
    if (classFilter_->currentIndex() > 0)
        filter.schoolClass = classFilter_->currentText();
    if (levelFilter_->currentIndex() > 0)
        filter.level = Level(levelFilter_->currentData().toInt());
    switch (Days(dayFilter_->currentIndex())) {
    case Days::All: break;
    case Days::Today: filter.since = filter.until = QDate::currentDate(); break;
    case Days::Between:
        filter.since = since_->date();
        filter.until = until_->date();
        break;
    }
    filter.lastOfEachPupil = lastOfEachPupil_->isChecked();
    return filter;
}

void TeacherWindow::applyFilter()
{
    shown_->setFilter(currentFilter());
    const std::vector<TestResult> shown = shown_->shownTests();
    for (LevelPage *page : levelPages_)
        page->showTests(shown);
    showChosenTest();
    refreshStatus();
}

void TeacherWindow::showChosenTest()
{
    const QModelIndex chosen = table_->selectionModel()->currentIndex();
    if (!chosen.isValid()) {
        details_->clear();
        return;
    }
    details_->setPlainText(testDetails(shown_->test(chosen)));
}

void TeacherWindow::refreshClasses()
{
    QStringList classes;
    for (const auto &[key, spelling] : classes_)
        classes << spelling;
    std::sort(classes.begin(), classes.end(), sortsBefore);
    QStringList listed;
    for (int at = 1; at < classFilter_->count(); ++at)
        listed << classFilter_->itemText(at);
    if (listed == classes)
        return;
    const QString chosen = classFilter_->currentIndex() > 0 ? classFilter_->currentText() : QString();
    const QSignalBlocker quiet(classFilter_);
    classFilter_->clear();
    classFilter_->addItem(QStringLiteral("все классы"));
    classFilter_->addItems(classes);
    classFilter_->setCurrentIndex(std::max(0, int(classes.indexOf(chosen)) + (chosen.isEmpty() ? 0 : 1)));
}

void TeacherWindow::refreshStatus()
{
    if (unlisted_->isVisibleTo(this))
        return;
    QString status = QStringLiteral("Показано тестов: %1 из %2").arg(shown_->rowCount()).arg(tests_->rowCount());
    status += opened_ ? QStringLiteral("; с открытия окна пришло: %1").arg(cameSinceOpened_) : QStringLiteral("; папка читается…");
    if (skipped_->rowCount() > 0)
        status += QStringLiteral("; файлов, которые не результат: %1").arg(skipped_->rowCount());
    statusBar()->showMessage(status);
}

bool TeacherWindow::saveCsv(const QString &path) const
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(classCsv(shown_->shownTests())) >= 0 && file.commit();
}

bool TeacherWindow::savePdf(const QString &path) const
{
    return saveClassReport(path, {folder_, currentFilter().inWords()}, shown_->shownTests());
}

void TeacherWindow::askAndSaveCsv()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить CSV"),
                                                      QDir::home().filePath(QDir(folder_).dirName() + QLatin1String(".csv")),
                                                      QStringLiteral("Таблица CSV (*.csv)"));
    if (!path.isEmpty() && !saveCsv(path))
        warnNotWritten(this, path);
}

void TeacherWindow::askAndSavePdf()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить PDF"),
                                                      QDir::home().filePath(QDir(folder_).dirName() + QLatin1String(".pdf")),
                                                      QStringLiteral("Документ PDF (*.pdf)"));
    if (!path.isEmpty() && !savePdf(path))
        warnNotWritten(this, path);
}

} // namespace physics
