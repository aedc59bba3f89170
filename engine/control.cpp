// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/control.h"

namespace physics {

std::string controlName(Control control)
{
    const char *kind = "";
    switch (control.kind) {
    case ControlKind::Frame: kind = "Frame"; break;
    case ControlKind::Option: kind = "Option"; break;
    case ControlKind::Command: kind = "Command"; break;
    case ControlKind::Label: kind = "Label"; break;
    case ControlKind::Image: kind = "Image"; break;
    }
    // The number becomes a std::string first, so + joins text and command(2) gives "Command2";
    // adding the bare int would move the char pointer instead.
    return kind + std::to_string(control.number);
}

} // namespace physics
