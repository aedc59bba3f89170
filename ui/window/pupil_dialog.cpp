// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/pupil_dialog.h"

#include "ui/controls/face_button.h"
#include "ui/window/embedded_fonts.h"
#include "ui/window/looks.h"

#include "journal/pupil_names.h"
#include "lesson/identifiers.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace physics {
namespace {

// The sizes of the window's own: its frame captions and answers, and its push buttons.
constexpr int textPixels = 16;
constexpr int buttonPixels = 20;
constexpr QSize buttonSize(137, 41);

FaceButton *button(const QString &caption, Rgb face, QWidget *parent)
{
    auto *made = new FaceButton(caption, toQColor(face), parent);
    made->setFont(controlFont(buttonPixels));
    made->setFixedSize(buttonSize);
    return made;
}

} // namespace

PupilDialog::PupilDialog(const QString &lastClass, bool asksName, std::optional<LessonSearch> lesson, QWidget *parent)
    : QDialog(parent), schoolClass_(new QLineEdit(lastClass, this)), refusal_(new QLabel(this)), search_(std::move(lesson))
{
    setObjectName(QStringLiteral("PupilDialog"));
    setWindowTitle(QStringLiteral("Кто проходит тест"));
    setModal(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(windowBackground));
    colours.setColor(QPalette::WindowText, toQColor(markerNumber));
    colours.setColor(QPalette::Base, toQColor(boxGrey));
    colours.setColor(QPalette::Text, toQColor(boxText));
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(controlFont(textPixels));

    auto *fields = new QFormLayout;
    const auto addField = [&](const QString &caption, QLineEdit *field, const QString &name) {
        field->setObjectName(name);
        field->setMinimumWidth(280);
        auto *label = new QLabel(caption, this);
        // Tied, a screen reader names the field by its label.
        label->setBuddy(field);
        fields->addRow(label, field);
    };
    addField(QStringLiteral("Класс"), schoolClass_, QStringLiteral("schoolClass"));
    if (asksName) {
        pupil_ = new QLineEdit(this);
        addField(QStringLiteral("Фамилия и имя"), pupil_, QStringLiteral("pupil"));
    }
    if (search_) {
        lessonCode_ = new QLineEdit(search_->lastCode, this);
        lessonCode_->setInputMethodHints(Qt::ImhDigitsOnly);
        addField(QStringLiteral("Код урока"), lessonCode_, QStringLiteral("lessonCode"));
    }

    // What a pupil typed comes back in it: never read as markup.
    refusal_->setTextFormat(Qt::PlainText);
    refusal_->setWordWrap(true);
    refusal_->setObjectName(QStringLiteral("refusal"));
    refusal_->hide();

    start_ = button(QStringLiteral("Начать"), stepButtonFace, this);
    FaceButton *start = start_;
    FaceButton *cancel = button(QStringLiteral("Отмена"), okButtonFace, this);
    start->setDefault(true);
    connect(start, &QPushButton::clicked, this, &PupilDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &PupilDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(start);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(refusal_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab goes down the dialog as it reads; the focus starts on the first field left to fill, so
    // the next pupil at a machine types their name at once under the class given before.
    QWidget *previous = schoolClass_;
    for (QWidget *next : {static_cast<QWidget *>(pupil_), static_cast<QWidget *>(lessonCode_), static_cast<QWidget *>(start),
                          static_cast<QWidget *>(cancel)})
        if (next)
            setTabOrder(std::exchange(previous, next), next);
    (pupil_ && !lastClass.trimmed().isEmpty() ? pupil_ : schoolClass_)->setFocus();
}

QString PupilDialog::schoolClass() const
{
    return tidyEntry(schoolClass_->text());
}

QString PupilDialog::pupil() const
{
    return pupil_ ? tidyEntry(pupil_->text()) : QString();
}

QString PupilDialog::lessonCode() const
{
    return lessonCode_ ? lessonCode_->text().trimmed() : QString();
}

void PupilDialog::accept()
{
    if (finder_)
        return;  // a search is under way: its answer decides
    if (const auto why = classRefusal(schoolClass_->text()))
        return refuse(schoolClass_, *why);
    if (pupil_)
        if (const auto why = nameRefusal(pupil_->text()))
            return refuse(pupil_, *why);
    found_.reset();
    const QString code = lessonCode();
    if (code.isEmpty())
        return QDialog::accept();
    if (!isLessonCode(code))
        return refuse(lessonCode_, QStringLiteral("Код урока — четыре цифры с доски; без кода тест пройдёт без урока"));
    findLesson(code);
}

// The search takes a second, the answers' whole window: the dialog says so and waits, its fields
// as they were.
void PupilDialog::findLesson(const QString &code)
{
    finder_ = new LessonFinder(search_->targets(), search_->port, this);
    connect(finder_, &LessonFinder::finished, this,
            [this, code](const std::vector<FoundLesson> &lessons) { takeLessons(code, lessons); });
    start_->setEnabled(false);
    refusal_->setText(QStringLiteral("Ищем урок %1…").arg(code));
    refusal_->show();
    finder_->find(code);
}

void PupilDialog::takeLessons(const QString &code, const std::vector<FoundLesson> &lessons)
{
    finder_->deleteLater();
    finder_ = nullptr;
    start_->setEnabled(true);
    if (lessons.size() == 1) {
        found_ = lessons.front();
        return QDialog::accept();
    }
    if (lessons.empty())
        return refuse(lessonCode_, QStringLiteral("Урок %1 не найден: проверьте код на доске").arg(code));
    QStringList machines;
    for (const FoundLesson &lesson : lessons)
        machines << lesson.machine;
    refuse(lessonCode_, QStringLiteral("Код %1 отвечает на двух уроках сразу (%2): скажите учителю")
                            .arg(code, machines.join(QStringLiteral(", "))));
}

// A screen reader hears the reason with the field, as the focus comes back to it.
void PupilDialog::refuse(QLineEdit *field, const QString &why)
{
    refusal_->setText(why);
    refusal_->show();
    for (QLineEdit *each : {schoolClass_, pupil_, lessonCode_})
        if (each)
            each->setAccessibleDescription(each == field ? why : QString());
    field->setFocus(Qt::OtherFocusReason);
}

} // namespace physics
