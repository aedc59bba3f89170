// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures/picture_keeper.h"

#include "ui/pictures/picture_view.h"

#include "engine/controls.h"
#include "engine/next_pictures.h"

#include <algorithm>

namespace physics {

PictureKeeper::PictureKeeper(const TestSession &session, const WindowReading &window,
                             std::function<PictureView *(int)> view)
    : session_(session), window_(window), view_(std::move(view))
{
    // A zero timer fires once the events already queued, the repaint among them, are done.
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &PictureKeeper::nextStep);
}

// Each painted frame voids the plan made for the one before, so the next step works out afresh
// what to keep, and pictures still queued from the old plan are dropped.
void PictureKeeper::framePainted()
{
    planned_ = false;
    timer_.start();
}

void PictureKeeper::nextStep()
{
    if (!planned_) {
        planned_ = true;
        toDecode_ = picturesTheNextPressCanShow(session_, window_);
        const int onTop = pictureOnTop(window_).number;
        // The picture on top is spared even when the list lacks it, since letting it go would
        // force the next repaint to decode it again.
        for (int n = titlePicture.number; n <= pictureCount; ++n)
            if (n != onTop && std::find(toDecode_.begin(), toDecode_.end(), n) == toDecode_.end())
                view_(n)->release();
        // isDecoded() also holds for an adopted decoding still running, so no step is spent
        // waiting on one.
        std::erase_if(toDecode_, [this](int n) { return view_(n)->isDecoded(); });
    } else if (!toDecode_.empty()) {
        view_(toDecode_.front())->prepare();
        toDecode_.erase(toDecode_.begin());
    }
    // With the list empty the timer stays stopped, which is what settled() reports.
    if (!toDecode_.empty())
        timer_.start();
}

} // namespace physics
