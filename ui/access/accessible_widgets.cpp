// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/accessible_widgets.h"

#include "ui/access/announcer.h"
#include "ui/access/spoken_text.h"
#include "ui/controls/caption_label.h"
#include "ui/controls/option_button.h"
#include "ui/pictures/picture_view.h"
#include "ui/pictures/picture_words.h"

namespace physics {

// Describes the window's own widgets to screen readers. Once installAccessibleWidgets has
// registered createInterface, Qt calls it when an object's interface is first wanted, and it picks
// the class that fits the object's type. Each class overrides only the answers that must differ
// and leaves the rest to QAccessibleWidget. The constructors take the exact widget type, which is
// what lets view(), button() and label() cast widget() without a check.
PictureAccessible::PictureAccessible(PictureView *view) : QAccessibleWidget(view, QAccessible::Graphic) {}

PictureView *PictureAccessible::view() const
{
    return static_cast<PictureView *>(widget());
}

// Read when a screen reader first asks, not when the window starts: most runs have no screen reader.
void PictureAccessible::readWords() const
{
    // An empty name marks the words as not yet read. Once a name is kept, the resource is not read
    // again, even if the view were to give another; while the name stays empty, each request reads
    // anew.
    if (!name_.isEmpty())
        return;
    const PictureWords words = readPictureWords(view()->wordsResource());
    name_ = forListening(words.name);
    description_ = forListening(words.description);
}

QString PictureAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name || kind == QAccessible::Description) {
        readWords();
        return kind == QAccessible::Name ? name_ : description_;
    }
    return QAccessibleWidget::text(kind);
}

QAccessible::State PictureAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Asked afresh on every call, so the answer follows the view as it is covered and uncovered.
    if (view()->isCovered())
        state.offscreen = true;
    return state;
}

OptionAccessible::OptionAccessible(OptionButton *button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

OptionButton *OptionAccessible::button() const
{
    return static_cast<OptionButton *>(widget());
}

QString OptionAccessible::text(QAccessible::Text kind) const
{
    // A name set on the widget takes precedence and goes out through the base class as it stands,
    // without forListening.
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return forListening(button()->text());
    return QAccessibleWidget::text(kind);
}

QAccessible::State OptionAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // QAccessibleWidget knows nothing of buttons, so both flags have to be filled in here.
    state.checkable = true;
    state.checked = button()->isChecked();
    return state;
}

QStringList OptionAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // Put first, ahead of the base class's own actions such as taking focus. A disabled button
    // does not offer it.
    if (widget()->isEnabled())
        names.prepend(toggleAction());
    return names;
}

void OptionAccessible::doAction(const QString &action)
{
    // Press is accepted as well as toggle, though actionNames adds only the latter. Both go
    // through click(), which emits clicked and does nothing on a disabled button.
    if (action == toggleAction() || action == pressAction())
        button()->click();
    else
        QAccessibleWidget::doAction(action);
}

CaptionAccessible::CaptionAccessible(CaptionLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

CaptionLabel *CaptionAccessible::label() const
{
    return static_cast<CaptionLabel *>(widget());
}

QString CaptionAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name)
        return forListening(widget()->accessibleName().isEmpty() ? label()->text() : widget()->accessibleName());
    return QAccessibleWidget::text(kind);
}

QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> CaptionAccessible::relations(
    QAccessible::Relation match) const
{
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> kept;
    // The relation describes the other object: the buddy is labelled by this caption.
    if ((match & QAccessible::Labelled) && label()->buddy())
        kept.append({QAccessible::queryAccessibleInterface(label()->buddy()), QAccessible::Labelled});
    for (const auto &relation : QAccessibleWidget::relations(match))
        if (!(relation.second & QAccessible::Label))
            kept.append(relation);
    return kept;
}

AnnouncerAccessible::AnnouncerAccessible(Announcer *announcer) : QAccessibleWidget(announcer, QAccessible::Notification)
{
}

QAccessible::State AnnouncerAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.offscreen = true;
    return state;
}

namespace {

QAccessibleInterface *createInterface(const QString &, QObject *object)
{
    if (auto *view = qobject_cast<PictureView *>(object))
        return new PictureAccessible(view);
    if (auto *button = qobject_cast<OptionButton *>(object))
        return new OptionAccessible(button);
    if (auto *label = qobject_cast<CaptionLabel *>(object))
        return new CaptionAccessible(label);
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new AnnouncerAccessible(announcer);
    // Null lets Qt go on to its other factories, so other widgets keep their standard interfaces.
    // An interface that is returned belongs to Qt, which caches it for the object.
    return nullptr;
}

} // namespace

void installAccessibleWidgets()
{
    // The initialiser of a static runs once, so a repeated call registers nothing more. The comma
    // supplies a value, as installFactory returns none.
    static const bool installed = (QAccessible::installFactory(createInterface), true);
    Q_UNUSED(installed);
}

} // namespace physics
