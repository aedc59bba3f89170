// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSplitter>

class QPlainTextEdit;
class QTableView;

namespace physics {

class ShownTests;

// The tab of the tests: a row per test the filters show, sorted by any column, and the chosen
// test below it, question by question.
class TestsPage : public QSplitter {
    Q_OBJECT
public:
    explicit TestsPage(ShownTests *shown, QWidget *parent = nullptr);

    // Shows the chosen row's test again, after the filters changed which rows there are.
    void showChosenTest();

private:
    ShownTests *shown_;
    QTableView *table_;
    QPlainTextEdit *details_;
};

} // namespace physics
