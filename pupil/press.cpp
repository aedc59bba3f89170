// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pupil/press.h"

#include "ui/form1.h"

#include <QApplication>
#include <QMouseEvent>
#if __has_include(<QtTest/qtestspontaneevent.h>)
#include <QtTest/qtestspontaneevent.h>
#else
// A Qt built without QtTest: QEvent lets a class of this name mark an event spontaneous.
class QSpontaneKeyEvent {
public:
    static void setSpontaneous(QEvent *event) { event->setSpontaneous(); }
};
#endif

namespace physics {
namespace {

// The header used for it is inline only: the memory driver carries no test library that the
// program itself would not.
void sendMouse(QWidget *receiver, QEvent::Type type, QPoint local)
{
    const QPointF global = receiver->mapToGlobal(QPointF(local));
    QMouseEvent event(type, QPointF(local), global, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(receiver, &event);
}

} // namespace

void press(Form1 &form, Control control)
{
    QWidget *target = form.control(control);
    const QPoint at = target->mapTo(&form, target->rect().center());
    QWidget *hit = form.childAt(at);
    if (!hit)
        return;
    const QPoint local = hit->mapFrom(&form, at);
    sendMouse(hit, QEvent::MouseButtonPress, local);
    sendMouse(hit, QEvent::MouseButtonRelease, local);
}

} // namespace physics
