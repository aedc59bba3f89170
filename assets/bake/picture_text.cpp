// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Takes the title and the description that a picture's SVG source carries for screen readers and
// writes them, one to a line, to the text file that the program embeds beside the picture. So
// the words a blind pupil hears live in the same file as the drawing and cannot drift from it.
// A picture without both fails the build, and so does one whose words hold a mark a screen reader
// speaks aloud, "двоеточие", "левая круглая" (assets/heard_marks.h).
//
//   picture_text INPUT.svg OUTPUT.txt

#include "assets/heard_marks.h"

#include <QFile>
#include <QXmlStreamReader>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture_text INPUT.svg OUTPUT.txt\n");
        return 2;
    }
    QFile svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "picture_text: cannot read %s\n", argv[1]);
        return 1;
    }
    // Only the root's own title and description speak for the whole picture.
    QXmlStreamReader xml(&svg);
    QString title, description;
    if (xml.readNextStartElement() && xml.name() == u"svg") {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"title" && title.isEmpty())
                title = xml.readElementText().simplified();
            else if (xml.name() == u"desc" && description.isEmpty())
                description = xml.readElementText().simplified();
            else
                xml.skipCurrentElement();
        }
    }
    if (xml.hasError()) {
        std::fprintf(stderr, "picture_text: %s: %s\n", argv[1], qPrintable(xml.errorString()));
        return 1;
    }
    if (title.isEmpty() || description.isEmpty()) {
        std::fprintf(stderr, "picture_text: %s has no <title> and <desc> for screen readers\n", argv[1]);
        return 1;
    }
    for (const QString &words : {title, description})
        if (const qsizetype at = physics::firstMarkReadAloud(words); at >= 0) {
            std::fprintf(stderr, "picture_text: %s: \"%s\" is read aloud in \"%s\"\n", argv[1],
                         qPrintable(QString(words[at])), qPrintable(words));
            return 1;
        }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "picture_text: cannot write %s\n", argv[2]);
        return 1;
    }
    out.write((title + u'\n' + description + u'\n').toUtf8());
    return 0;
}
