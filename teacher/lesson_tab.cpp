// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/lesson_tab.h"

#include "teacher/lesson_board.h"
#include "teacher/lesson_pupils.h"
#include "teacher/lesson_run.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace physics {
namespace {

// Builds the tab of one lesson and keeps it in step with a LessonRun it does not own. The heading,
// the machine and the folder are written once, while the counts and the two warnings follow
// signals of the run and of its pupils. The board is made when first asked for and from then on
// gets each warning together with the tab. The run has to outlive the tab, which reads it through
// a bare pointer.
QLabel *lineLabel(const QString &objectName)
{
    auto *label = new QLabel;
    label->setObjectName(objectName);
    // Names of classes and of other machines end up in these lines, so they are shown as they
    // stand and never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void showLine(QLabel *label, const QString &line)
{
    label->setText(line);
    // An empty line hides the label, which is how a warning is taken back.
    label->setVisible(!line.isEmpty());
}

} // namespace

// Needs a run whose code is settled and whose host is open: the code and the port are read here
// once and not followed afterwards.
LessonTab::LessonTab(LessonRun *run, const QString &shownFolder, QWidget *parent)
    : QWidget(parent), run_(run), counts_(lineLabel(QStringLiteral("lessonCounts"))),
      codeAlsoAnswers_(lineLabel(QStringLiteral("codeAlsoAnswers"))), nobodyHeard_(lineLabel(QStringLiteral("nobodyHeard"))),
      outstanding_(lineLabel(QStringLiteral("outstandingTests")))
{
    setObjectName(QStringLiteral("lessonTab"));
    const KeptLesson &lesson = run->lesson();
    QLabel *heading = lineLabel(QStringLiteral("lessonHeading"));
    heading->setText(QStringLiteral("Урок для %1 · код %2 · %3")
                         .arg(lesson.classes.join(QStringLiteral(", ")), lesson.code, pupilsLine(lesson.code)));
    QFont larger = heading->font();
    // A heading of 10 points becomes 13; the counts get the same font.
    larger.setPointSizeF(larger.pointSizeF() * 1.3);
    larger.setBold(true);
    heading->setFont(larger);
    counts_->setFont(larger);

    QLabel *where = lineLabel(QStringLiteral("lessonWhere"));
    where->setText(whereThisMachineIs(run->port()));
    QLabel *folder = lineLabel(QStringLiteral("lessonFolder"));
    // Compared as directories, not as strings, so that another spelling of the same path does not
    // count as elsewhere. Where both are the same the text stays empty and the label is hidden
    // below.
    if (QDir(lesson.folder) != QDir(shownFolder))
        folder->setText(QStringLiteral("Эту папку нельзя изменить с этого компьютера: результаты урока сохраняются в %1 и "
                                       "показаны здесь вместе с папкой.")
                            .arg(QDir::toNativeSeparators(lesson.folder)));
    folder->setVisible(!folder->text().isEmpty());

    auto *board = new QPushButton(QStringLiteral("Показать на доске"));
    board->setObjectName(QStringLiteral("showBoard"));
    connect(board, &QPushButton::clicked, this, [this] {
        // Made once and shown again on later clicks. Warnings that came before it existed are
        // taken from the labels, because their signals have already passed.
        if (!board_) {
            board_ = new LessonBoard(run_->lesson().code, run_->port(), this);
            board_->showCodeAlsoAnswers(codeAlsoAnswers_->text());
            board_->showNobodyHeard(nobodyHeard_->text());
        }
        board_->show();
        board_->raise();
    });

    auto *table = new QTableView;
    table->setObjectName(QStringLiteral("lessonPupils"));
    table->setModel(run->pupils());
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);

    auto *top = new QHBoxLayout;
    top->addWidget(heading, 1);
    top->addWidget(board);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(where);
    layout->addWidget(folder);
    layout->addWidget(codeAlsoAnswers_);
    layout->addWidget(nobodyHeard_);
    layout->addWidget(counts_);
    layout->addWidget(outstanding_);
    layout->addWidget(table, 1);
    codeAlsoAnswers_->hide();
    nobodyHeard_->hide();
    outstanding_->hide();

    connect(run, &LessonRun::codeAlsoAnswers, this, [this](const QString &line) {
        showLine(codeAlsoAnswers_, line);
        if (board_)
            board_->showCodeAlsoAnswers(line);
    });
    connect(run, &LessonRun::nobodyHeard, this, [this](const QString &line) {
        showLine(nobodyHeard_, line);
        if (board_)
            board_->showNobodyHeard(line);
    });
    connect(run->pupils(), &LessonPupils::countsChanged, this, &LessonTab::refresh);
    refresh();
}

// To be called after LessonRun::end(): refresh() writes the outstanding tests only for a run that
// has ended.
void LessonTab::showEnded()
{
    refresh();
}

void LessonTab::refresh()
{
    counts_->setText(run_->pupils()->counts());
    // Tests under way are nothing to report during the lesson. After its end each change of the
    // counts comes through here and writes the list anew, until none is left and the closing line
    // takes its place.
    if (!run_->isEnded())
        return;
    const QStringList outstanding = run_->pupils()->outstanding();
    showLine(outstanding_, outstanding.isEmpty()
                               ? QStringLiteral("Урок закончен: все начатые тесты сданы.")
                               : QStringLiteral("Урок закончен: новые тесты не начинаются. Ещё не сданы (окно примет их, пока "
                                                "открыто):\n%1")
                                     .arg(outstanding.join(u'\n')));
}

} // namespace physics
