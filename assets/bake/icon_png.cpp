// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns the window icon, drawn pixel by pixel in XPM, into the PNG that desktop icon themes want.
//
//   icon_png INPUT.xpm OUTPUT.png

#include <QCoreApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fputs("usage: icon_png INPUT.xpm OUTPUT.png\n", stderr);
        return 2;
    }
    const QImage icon(args[1]);
    if (icon.isNull() || !icon.save(args[2], "PNG")) {
        std::fprintf(stderr, "icon_png: cannot turn %s into %s\n", qPrintable(args[1]), qPrintable(args[2]));
        return 1;
    }
    return 0;
}
