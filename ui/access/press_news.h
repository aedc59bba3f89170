// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/window/widget_window.h"

#include "content/question_bank.h"

#include <QString>

#include <array>
#include <optional>

namespace physics {

// What a sighted pupil sees change with one press, in words for a screen reader, in the order it
// is read on screen: the verdict of each question the press marked, then, when another picture
// came on top, the new question's number and text, or the picture's name when it shows no
// question. Taken before the press; asked after it.
class PressNews {
public:
    explicit PressNews(const WidgetWindow &window);

    // Empty when nothing a listener needs to hear has changed.
    QString sinceThen() const;

private:
    struct Reading {
        std::array<std::optional<bool>, questionsPerLevel> verdicts;
        Control picture;
    };
    Reading read() const;

    const WidgetWindow &window_;
    Reading before_;
};

// The name of the picture on top, and with it its description when asked for in full.
QString pictureOnTopWords(const WidgetWindow &window, bool withDescription);

} // namespace physics
