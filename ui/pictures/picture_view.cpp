// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures/picture_view.h"

#include "ui/pictures/picture_decoding.h"

#include <QAccessible>
#include <QPainter>

namespace physics {

PictureView::PictureView(const QString &resource, const QString &wordsResource, QWidget *parent)
    : QWidget(parent), resource_(resource), wordsResource_(wordsResource)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PictureView::isCovered() const
{
    // A parent's children are listed bottom to top.
    const QObjectList &siblings = parentWidget()->children();
    for (auto at = siblings.indexOf(const_cast<PictureView *>(this)) + 1; at < siblings.size(); ++at) {
        const auto *above = qobject_cast<const PictureView *>(siblings[at]);
        if (above && !above->isHidden() && above->geometry().contains(geometry()))
            return true;
    }
    return false;
}

void PictureView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tellPicturesBelow();
}

void PictureView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    tellPicturesBelow();
}

// Screen readers keep what they were told of each picture: a picture covered or uncovered is
// announced as hidden or shown, as it is to the eye, or a reader would go on reading the first
// picture it met.
void PictureView::tellPicturesBelow()
{
    if (!QAccessible::isActive())
        return;
    for (QObject *sibling : parentWidget()->children()) {
        if (sibling == this)
            break;
        const auto *below = qobject_cast<PictureView *>(sibling);
        if (!below || below->isHidden())
            continue;
        QAccessibleEvent event(sibling, below->isCovered() ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
}

void PictureView::prepare()
{
    if (decoding_.valid())
        decoded_ = decoding_.get();
    const qreal ratio = devicePixelRatioF();
    const QSize target = (QSizeF(size()) * ratio).toSize();
    if (decoded_.size() != target)
        decoded_ = decodePicture(resource_, target, Decode::WhenAsked).get();
    decoded_.setDevicePixelRatio(ratio);
}

void PictureView::release()
{
    // Waits for a decoding still under way: it reads from this view's picture.
    decoding_ = {};
    decoded_ = QImage();
}

void PictureView::paintEvent(QPaintEvent *)
{
    prepare();
    QPainter(this).drawImage(QPoint(0, 0), decoded_);
}

} // namespace physics
