// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pupil/pupil_answer.h"

#include "pupil/press.h"
#include "ui/window/pupil_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace physics {
namespace {

// A key pressed and released for each character, carrying it as the keyboard's layout does:
// QTest::keyClicks knows only ASCII, and most names here are Cyrillic.
void type(QWidget *field, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

void typeOver(QLineEdit *field, const QString &text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    type(field, text);
}

} // namespace

bool pressAnswering(Form1 &form, Control control, const std::function<void(PupilDialog &)> &answer)
{
    // The dialog runs an event loop of its own until it is answered, and the press waits in it:
    // the answer is given from a timer that loop runs. The timer goes with the press, so no answer
    // is left over for a dialog of a later press.
    bool asked = false;
    QTimer waiting;
    QObject::connect(&waiting, &QTimer::timeout, &waiting, [&] {
        QPointer dialog = qobject_cast<PupilDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        waiting.stop();
        asked = true;
        answer(*dialog);
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    waiting.start(0);
    press(form, control);
    return asked;
}

void answerAsPupil(PupilDialog &dialog, const QString &schoolClass, const QString &name, const QString &lessonCode)
{
    if (!schoolClass.isEmpty())
        typeOver(dialog.findChild<QLineEdit *>(QStringLiteral("schoolClass")), schoolClass);
    if (auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("pupil")))
        typeOver(field, name);
    auto *code = dialog.findChild<QLineEdit *>(QStringLiteral("lessonCode"));
    if (code)
        typeOver(code, lessonCode);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    if (!code)
        return;
    // The search's answers come within a second of its first probe.
    QPointer<PupilDialog> open(&dialog);
    QTest::qWaitFor([&] { return !open || !open->isVisible() || !open->isSearching(); }, 5000);
}

bool pressAsPupil(Form1 &form, Control control, const QString &schoolClass, const QString &name, const QString &lessonCode)
{
    return pressAnswering(form, control,
                          [&](PupilDialog &dialog) { answerAsPupil(dialog, schoolClass, name, lessonCode); });
}

} // namespace physics
