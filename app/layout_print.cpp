// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/layout_print.h"

#include "ui/form1.h"
#include "ui/window/control_table.h"

#include <cstdio>

namespace physics {

// Writes the window's size and then a line per entry of controlTable, in that table's order.
void printLayout(const Form1 &window)
{
    std::printf("Form1 0 0 %d %d\n", window.width(), window.height());
    for (const ControlSettings &settings : controlTable()) {
        const QWidget *widget = window.control(settings.control);
        // A widget's own position is relative to its parent, so nested controls are mapped to the
        // window.
        const QPoint at = widget->mapTo(&window, QPoint());
        std::printf("%s %d %d %d %d\n", controlName(settings.control).c_str(), at.x(), at.y(), widget->width(),
                    widget->height());
    }
    // Output to a pipe or file is buffered; this sends it out now.
    std::fflush(stdout);
}

} // namespace physics
