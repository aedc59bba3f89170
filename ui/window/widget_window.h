// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/window.h"
#include "ui/window/looks.h"

#include <QWidget>

#include <map>
#include <optional>

namespace physics {

// The engine's view of the window, carried out on and read back from the real widgets.
class WidgetWindow : public Window, public WindowReading {
public:
    void add(Control control, QWidget *widget) { widgets_[control] = widget; }
    QWidget *widget(Control control) const { return widgets_.at(control); }

    void setCaption(Control control, std::string_view text) override;
    void markAnswer(int question, bool right) override;
    void clearMarks() override;
    void setVisible(Control control, bool visible) override;
    void setEnabled(Control control, bool enabled) override;
    bool isSelected(Control control) const override;

    bool isShown(Control control) const override;
    bool isUsable(Control control) const override;
    bool isChecked(Control control) const override { return isSelected(control); }

    // Read back as a pupil sees them: whether question N's marker says right or wrong, and a
    // control's caption.
    std::optional<bool> verdict(int question) const;
    QString caption(Control control) const;

private:
    void showMarker(int question, const MarkerLook &look);

    std::map<Control, QWidget *> widgets_;
};

} // namespace physics
