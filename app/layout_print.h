// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace physics {

class Form1;

// Prints the window's client size, then each control's name and its rectangle in the window's
// client pixels, one a line: "Command2 520 440 113 33". The same build for another system prints
// the same lines where it lays the window out the same.
void printLayout(const Form1 &window);

} // namespace physics
