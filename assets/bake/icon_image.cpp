// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns the window icon, drawn pixel by pixel in XPM, into the PNG that desktop icon themes want or
// the ICO that a Windows program carries, as the output's suffix says.
//
//   icon_image INPUT.xpm OUTPUT.png|OUTPUT.ico

#include <QCoreApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fputs("usage: icon_image INPUT.xpm OUTPUT.png|OUTPUT.ico\n", stderr);
        return 2;
    }
    const QImage icon(args[1]);
    if (icon.isNull() || !icon.save(args[2])) {
        std::fprintf(stderr, "icon_image: cannot turn %s into %s\n", qPrintable(args[1]), qPrintable(args[2]));
        return 1;
    }
    return 0;
}
