// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/lesson_classes_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace physics {

// Asks which classes a lesson is for, by ticks in a list and one free text field. Both inputs lead
// to the same check, which recomputes the chosen classes and enables the accepting button only
// while there is at least one. The caller reads the same list from classes() that the button was
// judged by.
LessonClassesDialog::LessonClassesDialog(const QStringList &offered, QWidget *parent)
    : QDialog(parent), offered_(new QListWidget), another_(new QLineEdit)
{
    setObjectName(QStringLiteral("lessonClasses"));
    setWindowTitle(QStringLiteral("Начать урок"));
    offered_->setObjectName(QStringLiteral("offeredClasses"));
    for (const QString &schoolClass : offered) {
        auto *item = new QListWidgetItem(schoolClass, offered_);
        // Without the selectable and editable flags a row can only be ticked, and its text stays
        // the class name that classes() returns.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    offered_->setVisible(!offered.isEmpty());
    another_->setObjectName(QStringLiteral("anotherClass"));
    another_->setMaxLength(40);

    auto *buttons = new QDialogButtonBox;
    open_ = buttons->addButton(QStringLiteral("Открыть урок"), QDialogButtonBox::AcceptRole);
    open_->setObjectName(QStringLiteral("openLesson"));
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *question = new QLabel(QStringLiteral("Для какого класса урок? Можно выбрать несколько."));
    question->setWordWrap(true);
    auto *anotherRow = new QFormLayout;
    anotherRow->addRow(QStringLiteral("Другой класс:"), another_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(offered_);
    layout->addLayout(anotherRow);
    layout->addWidget(buttons);

    // Connected once the list is filled and open_ is set, because refreshOpen uses that button;
    // the direct call below then sets its first state.
    connect(offered_, &QListWidget::itemChanged, this, &LessonClassesDialog::refreshOpen);
    connect(another_, &QLineEdit::textChanged, this, &LessonClassesDialog::refreshOpen);
    refreshOpen();
}

QStringList LessonClassesDialog::classes() const
{
    QStringList chosen;
    for (int row = 0; row < offered_->count(); ++row)
        if (offered_->item(row)->checkState() == Qt::Checked)
            chosen << offered_->item(row)->text();
    // Outer spaces go and inner runs shrink to one, so "  7   А " becomes "7 А". A typed class
    // that is already ticked is not added twice, but the comparison is exact, so a different
    // letter case counts as another class.
    if (const QString typed = another_->text().simplified(); !typed.isEmpty() && !chosen.contains(typed))
        chosen << typed;
    return chosen;
}

void LessonClassesDialog::refreshOpen()
{
    // Spaces alone in the field simplify to nothing and leave the button disabled.
    open_->setEnabled(!classes().isEmpty());
}

} // namespace physics
