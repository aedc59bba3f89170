// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/test_session.h"
#include "engine/window.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

namespace physics {

class PictureView;

// Keeps decoded only the picture on top and the pictures the next press can show, so that
// memory does not grow with every picture a pupil has seen and a press finds its picture ready.
// After each frame is painted it lets the others go and decodes the coming ones in idle time, one
// picture per turn of the event loop, so that a click is never kept waiting for more than one.
// A press made before they are ready decodes its picture as it paints it.
class PictureKeeper : public QObject {
public:
    PictureKeeper(const TestSession &session, const WindowReading &window, std::function<PictureView *(int)> view);

    // Call once a frame has been painted.
    void framePainted();
    // Nothing is left to decode or let go.
    bool settled() const { return !timer_.isActive(); }

private:
    void nextStep();

    const TestSession &session_;
    const WindowReading &window_;
    std::function<PictureView *(int)> view_;
    QTimer timer_;
    bool planned_ = false;
    std::vector<int> toDecode_;
};

} // namespace physics
