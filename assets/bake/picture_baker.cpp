// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Bakes one rendered picture into the baseline JPEG the program embeds, drawing the picture's
// two-pixel bevelled edge on the way.
//
//   picture_baker INPUT.png OUTPUT.jpg full|three-sided|none

#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>

namespace {

enum class Edge { Full, ThreeSided, None };

// Outermost line black along the top and left, white along the bottom and right; the line just
// inside it black along the bottom and right. A three-sided edge leaves the bottom untouched.
void drawEdge(QImage &picture, Edge edge)
{
    if (edge == Edge::None)
        return;
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(Qt::white);
    painter.drawLine(right, 0, right, bottom);
    if (edge == Edge::Full)
        painter.drawLine(0, bottom, right, bottom);
    painter.setPen(Qt::black);
    painter.drawLine(right - 1, 1, right - 1, bottom - 1);
    if (edge == Edge::Full)
        painter.drawLine(1, bottom - 1, right - 1, bottom - 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QStringList edges{QStringLiteral("full"), QStringLiteral("three-sided"), QStringLiteral("none")};
    if (args.size() != 4 || !edges.contains(args[3])) {
        std::fputs("usage: picture_baker INPUT.png OUTPUT.jpg full|three-sided|none\n", stderr);
        return 2;
    }
    const QImage rendered(args[1]);
    if (rendered.isNull()) {
        std::fprintf(stderr, "picture_baker: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    // A fresh image carries none of the source's text chunks or colour profile, which the
    // JPEG writer would otherwise store as comment and metadata segments.
    QImage picture(rendered.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter(&picture).drawImage(0, 0, rendered);
    drawEdge(picture, static_cast<Edge>(edges.indexOf(args[3])));
    picture.setDotsPerMeterX(3780);  // 96 dpi
    picture.setDotsPerMeterY(3780);

    QImageWriter writer(args[2], "jpeg");
    // Squeezed to about 0.42 of its size in the window, a picture at 75 looks the same as at 90,
    // and is a third smaller or more: reading the compressed data is most of the time a picture
    // takes to decode the first time it is shown, and the pupil waits for that.
    writer.setQuality(75);
    if (!writer.write(picture)) {
        std::fprintf(stderr, "picture_baker: cannot write %s: %s\n", qPrintable(args[2]),
                     qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
