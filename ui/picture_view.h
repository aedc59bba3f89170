#pragma once

#include <QImage>
#include <QWidget>

namespace physics {

// Shows one embedded picture stretched to fill the view. The picture is decoded the first time
// it is painted, straight at the size it is drawn in device pixels, and kept.
class PictureView : public QWidget {
    Q_OBJECT
public:
    PictureView(const QString &resource, QWidget *parent);

    bool isDecoded() const { return !decoded_.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString resource_;
    QImage decoded_;
};

} // namespace physics
