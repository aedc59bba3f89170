// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace physics {

enum class ControlKind { Frame, Option, Command, Label, Image };

// A control of the window, named by kind and number as the window designs it ("Command2", "Image17").
struct Control {
    ControlKind kind;
    int number;
    friend constexpr bool operator==(const Control &, const Control &) = default;
    friend constexpr bool operator<(const Control &a, const Control &b)
    {
        return a.kind != b.kind ? a.kind < b.kind : a.number < b.number;
    }
};

constexpr Control frame(int n) { return {ControlKind::Frame, n}; }
constexpr Control option(int n) { return {ControlKind::Option, n}; }
constexpr Control command(int n) { return {ControlKind::Command, n}; }
constexpr Control label(int n) { return {ControlKind::Label, n}; }
constexpr Control image(int n) { return {ControlKind::Image, n}; }

std::string controlName(Control control);

} // namespace physics
