// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/filter_row.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

#include <tuple>

namespace physics {
namespace {

// The choices of the day filter, in the order the list shows them.
enum class Days { All, Today, Between };

// Always the first entry of the class list. The code recognises it by index 0, not by its text.
const QString everyClass = QStringLiteral("все классы");

QLabel *captionFor(QWidget *field, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    // The buddy is what makes the letter after "&" in a caption move the focus to its field.
    label->setBuddy(field);
    return label;
}

} // namespace

FilterRow::FilterRow(QWidget *parent)
    : QWidget(parent), class_(new QComboBox(this)), level_(new QComboBox(this)), days_(new QComboBox(this)),
      since_(new QDateEdit(this)), until_(new QDateEdit(this)),
      lastOfEachPupil_(new QCheckBox(QStringLiteral("&только последний тест каждого ученика"), this))
{
    class_->setObjectName(QStringLiteral("classFilter"));
    class_->addItem(everyClass);
    level_->setObjectName(QStringLiteral("levelFilter"));
    level_->addItem(QStringLiteral("все уровни"));
    for (Level level : allLevels)
        level_->addItem(levelName(level), int(level));
    days_->setObjectName(QStringLiteral("dayFilter"));
    // These must stay in the order of `Days`, for the index is cast straight to it: 2 is
    // `Between`.
    days_->addItems({QStringLiteral("за всё время"), QStringLiteral("только сегодня"), QStringLiteral("за даты")});
    for (const auto &[edit, name, words] : {std::tuple{since_, "since", "с какой даты"}, std::tuple{until_, "until", "по какую дату"}}) {
        edit->setObjectName(QLatin1String(name));
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        edit->setDate(QDate::currentDate());
        // The list starts at all days, where the dates do not count. They are enabled once
        // `Between` is chosen.
        edit->setEnabled(false);
        edit->setAccessibleName(QString::fromUtf8(words));
    }
    lastOfEachPupil_->setObjectName(QStringLiteral("lastOfEachPupil"));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The first pair spells out its type and the others take it from there. `QWidget *` is needed
    // because the fields are of different classes.
    for (const auto &[field, caption] : {std::pair<QWidget *, const char *>{class_, "&Класс:"}, {level_, "&Уровень:"},
                                         {days_, "&Когда:"}, {since_, "&с"}, {until_, "&по"}}) {
        row->addWidget(captionFor(field, QString::fromUtf8(caption), this));
        row->addWidget(field);
    }
    row->addWidget(lastOfEachPupil_);

    // Connected only after the fields are filled, so that building the row announces no filter.
    connect(class_, &QComboBox::currentIndexChanged, this, &FilterRow::tell);
    connect(level_, &QComboBox::currentIndexChanged, this, &FilterRow::tell);
    connect(days_, &QComboBox::currentIndexChanged, this, [this](int day) {
        since_->setEnabled(Days(day) == Days::Between);
        until_->setEnabled(Days(day) == Days::Between);
        tell();
    });
    connect(since_, &QDateEdit::dateChanged, this, &FilterRow::tell);
    connect(until_, &QDateEdit::dateChanged, this, &FilterRow::tell);
    connect(lastOfEachPupil_, &QCheckBox::toggled, this, &FilterRow::tell);
}

void FilterRow::tell()
{
    // The whole filter is gathered anew at each change, so a receiver never has to combine it with
    // an earlier one.
    emit changed(filter());
}

ClassFilter FilterRow::filter() const
{
    ClassFilter filter;
    // Index 0 means every class and -1 means no entry, and in both cases the field keeps the
    // default of `ClassFilter`. The level follows the same rule.
    if (class_->currentIndex() > 0)
        filter.schoolClass = class_->currentText();
    if (level_->currentIndex() > 0)
        filter.level = Level(level_->currentData().toInt());
    switch (Days(days_->currentIndex())) {
    case Days::All: break;
    // The date is read at each call, so a filter asked for after midnight means the new day.
    case Days::Today: filter.since = filter.until = QDate::currentDate(); break;
    case Days::Between:
        filter.since = since_->date();
        filter.until = until_->date();
        break;
    }
    filter.lastOfEachPupil = lastOfEachPupil_->isChecked();
    return filter;
}

void FilterRow::offerClasses(const QStringList &classes)
{
    QStringList offered;
    // Starts at 1 to pass over the entry for all classes. The same classes in the same order leave
    // the list untouched.
    for (int at = 1; at < class_->count(); ++at)
        offered << class_->itemText(at);
    if (offered == classes)
        return;
    // Remembered before `clear`, which loses the choice.
    const QString chosen = class_->currentIndex() > 0 ? class_->currentText() : QString();
    // Clearing and refilling change the current index several times. Unblocked, each change would
    // send out a filter made from a half-filled list.
    const QSignalBlocker quiet(class_);
    class_->clear();
    class_->addItem(everyClass);
    class_->addItems(classes);
    // The entry for all classes shifts the rest by one: "8Б" in "8А", "8Б" is found at 1 and
    // selected at 2. A class no longer offered gives -1 + 1 = 0, all classes, and with nothing
    // chosen before, -1 is raised to 0.
    class_->setCurrentIndex(std::max(0, int(classes.indexOf(chosen)) + (chosen.isEmpty() ? 0 : 1)));
}

} // namespace physics
