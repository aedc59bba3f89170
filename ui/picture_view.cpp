/*
 * Decodes the resource at the view's size in device pixels when painted, and again once that size
 * changes.
 */
#include "picture_view.h"

#include <QImageReader>
#include <QPainter>

namespace physics {

PictureView::PictureView(const QString &resource, QWidget *parent) : QWidget(parent), resource_(resource)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const QSize target = (QSizeF(size()) * ratio).toSize();
    if (decoded_.size() != target) {
        QImageReader reader(resource_);
        reader.setScaledSize(target);
        decoded_ = reader.read();
        // At ratio 1.5 a 200x100 view gets 300x150 pixels, which this makes draw as 200x100.
        decoded_.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawImage(QPoint(0, 0), decoded_);
}

} // namespace physics
