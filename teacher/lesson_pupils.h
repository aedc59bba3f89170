// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/level.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QStringList>
#include <QTimer>

#include <optional>
#include <vector>

namespace physics {

// The pupils of the open lesson, a row each, as the host tells of them: a link that has said
// hello, then its test, each judged question, the result saved, or the link lost. A pupil who
// links again after a loss sends the same test again and finds the same row.
class LessonPupils : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ClassColumn, PupilColumn, MachineColumn, LevelColumn, QuestionColumn, RightColumn, StateColumn, ColumnCount };

    explicit LessonPupils(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void linked(int link, const QString &machine);
    void begun(int link, const QString &test, Level level, const QString &pupil, const QString &schoolClass, const QString &machine);
    void judged(const QString &test, int question, int right);
    void saved(const QString &test);
    void lost(int link);

    // "в уроке 27 · проходят 20 · закончили 7"
    QString counts() const;
    // The tests begun and not yet saved, one line each: pupil, class, the question reached.
    QStringList outstanding() const;
    bool anyoneHeard() const { return !rows_.empty(); }

signals:
    void countsChanged();

private:
    enum class State { Linked, Taking, Finished, Saved };
    struct Row {
        int link = 0;
        QString test;
        QString schoolClass;
        QString pupil;
        QString machine;
        std::optional<Level> level;
        int question = 0;
        int right = 0;
        State state = State::Linked;
        std::optional<QDateTime> lostAt;  // while the link is lost and the result not saved
    };

    QString cell(const Row &row, int column) const;
    QString stateText(const Row &row) const;
    QString summary(const Row &row) const;
    Row *rowOfTest(const QString &test);
    Row *rowOfLink(int link);
    Row &addRow(int link, const QString &machine);
    void changed(const Row &row);
    void tickLost();

    std::vector<Row> rows_;
    // "связь потеряна N с назад" counts on while a row says it.
    QTimer lostClock_;
};

} // namespace physics
