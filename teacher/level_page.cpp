// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/level_page.h"

#include "teacher/level_charts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace physics {
namespace {

// Shows how the tests of one level went. showTests() keeps a copy of the tests, analyses them once
// and fills the charts, the table and the lines on wrong answers from that one analysis. Choosing
// a cell leads to listChoosers(), which searches the kept copy, so that the names and the counts
// speak of the same tests. The constructor ends by showing no tests, which fills the table with
// zero counts before the first real ones come.
QLabel *plainLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

} // namespace

// The table's shape is fixed: a row per question, then a column for the share right, one per
// letter and one for no answer, 1 + 4 + 1 = 6 with four letters. The header labels below follow
// the same order and must change with it.
LevelPage::LevelPage(Level level, QWidget *parent)
    : QWidget(parent), level_(level), counted_(plainLabel(this)), shares_(new BarChart(this)),
      marks_(new BarChart(this)), answers_(new QTableWidget(questionsPerLevel, noAnswerColumn + 1, this)),
      wrongChoices_(plainLabel(this)), choosersTitle_(plainLabel(this)), choosers_(new QListWidget(this))
{
    shares_->setObjectName(QStringLiteral("shares"));
    marks_->setObjectName(QStringLiteral("marks"));
    answers_->setObjectName(QStringLiteral("answers"));
    wrongChoices_->setObjectName(QStringLiteral("wrongChoices"));
    choosers_->setObjectName(QStringLiteral("choosers"));
    QStringList header{QStringLiteral("верно")};
    for (char letter : answerLetters)
        header << QString(QChar::fromLatin1(letter));
    header << QStringLiteral("без ответа");
    answers_->setHorizontalHeaderLabels(header);
    answers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // listChoosers() speaks of the current cell alone, so only one can be selected.
    answers_->setSelectionMode(QAbstractItemView::SingleSelection);
    answers_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    answers_->setAccessibleName(QStringLiteral("Сколько выбрали каждый ответ, уровень «%1»").arg(levelName(level)));
    choosers_->setAccessibleName(QStringLiteral("Кто выбрал этот ответ"));
    choosersTitle_->setText(QStringLiteral("Выберите ответ в таблице, чтобы увидеть, кто его выбрал."));

    auto *charts = new QHBoxLayout;
    charts->addWidget(shares_, 3);
    charts->addWidget(marks_, 1);
    auto *lower = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(answers_);
    left->addWidget(wrongChoices_);
    auto *right = new QVBoxLayout;
    right->addWidget(choosersTitle_);
    right->addWidget(choosers_);
    lower->addLayout(left, 3);
    lower->addLayout(right, 1);
    auto *page = new QVBoxLayout(this);
    page->addWidget(counted_);
    page->addLayout(charts, 1);
    page->addLayout(lower, 2);

    // The signal's arguments go unused: listChoosers() asks the table for its current cell, so
    // showTests() can call it too.
    connect(answers_, &QTableWidget::currentCellChanged, this, &LevelPage::listChoosers);
    showTests({});
}

// May be called again at any time: items are replaced in place, so the teacher's current cell
// stays where it was.
void LevelPage::showTests(const std::vector<TestResult> &tests)
{
    tests_ = tests;
    const LevelAnalysis analysis = analyseLevel(level_, tests_);
    counted_->setText(analysis.testsInWords() + QStringLiteral("\nКрасным: ") + worstRuleInWords());
    shares_->setChart(shareChart(analysis));
    marks_->setChart(marksChart(analysis));
    QStringList wrongLines;
    for (int n = 1; n <= questionsPerLevel; ++n) {
        // Questions count from 1, tallies and table rows from 0.
        const QuestionTally &tally = analysis.questions[std::size_t(n - 1)];
        const char correct = question(level_, n)->correct;
        const auto cell = [&](int column, const QString &text) {
            auto *item = new QTableWidgetItem(text);
            // The table takes ownership of the item and deletes the one it replaces.
            answers_->setItem(n - 1, column, item);
            return item;
        };
        cell(0, QStringLiteral("%1 %").arg(analysis.rightPercent(n)));
        for (std::size_t letter = 0; letter < answerLetters.size(); ++letter) {
            const bool isRight = answerLetters[letter] == correct;
            // Seven pupils on the right letter read "7 ✓ верный", in bold as well.
            QTableWidgetItem *item = cell(firstAnswerColumn + int(letter),
                                          QString::number(tally.chose[letter]) + (isRight ? QStringLiteral(" ✓ верный") : QString()));
            if (isRight) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
        }
        cell(noAnswerColumn, QString::number(tally.choseNone));
        answers_->setVerticalHeaderItem(n - 1, new QTableWidgetItem(QStringLiteral("вопрос %1").arg(n)));
        const QString wrong = analysis.mostChosenWrong(n);
        if (!wrong.isEmpty())
            wrongLines << wrong;
    }
    wrongChoices_->setText(wrongLines.join(u'\n'));
    // New tests do not move the current cell and so send no signal; without this call the names
    // would still be those of the earlier tests.
    listChoosers();
}

void LevelPage::listChoosers()
{
    // Cleared before the check below, so that moving to a cell without choosers does not leave old
    // names behind.
    choosers_->clear();
    const int row = answers_->currentRow();
    const int column = answers_->currentColumn();
    // The row is -1 while no cell is current, and column 0 holds the share right, which belongs to
    // no single answer.
    if (row < 0 || column < firstAnswerColumn)
        return;
    // Column 3 gives place 2 among the letters, which is C. The last column gives no letter, which
    // stands for a question left unanswered.
    const std::optional<char> answer =
        column == noAnswerColumn ? std::nullopt : std::optional<char>(answerLetters[std::size_t(column - firstAnswerColumn)]);
    choosersTitle_->setText(answer ? QStringLiteral("Вопрос %1, ответ %2 выбрали:").arg(row + 1).arg(QChar::fromLatin1(*answer))
                                   : QStringLiteral("Вопрос %1 оставили без ответа:").arg(row + 1));
    // Each name is an item's text, never markup.
    choosers_->addItems(pupilsWhoChose(tests_, level_, row + 1, answer));
}

} // namespace physics
