// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/class_model.h"

#include "journal/class_rows.h"
#include "ui/window/looks.h"

#include <QCollator>

namespace physics {
namespace {

// The whole number a text begins with ("10" of "10 Б"), or nothing.
std::optional<int> leadingNumber(const QString &text)
{
    // In "10 Б" the count stops at 2 and "10" is converted. A text with no leading digit leaves an
    // empty string, and a number too large for an int fails too, so both give nothing.
    qsizetype digits = 0;
    while (digits < text.size() && text[digits].isDigit())
        ++digits;
    bool whole = false;
    const int number = text.left(digits).toInt(&whole);
    return whole ? std::optional(number) : std::nullopt;
}

} // namespace

bool sortsBefore(const QString &left, const QString &right)
{
    const auto leftNumber = leadingNumber(left);
    const auto rightNumber = leadingNumber(right);
    // Equal numbers, or a number on one side only, fall through to the alphabet: "8А" and "8Б" are
    // told apart there, while 9 and 10 are settled here.
    if (leftNumber && rightNumber && *leftNumber != *rightNumber)
        return *leftNumber < *rightNumber;
    // Built once, at the first comparison, and shared by all later ones, since sorting calls this
    // many times.
    static const QCollator collator = [] {
        QCollator caseless;
        caseless.setCaseSensitivity(Qt::CaseInsensitive);
        return caseless;
    }();
    return collator.compare(left, right) < 0;
}

ClassModel::ClassModel(QObject *parent) : QAbstractTableModel(parent), header_(classHeader()) {}

void ClassModel::add(std::vector<TestResult> results)
{
    if (results.empty())
        return;
    // The view is told the range before the vectors grow, and its last row is inclusive: 2 tests
    // added to 3 are rows 3 to 4. An empty batch would end before it began, hence the return
    // above.
    beginInsertRows({}, int(results_.size()), int(results_.size() + results.size()) - 1);
    for (TestResult &result : results) {
        // The cells are made first, for the next line moves the result away. Both vectors grow
        // together, so one row number serves for either.
        rows_.push_back(classRow(result));
        results_.push_back(std::move(result));
    }
    endInsertRows();
}

int ClassModel::rowCount(const QModelIndex &parent) const
{
    // A table has no rows under a cell, so a valid parent has none. The same holds for the
    // columns.
    return parent.isValid() ? 0 : int(rows_.size());
}

int ClassModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(header_.size());
}

QVariant ClassModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // A row with fewer cells than the header gives an empty text here.
    const QString text = rows_[std::size_t(index.row())].value(index.column());
    // A verdict in the colour of the pupil's marker, so that a column of red stands out at a glance.
    if (role == Qt::ForegroundRole && index.column() >= firstVerdictColumn())
        return text == verdictMark(true) ? toQColor(CorrectColor) : toQColor(WrongColor);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    return text;
}

QVariant ClassModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return header_.value(section);
}

ShownTests::ShownTests(ClassModel *tests, QObject *parent)
    : QSortFilterProxyModel(parent), tests_(tests),
      // The start is the one column whose text does not sort as its meaning does.
      startColumn_(int(classHeader().indexOf(QStringLiteral("начало"))))
{
    setSourceModel(tests);
    // Until this runs, `accepted_` is empty and `filterAcceptsRow` turns down every row.
    refilter();
}

void ShownTests::setFilter(const ClassFilter &filter)
{
    filter_ = filter;
    refilter();
}

void ShownTests::refilter()
{
    // The flags follow the source rows, not the shown ones. They must be complete before
    // `invalidateFilter`, which has the rows asked about again.
    accepted_.assign(tests_->results().size(), false);
    for (std::size_t at : filteredTests(tests_->results(), filter_))
        accepted_[at] = true;
    invalidateFilter();
}

std::vector<TestResult> ShownTests::shownTests() const
{
    std::vector<TestResult> shown;
    for (int row = 0; row < rowCount(); ++row)
        shown.push_back(test(index(row, 0)));
    return shown;
}

const TestResult &ShownTests::test(const QModelIndex &shownRow) const
{
    // The reference points into the model's vector, so it must not be kept across a call to `add`,
    // which may move the results elsewhere.
    return tests_->results()[std::size_t(mapToSource(shownRow).row())];
}

bool ShownTests::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    // Rows just added are asked about before `refilter` has made flags for them. The size check
    // hides them until then.
    return std::size_t(sourceRow) < accepted_.size() && accepted_[std::size_t(sourceRow)];
}

bool ShownTests::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // The indexes compared belong to the source model, so their rows lead straight to the results
    // without mapping.
    if (left.column() == startColumn_)
        return tests_->results()[std::size_t(left.row())].started < tests_->results()[std::size_t(right.row())].started;
    return sortsBefore(left.data().toString(), right.data().toString());
}

} // namespace physics
