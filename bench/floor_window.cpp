// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/floor_window.h"

#include "assets/picture_resources.h"
#include "engine/controls.h"
#include "ui/window/control_table.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace bench {

// Builds the whole window in its constructor: a fixed size, a filled background, then two labels
// owned by the window, one of text and one with a picture decoded here, before the first show.
FloorWindow::FloorWindow()
{
    setFixedSize(physics::clientWidth, physics::clientHeight);
    QPalette background = palette();
    background.setColor(QPalette::Window, physics::toQColor(physics::windowBackground));
    setPalette(background);
    setAutoFillBackground(true);

    auto *text = new QLabel(QStringLiteral("Электрические явления: тест по физике"), this);
    text->move(16, 16);

    QImageReader reader(physics::pictureResource(physics::questionPicture(physics::Level::Simple, 1).number));
    // Set before read(), which then returns the image already at the label's size, leaving nothing
    // to scale when painting.
    reader.setScaledSize(physics::pictureArea.size());
    auto *picture = new QLabel(this);
    picture->setPixmap(QPixmap::fromImage(reader.read()));
    picture->setGeometry(physics::pictureArea);
}

} // namespace bench
