// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace physics {

// Lets what the program prints for a command reach the console it was typed in, in UTF-8, or the
// file it is sent to, byte for byte, for as long as this lives. Only Windows needs it: there the
// program is a windowed one, which starts with no console of its own, a console shows UTF-8 only
// while its code page is set to it, and the C runtime writes line ends of its own.
class ConsoleOutput {
public:
    ConsoleOutput();
    ~ConsoleOutput();
    ConsoleOutput(const ConsoleOutput &) = delete;
    ConsoleOutput &operator=(const ConsoleOutput &) = delete;

private:
    unsigned codePage_ = 0;  // the console's own, given back at the end; 0 when none was joined
};

} // namespace physics
