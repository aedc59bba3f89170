// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;

namespace physics {

// What the class reads off the board: the lesson's code very large, where the teacher's machine
// is, and one line telling the pupils what to do; below, what is wrong where something is.
class LessonBoard : public QWidget {
    Q_OBJECT
public:
    LessonBoard(const QString &code, quint16 port, QWidget *parent = nullptr);

    // One line each, hidden while empty.
    void showCodeAlsoAnswers(const QString &line);
    void showNobodyHeard(const QString &line);

private:
    QLabel *codeAlsoAnswers_;
    QLabel *nobodyHeard_;
};

// "Откройте «…» и введите код урока 4821"
QString pupilsLine(const QString &code);
// This machine's IPv4 addresses as pupils reach it, with the port.
QString whereThisMachineIs(quint16 port);

} // namespace physics
