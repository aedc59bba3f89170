// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <future>

namespace physics {

// When a picture is decoded: at once on a thread of its own, or when its pixels are first asked
// for, on the thread that asks.
enum class Decode { Elsewhere, WhenAsked };

// Decodes an embedded picture straight to `target` device pixels, into pages that are handed
// back to the system the moment the image is let go; every compressed picture's pages are handed
// back after it, so that neither stays in the program's memory once the picture is let go.
std::future<QImage> decodePicture(const QString &resource, QSize target, Decode when);

} // namespace physics
