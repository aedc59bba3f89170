// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace physics {

// Hands a screen reader a sentence to speak at once, for what changes away from the focus (a
// verdict, the next question, the mark). It is a notification, which screen readers speak when it
// is shown whatever has the focus; it has no size and draws nothing, so the window looks the same.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    void say(const QString &sentence);
    // Someone listens: a screen reader, or whoever is connected to `said`. Words that nobody
    // hears need not be put together, which a press would otherwise pay for.
    bool isHeard() const;

signals:
    // Each sentence as it is handed on.
    void said(const QString &sentence);
};

} // namespace physics
