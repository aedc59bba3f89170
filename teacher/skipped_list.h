// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/journal_reading.h"

#include <QTableWidget>

namespace physics {

// The tab "Не результаты": each file of the folder that holds no result, or is a copy, and why.
class SkippedList : public QTableWidget {
    Q_OBJECT
public:
    explicit SkippedList(QWidget *parent = nullptr);

    void add(const std::vector<SkippedFile> &files);
};

} // namespace physics
