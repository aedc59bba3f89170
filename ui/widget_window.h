#pragma once

#include "engine/window.h"

#include <QWidget>

#include <map>

namespace physics {

// The engine's view of the window, carried out on the real widgets.
class WidgetWindow : public Window {
public:
    void add(Control control, QWidget *widget) { widgets_[control] = widget; }
    QWidget *widget(Control control) const { return widgets_.at(control); }

    void setCaption(Control control, std::string_view text) override;
    void setBackColor(Control control, Rgb color) override;
    void setVisible(Control control, bool visible) override;
    void setEnabled(Control control, bool enabled) override;
    bool isSelected(Control control) const override;

private:
    std::map<Control, QWidget *> widgets_;
};

QColor toQColor(Rgb color);

} // namespace physics
