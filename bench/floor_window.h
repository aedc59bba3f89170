// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace bench {

// The fair floor for the program's window: what any window with words and a picture must pay.
// The same size and colour, one line of text in a QLabel, and one of the program's 710 × 662
// baseline JPEGs decoded to 297 × 297 and shown in a QLabel.
class FloorWindow : public QWidget {
public:
    FloorWindow();
};

} // namespace bench
