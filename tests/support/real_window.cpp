// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/real_window.h"

#include "pupil/press.h"
#include "ui/controls/caption_label.h"
#include "ui/window/looks.h"

#include "engine/controls.h"

#include <QAbstractButton>
#include <QTest>

namespace physics {

// Shows a Form1 and reads its state back from the widgets, so that a test sees what the form
// displays. The constructor returns once the window is exposed and ends the program if that never
// happens, so clicks and readings find it on screen. Clicks go through press(), and the readers
// reach a control's QWidget through widget().
RealWindow::RealWindow() : form_(std::make_unique<Form1>())
{
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get()))
        qFatal("the window was never exposed");
}

RealWindow::~RealWindow() = default;

void RealWindow::click(Control control)
{
    press(*form_, control);
}

bool RealWindow::visible(Control control) const
{
    return widget(control)->isVisibleTo(form_.get());
}

bool RealWindow::enabled(Control control) const
{
    return widget(control)->isEnabled();
}

std::string RealWindow::caption(Control control) const
{
    if (auto *label = qobject_cast<QLabel *>(widget(control)))
        return label->text().toStdString();
    // Whatever is not a QLabel is cast to a button unchecked, so a caption may be asked of labels
    // and buttons alone.
    return static_cast<QAbstractButton *>(widget(control))->text().toStdString();
}

Verdict RealWindow::verdict(int question) const
{
    const struct {
        Verdict verdict;
        MarkerLook look;
    } looks[] = {{Verdict::Unmarked, unmarkedLook}, {Verdict::Right, rightLook}, {Verdict::Wrong, wrongLook}};
    const QColor back = widget(marker(question))->palette().color(QPalette::Window);
    for (const auto &row : looks)
        if (back == toQColor(row.look.back))
            return row.verdict;
    // A colour that tells nothing is no verdict a check could name, and must stop the test.
    qFatal("%s is in %s, the colour of no verdict", controlName(marker(question)).c_str(),
           qPrintable(back.name()));

}

bool RealWindow::selected(Control control) const
{
    return static_cast<QAbstractButton *>(widget(control))->isChecked();
}

int RealWindow::pictureSeen() const
{
    // childAt gives the topmost visible child at that point, so a picture that is hidden or
    // covered there does not count; 0 means that none of the pictures is on top.
    const QWidget *hit = form_->childAt(widget(titlePicture)->geometry().center());
    for (int n = titlePicture.number; n <= pictureCount; ++n)
        if (hit == widget(image(n)))
            return n;
    return 0;
}

QColor RealWindow::pixel(Control control, QPoint at) const
{
    const QImage shot = form_->grab().toImage();
    const QPoint inWindow = widget(control)->mapTo(form_.get(), at);
    // The grab is in device pixels: at a ratio of 2 the window point (10, 20) is read at (20, 40).
    const qreal ratio = shot.devicePixelRatio();
    return shot.pixelColor((QPointF(inWindow) * ratio).toPoint());
}

} // namespace physics
