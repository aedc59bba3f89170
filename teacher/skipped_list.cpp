// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/skipped_list.h"

#include <QHeaderView>

namespace physics {

SkippedList::SkippedList(QWidget *parent) : QTableWidget(0, 2, parent)
{
    setObjectName(QStringLiteral("skipped"));
    setHorizontalHeaderLabels({QStringLiteral("файл"), QStringLiteral("почему не результат")});
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setStretchLastSection(true);
    setAccessibleName(QStringLiteral("Файлы, которые не результат"));
}

void SkippedList::add(const std::vector<SkippedFile> &files)
{
    for (const SkippedFile &file : files) {
        const int row = rowCount();
        insertRow(row);
        // Items show their text as it is: a file's name is never markup.
        setItem(row, 0, new QTableWidgetItem(file.name));
        setItem(row, 1, new QTableWidgetItem(file.why));
    }
}

} // namespace physics
