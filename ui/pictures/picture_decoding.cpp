// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures/picture_decoding.h"

#include "assets/picture_resources.h"

#include <QImageReader>
#include <QPainter>

#include <cstddef>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace physics {
namespace {

// The pictures' JPEGs lie side by side in the program's own read-only pages, which stay resident
// once read: every picture a pupil has seen would add its file to the program's memory for good.
// Reading one maps some of its neighbours' pages too, as the system maps up to 64 KiB around a
// fault, and so does looking a resource up, which reads the length stored before its data. So
// once a picture is decoded, every page of the pictures is handed back; the system reads them
// from the program's file again should one be needed once more.
void releaseCompressedPictures()
{
#ifdef __linux__
    static const MemoryRange pictures = picturesInMemory();
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (pictures.begin + page - 1) / page * page;
    const std::uintptr_t last = pictures.end / page * page;
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_DONTNEED);
#endif
}

// A picture's pixels in pages of their own, handed back to the system the moment the picture is
// let go. From the heap, pictures would stay: glibc's allocator maps a block of its own only above
// a threshold that it raises to the largest such block freed, and in the heap the small blocks
// allocated between pictures keep it from shrinking, so that memory crept up test after test.
// The pages are all provided at once: written one by one, each would fault on its first write,
// which in the virtual machine measured cost more than the decoding.
QImage imageInPagesOfItsOwn(QSize size)
{
#ifdef __linux__
    struct Pages {
        void *at;
        std::size_t bytes;
    };
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(size.height());
    void *at = size.isEmpty()
                   ? MAP_FAILED
                   : mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (at != MAP_FAILED) {
        const auto unmap = [](void *pages) {
            munmap(static_cast<Pages *>(pages)->at, static_cast<Pages *>(pages)->bytes);
            delete static_cast<Pages *>(pages);
        };
        return QImage(static_cast<uchar *>(at), size.width(), size.height(), bytesPerLine, QImage::Format_RGB32,
                      unmap, new Pages{at, bytes});
    }
#endif
    return QImage(size, QImage::Format_RGB32);
}

// libjpeg decodes at 1/2, 1/4 or 1/8 of the full size with its fast scaled transforms, for little
// more than the cost of reading the file. Handed any other size, Qt's reader decodes at n/8 of
// it, which for n = 5 to 7 takes libjpeg's slow generic transforms, and then smooths the result
// to size with an area filter that costs a quarter to a third of the decoding. So the picture is
// decoded at the smallest such fraction that still leaves at least 5/6 of the target in both
// directions, and the last step, a change of size by less than two either way, is a bilinear one.
QImage decodeToSize(const QString &resource, QSize target)
{
    QImageReader reader(resource, "jpeg");
    // Told the format, the reader need not load every image plug-in to ask which one reads it.
    reader.setAutoDetectImageFormat(false);
    const QSize full = reader.size();
    // libjpeg's size at a fraction: it rounds up.
    const auto at = [full](int fraction) {
        return QSize((full.width() + fraction - 1) / fraction, (full.height() + fraction - 1) / fraction);
    };
    int fraction = 1;
    while (fraction < 8 && at(fraction * 2).width() * 6 >= target.width() * 5 &&
           at(fraction * 2).height() * 6 >= target.height() * 5)
        fraction *= 2;
    if (fraction > 1) {
        // Qt's reader keeps to a power-of-two fraction, with no smoothing after it, only for a
        // clip whose sides divide by the fraction. Rounded up, the clip of an odd-sized picture
        // reaches past its edge, and the reader cuts it back to what libjpeg decodes: the whole
        // picture, its last row and column included, so that it is stretched as it always was.
        reader.setClipRect(QRect(QPoint(0, 0), at(fraction) * fraction));
        reader.setScaledSize(at(fraction));
    }
    // The reader decodes into the image it is given where the size and format agree: a colour
    // JPEG's are these.
    QImage decoded = imageInPagesOfItsOwn(at(fraction));
    const bool read = reader.read(&decoded);
    releaseCompressedPictures();
    if (!read)
        return QImage();
    if (decoded.size() == target)
        return decoded;
    QImage fitted = imageInPagesOfItsOwn(target);
    QPainter painter(&fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // In bands: the toolkit hands a smooth draw of more than about 96 rows to worker threads,
    // whose start and hand-over cost more than the drawing. Each band's pixels are the same as
    // from one draw of the whole.
    for (int top = 0; top < target.height(); top += 64) {
        painter.setClipRect(QRect(0, top, target.width(), 64));
        painter.drawImage(QRect(QPoint(0, 0), target), decoded);
    }
    return fitted;
}

} // namespace

std::future<QImage> decodePicture(const QString &resource, QSize target, Decode when)
{
    // Where no thread can be started, the picture is decoded when it is first asked for. So it is
    // on Windows too: there a thread of the C++ runtime that has used the toolkit's thread-local
    // state (its regular expressions, when the JPEG reader is first looked up) crashes as it ends.
#ifdef Q_OS_WIN
    Q_UNUSED(when);
    const std::launch policy = std::launch::deferred;
#else
    const std::launch policy =
        when == Decode::Elsewhere ? std::launch::async | std::launch::deferred : std::launch::deferred;
#endif
    return std::async(policy, [resource, target] { return decodeToSize(resource, target); });
}

} // namespace physics
