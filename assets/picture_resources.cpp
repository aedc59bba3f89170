// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/picture_resources.h"

#include "assets/icon.xpm"
#include "engine/controls.h"

#include <QResource>

#include <algorithm>
#include <limits>

namespace physics {

QString pictureResource(int number)
{
    return QStringLiteral(":/pictures/Image%1.jpg").arg(number);
}

QString pictureWordsResource(int number)
{
    return QStringLiteral(":/pictures/Image%1.txt").arg(number);
}

// One span over all the stored pictures and their words, with whatever lies between them: data at
// 1000-1500 and 2000-2300 gives 1000-2300.
MemoryRange picturesInMemory()
{
    // Starts inside out, so the first resource found sets both ends; an end still at 0 means none
    // was found.
    MemoryRange range{std::numeric_limits<std::uintptr_t>::max(), 0};
    for (int n = 1; n <= pictureCount; ++n)
        for (const QString &path : {pictureResource(n), pictureWordsResource(n)}) {
            const QResource stored(path);
            // A null address would otherwise pull the beginning down to 0.
            if (!stored.data())
                continue;
            const auto at = reinterpret_cast<std::uintptr_t>(stored.data());
            range.begin = std::min(range.begin, at);
            range.end = std::max(range.end, at + static_cast<std::uintptr_t>(stored.size()));
        }
    return range.end > 0 ? range : MemoryRange{};
}

QImage windowIconImage()
{
    return QImage(icon_xpm);
}

} // namespace physics
