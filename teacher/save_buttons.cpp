// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/save_buttons.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>

namespace physics {

// Offers two buttons that ask for a path and pass it to a function given by the owner, so nothing
// here depends on what is written. Each function lives in its button's click handler, and both go
// through askAndSave(), which speaks up only when the function returns false.
SaveButtons::SaveButtons(const QString &folder, Save csv, Save pdf, QWidget *parent) : QWidget(parent), folder_(folder)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto *csvButton = new QPushButton(QStringLiteral("Сохранить CSV…"), this);
    auto *pdfButton = new QPushButton(QStringLiteral("Сохранить PDF…"), this);
    row->addWidget(csvButton);
    row->addWidget(pdfButton);
    connect(csvButton, &QPushButton::clicked, this, [this, csv = std::move(csv)] {
        askAndSave(QStringLiteral("Сохранить CSV"), QStringLiteral(".csv"), QStringLiteral("Таблица CSV (*.csv)"), csv);
    });
    connect(pdfButton, &QPushButton::clicked, this, [this, pdf = std::move(pdf)] {
        askAndSave(QStringLiteral("Сохранить PDF"), QStringLiteral(".pdf"), QStringLiteral("Документ PDF (*.pdf)"), pdf);
    });
}

void SaveButtons::askAndSave(const QString &title, const QString &suffix, const QString &kind, const Save &save)
{
    // A class folder named "9A" is offered as "9A.csv" in the home folder.
    const QString path = QFileDialog::getSaveFileName(this, title, QDir::home().filePath(QDir(folder_).dirName() + suffix), kind);
    // An empty path means the dialog was cancelled, which is no failure: nothing is saved or
    // reported.
    if (path.isEmpty() || save(path))
        return;
    QMessageBox box(QMessageBox::Warning, window()->windowTitle(),
                    QStringLiteral("Не удалось записать файл %1.").arg(QDir::toNativeSeparators(path)), QMessageBox::Ok, window());
    // The message holds a path, which must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace physics
