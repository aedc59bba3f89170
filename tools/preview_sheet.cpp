// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every picture as the pupil sees it, stretched to 297 × 297, onto PNG sheets for review;
// each question picture has its question and answers beside it, the keyed answer underlined.
//
//   preview_sheet OUTPUT_DIRECTORY

#include "assets/picture_resources.h"
#include "content/question_bank.h"
#include "engine/controls.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cstdio>
#include <vector>

namespace {

// Main gathers picture numbers into four lists, one for the window's own pictures and one for each
// level, and passes each to writeSheet, which lays it out as a grid and saves it. For each cell
// writeSheet takes the scaled picture from asSeen, looks up the question that shows it, and has
// drawCaption write the text at its right. The first sheet that cannot be saved ends the run with
// status 1; those written before it stay on disk.
constexpr int side = 297;
constexpr int textWidth = 380;
constexpr int gap = 12;
// 297 + 380 + 24 = 701 pixels. One gap lies left of the picture and one between picture and text,
// so the text box ends flush with the cell's right edge and the next cell's gap parts the two.
constexpr int cellWidth = side + textWidth + 2 * gap;
constexpr int cellHeight = side + 2 * gap;
constexpr int columns = 2;

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QImage asSeen(int picture)
{
    QImageReader reader(physics::pictureResource(picture));
    // The size is set outright, so the proportions of the source are not kept. A picture that
    // cannot be read comes back as a null image, which paints nothing: its cell shows the caption
    // alone.
    reader.setScaledSize(QSize(side, side));
    return reader.read();
}

void drawCaption(QPainter &painter, QRect box, int picture, const physics::Question *row)
{
    QFont font(QStringLiteral("PT Sans"));
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    QString text = QStringLiteral("Image%1").arg(picture);
    if (row)
        text += QStringLiteral(", вопрос %1\n%2").arg(row->number).arg(fromUtf8(row->text));
    // Measured with the bold font still set, so that the answers start 8 pixels below the
    // question's last wrapped line.
    const QRect used = painter.boundingRect(box, Qt::TextWordWrap, text);
    painter.drawText(box, Qt::TextWordWrap, text);
    if (!row)
        return;
    font.setBold(false);
    int top = used.bottom() + 8;
    for (int n = 0; n < 4; ++n) {
        // The key is a letter from 'A': 'C' underlines the answer at n = 2. The painter keeps its
        // own copy of the font, so each change must be set again.
        font.setUnderline(row->correct == 'A' + n);
        painter.setFont(font);
        const QString answer = QStringLiteral("%1) %2").arg(QChar('A' + n)).arg(fromUtf8(row->answers[std::size_t(n)]));
        const QRect line(box.left(), top, box.width(), box.bottom() - top);
        top = painter.boundingRect(line, Qt::TextWordWrap, answer).bottom() + 4;
        painter.drawText(line, Qt::TextWordWrap, answer);
    }
}

bool writeSheet(const QString &path, const std::vector<int> &pictures)
{
    // Rounds up so that an odd last picture gets a row: 11 pictures take (11 + 1) / 2 = 6 rows.
    const int rows = (int(pictures.size()) + columns - 1) / columns;
    QImage sheet(columns * cellWidth, rows * cellHeight, QImage::Format_RGB32);
    sheet.fill(QColor(235, 235, 235));
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int picture = pictures[i];
        const QPoint corner(int(i % columns) * cellWidth + gap, int(i / columns) * cellHeight + gap);
        painter.drawImage(corner, asSeen(picture));
        // Stays null for a picture that no question shows; the caption is then just its number.
        const physics::Question *row = nullptr;
        if (const auto place = physics::questionShownBy(physics::image(picture)))
            row = physics::question(place->level, place->number);
        drawCaption(painter, QRect(corner + QPoint(side + gap, 0), QSize(textWidth, side)), picture, row);
    }
    // Painting must be finished before the image is saved.
    painter.end();
    return sheet.save(path);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fputs("usage: preview_sheet OUTPUT_DIRECTORY\n", stderr);
        return 2;
    }
    const QDir out(app.arguments()[1]);
    using namespace physics;
    std::vector<int> window{titlePicture.number};
    for (Level level : allLevels)
        window.push_back(levelPicture(level).number);
    for (int mark = lowestMark; mark <= highestMark; ++mark)
        window.push_back(gradePicture(mark).number);
    window.push_back(endOfTestPicture.number);
    const auto questionsOf = [](Level level) {
        std::vector<int> pictures;
        for (int number = 1; number <= questionsPerLevel; ++number)
            pictures.push_back(questionPicture(level, number).number);
        return pictures;
    };
    const struct {
        const char *name;
        std::vector<int> pictures;
    } sheets[] = {
        {"window.png", window},
        {"simple.png", questionsOf(Level::Simple)},
        {"medium.png", questionsOf(Level::Medium)},
        {"hard.png", questionsOf(Level::Hard)},
    };
    for (const auto &sheet : sheets)
        if (!writeSheet(out.filePath(QString::fromLatin1(sheet.name)), sheet.pictures)) {
            std::fprintf(stderr, "preview_sheet: cannot write %s\n", sheet.name);
            return 1;
        }
    return 0;
}
