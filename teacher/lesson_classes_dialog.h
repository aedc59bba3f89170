// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace physics {

// Which class or classes a lesson is for: those the folder shows, to tick, and a field for one
// it does not show yet. At least one, or the lesson does not open.
class LessonClassesDialog : public QDialog {
    Q_OBJECT
public:
    LessonClassesDialog(const QStringList &offered, QWidget *parent = nullptr);

    QStringList classes() const;

private:
    void refreshOpen();

    QListWidget *offered_;
    QLineEdit *another_;
    QPushButton *open_;
};

} // namespace physics
