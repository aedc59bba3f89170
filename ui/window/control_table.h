// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/control.h"
#include "ui/window/looks.h"

#include <QRect>

#include <optional>
#include <vector>

namespace physics {

// Where a control's text colour comes from.
enum class TextSource { Own, ToolkitButton, SystemHighlight };

// Everything the window designs for one control. Rectangles are in pixels at 96 dpi (15 twips
// each), relative to the client area or, for a control inside a frame, to the frame's outer box.
struct ControlSettings {
    Control control;
    std::optional<Control> parentFrame;
    const char *caption;  // UTF-8
    QRect rect;
    std::optional<Rgb> back;
    TextSource textSource;
    Rgb text;
    int fontPixels;       // 0: the toolkit's default label font
    bool centred;
    bool bordered = false;  // a thin line in the text colour, where neighbours would run together
};

// Every control of the window, in the order the window creates them; a frame's children follow
// the frame.
const std::vector<ControlSettings> &controlTable();

inline constexpr int clientWidth = 800;
inline constexpr int clientHeight = 539;
inline constexpr QRect pictureArea{16, 88, 297, 297};

} // namespace physics
