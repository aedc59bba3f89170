// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/tests_page.h"

#include "teacher/class_model.h"
#include "teacher/test_details.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableView>

namespace physics {
namespace {

constexpr int widestColumn = 320;

} // namespace

TestsPage::TestsPage(ShownTests *shown, QWidget *parent)
    : QSplitter(Qt::Vertical, parent), shown_(shown), table_(new QTableView(this)), details_(new QPlainTextEdit(this))
{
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
    addWidget(table_);
    addWidget(details_);
    setStretchFactor(0, 3);
    setStretchFactor(1, 2);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TestsPage::showChosenTest);
}

void TestsPage::showChosenTest()
{
    const QModelIndex chosen = table_->selectionModel()->currentIndex();
    if (!chosen.isValid()) {
        details_->clear();
        return;
    }
    details_->setPlainText(testDetails(shown_->test(chosen)));
}

} // namespace physics
