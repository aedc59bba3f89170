// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/class_analysis.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;

namespace physics {

// The row of filters above the teacher's tabs: a class, a level, the days ("с" one date "по"
// another), each pupil's last test. It says what it lets through as one `ClassFilter`, which
// says itself in words for the status line and the PDF.
class FilterRow : public QWidget {
    Q_OBJECT
public:
    explicit FilterRow(QWidget *parent = nullptr);

    ClassFilter filter() const;
    // The classes to choose from, each once in the spelling given; the one chosen stays chosen.
    void offerClasses(const QStringList &classes);

signals:
    void changed(const physics::ClassFilter &filter);

private:
    void tell();

    QComboBox *class_;
    QComboBox *level_;
    QComboBox *days_;
    QDateEdit *since_;
    QDateEdit *until_;
    QCheckBox *lastOfEachPupil_;
};

} // namespace physics
