// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

#include <future>

namespace physics {

// Shows one embedded picture stretched to fill the view, decoded straight at the size it is drawn
// in device pixels: ahead of time when asked (prepare), or else when it is painted. The decoded
// pixels are kept until they are let go (release). Beside the picture lie the words a screen
// reader says of it (its title and description, one to a line).
class PictureView : public QWidget {
    Q_OBJECT
public:
    PictureView(const QString &resource, const QString &wordsResource, QWidget *parent);

    bool isDecoded() const { return !decoded_.isNull() || decoding_.valid(); }
    // Takes over a decoding begun elsewhere (Decode::Elsewhere), to use when it is next painted.
    void adoptDecoding(std::future<QImage> decoding) { decoding_ = std::move(decoding); }
    void prepare();
    void release();
    const QString &wordsResource() const { return wordsResource_; }
    // Whether a picture view stacked above this one is shown over all of it.
    bool isCovered() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Showing or hiding a picture uncovers or covers those beneath it: screen readers are told.
    void tellPicturesBelow();

    QString resource_;
    QString wordsResource_;
    QImage decoded_;
    std::future<QImage> decoding_;
};

} // namespace physics
