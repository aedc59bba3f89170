// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace bench {

// "First frame painted", the same for every window measured: show(), then run the event loop
// until the top-level widget has had its first paint event. The repaint manager paints the whole
// dirty region and flushes the backing store within the one sync that sends that paint event, so
// when the loop returns the frame is both painted and flushed. The condition is the paint itself
// rather than a stand-in for it such as the window reporting itself exposed, and the loop never
// sleeps (QTest's wait loop sleeps 10 ms whenever its condition is not met after a pass). A forced
// repaint() or grab() would paint everything a second time.
void showFirstFrame(QWidget &window);

// Delivers what an action has posted. The widgets a handler changes only mark themselves dirty
// and post one UpdateRequest to the top level; delivering it paints every dirty widget (decoding
// a picture that is not ready yet) and flushes the backing store: the repaint that follows.
void settle();

} // namespace bench
