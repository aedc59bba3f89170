// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace physics {

// Asked before each test while the journal is on: the pupil's class and, unless the account
// names the pupil already, their name. An entry that breaks the rules is refused here, with one
// line saying why, and the dialog stays open on the field at fault.
class PupilDialog : public QDialog {
    Q_OBJECT
public:
    // The class field starts with LASTCLASS, the one given last in this run; the name field, where
    // there is one, starts empty, so that no pupil finishes a test under the last one's name.
    PupilDialog(const QString &lastClass, bool asksName, QWidget *parent);

    // As kept: trimmed, runs of spaces made one. The name is empty when it is not asked.
    QString schoolClass() const;
    QString pupil() const;

    void accept() override;

private:
    void refuse(QLineEdit *field, const QString &why);

    QLineEdit *schoolClass_;
    QLineEdit *pupil_ = nullptr;
    QLabel *refusal_;
};

} // namespace physics
