/*
 * Carries the engine's orders out on Qt widgets and answers its questions about them, finding each
 * widget by its Control key in one map. A control has to be registered with add() before another
 * call names it, as the lookup throws std::out_of_range for a missing key. The map holds plain
 * pointers and owns none of the widgets, so they must outlive these calls.
 */
#include "ui/widget_window.h"

#include "ui/caption_label.h"

#include <QAbstractButton>

namespace physics {

QColor toQColor(Rgb color)
{
    return QColor(color.red, color.green, color.blue);
}

void WidgetWindow::setCaption(Control control, std::string_view text)
{
    const QString caption = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (auto *label = qobject_cast<CaptionLabel *>(widget(control)))
        label->setCaption(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget(control)))
        button->setText(caption);
}

void WidgetWindow::setBackColor(Control control, Rgb color)
{
    // The cast is unchecked: pass only a control whose widget is a CaptionLabel.
    auto *label = static_cast<CaptionLabel *>(widget(control));
    label->setBackColor(toQColor(color));
    // A screen reader cannot see the marker's colour, so say what it means.
    if (color == CorrectColor)
        label->setAccessibleDescription(QStringLiteral("верно"));
    else if (color == WrongColor)
        label->setAccessibleDescription(QStringLiteral("неверно"));
    else
        label->setAccessibleDescription(QString());
}

void WidgetWindow::setVisible(Control control, bool visible)
{
    widget(control)->setVisible(visible);
}

void WidgetWindow::setEnabled(Control control, bool enabled)
{
    widget(control)->setEnabled(enabled);
}

bool WidgetWindow::isShown(Control control) const
{
    const QWidget *shown = widget(control);
    // Asked relative to its window, a control counts as shown before the window itself is on
    // screen, but not while a frame around it is hidden.
    return shown->isVisibleTo(shown->window());
}

bool WidgetWindow::isUsable(Control control) const
{
    return isShown(control) && widget(control)->isEnabled();
}

bool WidgetWindow::isSelected(Control control) const
{
    return static_cast<QAbstractButton *>(widget(control))->isChecked();
}

} // namespace physics
