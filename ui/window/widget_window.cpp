// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/widget_window.h"

#include "ui/controls/caption_label.h"

#include "engine/controls.h"

#include <QAbstractButton>

namespace physics {

// The length is passed along because a string_view need not end in a null. A control that is
// neither a CaptionLabel nor a button keeps its text.
void WidgetWindow::setCaption(Control control, std::string_view text)
{
    const QString caption = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (auto *label = qobject_cast<CaptionLabel *>(widget(control)))
        label->setCaption(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget(control)))
        button->setText(caption);
}

void WidgetWindow::markAnswer(int question, bool right)
{
    showMarker(question, right ? rightLook : wrongLook);
}

void WidgetWindow::clearMarks()
{
    // Questions count from 1, so the last one is included.
    for (int question = 1; question <= questionsPerLevel; ++question)
        showMarker(question, unmarkedLook);
}

// A screen reader cannot see the marker's colour, so it hears what it means beside the number.
void WidgetWindow::showMarker(int question, const MarkerLook &look)
{
    auto *label = static_cast<CaptionLabel *>(widget(marker(question)));
    label->setBackColor(toQColor(look.back));
    const QString spoken = QString::fromUtf8(look.spoken);
    // With an empty name, Qt falls back to the label's own text, so an unmarked question is read
    // as its plain caption.
    label->setAccessibleName(spoken.isEmpty() ? QString() : label->text() + u' ' + spoken);
}

void WidgetWindow::setVisible(Control control, bool visible)
{
    // widget() looks up with at(), which throws for a control that was never added.
    widget(control)->setVisible(visible);
}

void WidgetWindow::setEnabled(Control control, bool enabled)
{
    widget(control)->setEnabled(enabled);
}

bool WidgetWindow::isShown(Control control) const
{
    const QWidget *shown = widget(control);
    // Asked relative to the window, so a control counts as shown even while the window itself is
    // hidden, but not inside a hidden parent.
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

// The marker's colour is the one record of its question's verdict.
std::optional<bool> WidgetWindow::verdict(int question) const
{
    // Reads back the colour showMarker() set, so the right and wrong looks must keep different
    // back colours.
    const QColor back = widget(marker(question))->palette().color(QPalette::Window);
    if (back == toQColor(rightLook.back))
        return true;
    if (back == toQColor(wrongLook.back))
        return false;
    return std::nullopt;
}

QString WidgetWindow::caption(Control control) const
{
    if (const auto *label = qobject_cast<const QLabel *>(widget(control)))
        return label->text();
    // The cast is unchecked: whatever is not a QLabel must be a button.
    return static_cast<const QAbstractButton *>(widget(control))->text();
}

} // namespace physics
