// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/first_frame.h"

#include <QCoreApplication>

namespace bench {
namespace {

// Detects a window's first paint by filtering its events: the filter raises a flag that
// showFirstFrame checks after each pass of the event loop.
class PaintSeen : public QObject {
public:
    explicit PaintSeen(QWidget &window) : window_(window) { window_.installEventFilter(this); }
    ~PaintSeen() override { window_.removeEventFilter(this); }
    bool seen() const { return seen_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &window_ && event->type() == QEvent::Paint)
            seen_ = true;
        // False lets the paint event go on to the window, which still has to draw itself.
        return false;
    }

private:
    QWidget &window_;
    bool seen_ = false;
};

} // namespace

void showFirstFrame(QWidget &window)
{
    // Installed before show(), so a paint delivered during show() counts too.
    const PaintSeen paint(window);
    window.show();
    while (!paint.seen())
        QCoreApplication::processEvents();
}

void settle()
{
    QCoreApplication::sendPostedEvents();
}

} // namespace bench
