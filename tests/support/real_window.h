// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/window_view.h"

#include "ui/form1.h"

#include <QImage>

#include <memory>

namespace physics {

// The real window, shown on the offscreen platform, read and clicked as a pupil would.
class RealWindow : public WindowView {
public:
    RealWindow();
    ~RealWindow() override;

    Form1 &form() const { return *form_; }
    QWidget *widget(Control control) const { return form_->control(control); }

    // A mouse click at the centre of the control, as a pupil makes it (pupil/press.h).
    void click(Control control);

    bool visible(Control control) const override;
    bool enabled(Control control) const override;
    std::string caption(Control control) const override;
    // Read from the marker's colour, as a pupil reads it; a colour of no verdict ends the test.
    Verdict verdict(int question) const override;
    bool selected(Control control) const override;
    int pictureSeen() const override;

    // The colour drawn at a point of the control, from a grab of the whole window.
    QColor pixel(Control control, QPoint at) const;

private:
    std::unique_ptr<Form1> form_;
};

} // namespace physics
