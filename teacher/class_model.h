// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/class_analysis.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <optional>
#include <vector>

namespace physics {

// The order of the texts of a column and of the list of classes: by the number a text begins
// with, whatever collation the system offers ("10 Б" after "8А", a score of 10 after 9), then
// alphabetically, case ignored.
bool sortsBefore(const QString &left, const QString &right);

// Every test read from the folder, a row each, in the columns of the class table, in the order
// they were read.
class ClassModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ClassModel(QObject *parent = nullptr);

    void add(std::vector<TestResult> results);
    const std::vector<TestResult> &results() const { return results_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const QStringList header_;
    std::vector<TestResult> results_;
    std::vector<QStringList> rows_;  // each result's cells, made once
};

// The rows a teacher's filter lets through, sorted by any column: by time for the start, the
// others by `sortsBefore`.
class ShownTests : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ShownTests(ClassModel *tests, QObject *parent = nullptr);

    void setFilter(const ClassFilter &filter);
    // Filters again: after tests were added, a pupil's newer test may hide an older one.
    void refilter();
    // The tests shown, in the order the table shows them.
    std::vector<TestResult> shownTests() const;
    const TestResult &test(const QModelIndex &shownRow) const;
    int startColumn() const { return startColumn_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    ClassModel *tests_;
    ClassFilter filter_;
    std::vector<bool> accepted_;
    int startColumn_;
};

} // namespace physics
