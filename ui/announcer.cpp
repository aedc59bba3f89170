// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/announcer.h"

#include <QAccessible>
#include <QMetaMethod>

namespace physics {

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
}

void Announcer::say(const QString &sentence)
{
    if (sentence.isEmpty())
        return;
    setAccessibleName(sentence);
    // Shown anew for every sentence: screen readers speak a notification as it appears.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit said(sentence);
}

bool Announcer::isHeard() const
{
    return QAccessible::isActive() || isSignalConnected(QMetaMethod::fromSignal(&Announcer::said));
}

} // namespace physics
