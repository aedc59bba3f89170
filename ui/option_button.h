#pragma once

#include <QRadioButton>

namespace physics {

// A radio button drawn as an opaque box of its back colour, enabled or not, that can be clicked
// anywhere on the box.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString &caption, const QColor &back, const QColor &text, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QColor back_;
    QColor text_;
};

} // namespace physics
