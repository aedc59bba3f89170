// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/pupil_access.h"

#include "ui/access/announcer.h"
#include "ui/access/press_news.h"
#include "ui/access/spoken_text.h"
#include "ui/window/widget_window.h"

#include "engine/controls.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QShortcut>

#include <algorithm>
#include <optional>

namespace physics {
namespace {

// The order the Tab key follows, skipping controls that cannot be used.
constexpr Control focusOrder[] = {levelButton(Level::Simple), levelButton(Level::Medium), levelButton(Level::Hard),
                                  answerButton('A'), answerButton('B'), answerButton('C'), answerButton('D'),
                                  gradeButton, stepButton, okButton};

// Nothing on screen shows the keys, and a question's news no longer names its picture, so a
// listener is told both on the way into each test, on the button that starts it, and not again
// within the test, where every return to that button would repeat it.
// In words, not digits: "от 1 до 4" is read "от один до четыре".
constexpr char16_t keysTold[] = u"Клавиши от одного до четырёх выбирают ответ. Клавиша ноль читает рисунок к вопросу.";

} // namespace

PupilAccess::PupilAccess(QWidget &form, WidgetWindow &controls)
    : QObject(&form), form_(form), controls_(controls), announcer_(new Announcer(&form))
{
    setFocusOrder();
    tellKeysOnStart();
    labelAnswerButtons();
    selectAnswersByNumber();
    readPictureByKey();
}

// Every button that runs a handler is watched, so that the way its press began is never one left
// over from another button.
void PupilAccess::tell(const QString &sentence)
{
    announcer_->say(sentence);
}

void PupilAccess::onPress(Control button, std::function<void()> handler)
{
    QWidget *widget = controls_.widget(button);
    widget->installEventFilter(this);
    connect(static_cast<QAbstractButton *>(widget), &QAbstractButton::clicked, this,
            [this, button, handler = std::move(handler)] { press(button, handler); });
}

void PupilAccess::setFocusOrder()
{
    for (std::size_t i = 1; i < std::size(focusOrder); ++i)
        QWidget::setTabOrder(controls_.widget(focusOrder[i - 1]), controls_.widget(focusOrder[i]));
}

// The step button describes the keys while it starts a test. Its caption alone says so: every
// handler that ends or begins a test sets it.
void PupilAccess::tellKeysOnStart()
{
    QWidget *button = controls_.widget(stepButton);
    const bool starts = controls_.caption(stepButton) == QString::fromUtf8(startCaption);
    const QString told = starts ? QString::fromUtf16(keysTold) : QString();
    if (button->accessibleDescription() != told)
        button->setAccessibleDescription(told);
}

// A screen reader on the button "B" also reads the answer that stands beside it.
void PupilAccess::labelAnswerButtons()
{
    for (char letter : answerLetters)
        static_cast<QLabel *>(controls_.widget(answerLabel(letter)))->setBuddy(controls_.widget(answerButton(letter)));
}

// Keys 1 to 4, on the main keyboard or the keypad, select the answers A to D: the digits stand on
// the same keys in the Russian layout as in the Latin one. A disabled answer ignores its key.
void PupilAccess::selectAnswersByNumber()
{
    for (int n = 0; n < int(std::size(answerLetters)); ++n) {
        const char letter = answerLetters[n];
        // A screen reader is not told of the key, nor of a choice away from the focus: it hears
        // what it would on moving to the answer and selecting it.
        const auto choose = [this, letter] {
            if (!controls_.isUsable(answerButton(letter)))
                return;
            static_cast<QAbstractButton *>(controls_.widget(answerButton(letter)))->click();
            if (announcer_->isHeard())
                announcer_->say(sentences({QString(QChar::fromLatin1(letter)), controls_.caption(answerLabel(letter)),
                                           QStringLiteral("выбрано")}));
        };
        for (const QKeyCombination key : {QKeyCombination(Qt::Key(Qt::Key_1 + n)),
                                          QKeyCombination(Qt::KeypadModifier, Qt::Key(Qt::Key_1 + n))})
            connect(new QShortcut(key, &form_), &QShortcut::activated, this, choose);
    }
}

// The key 0 reads the picture on top with its description: a listener's way to the picture a
// sighted pupil looks at, from wherever the focus is.
void PupilAccess::readPictureByKey()
{
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_0), QKeyCombination(Qt::KeypadModifier, Qt::Key_0)})
        connect(new QShortcut(key, &form_), &QShortcut::activated, this, [this] {
            if (announcer_->isHeard())
                announcer_->say(pictureOnTopWords(controls_, true));
        });
}

void PupilAccess::press(Control pressed, const std::function<void()> &handler)
{
    const bool hadFocus = controls_.widget(pressed)->hasFocus() && !std::exchange(pressedByMouse_, false);
    std::optional<PressNews> news;
    if (announcer_->isHeard())
        news.emplace(controls_);
    focusHeld_ = hadFocus;
    handler();
    focusHeld_ = false;
    if (hadFocus && !controls_.isUsable(pressed))
        moveFocusOnFrom(pressed);
    tellKeysOnStart();
    if (news)
        announcer_->say(news->sinceThen());
}

// A keyboard pupil whose button has just gone (hidden or disabled by its own press) goes on from
// where it stood, as Tab would take it: "Ok" leads into the level choice, the last "ввод" to
// "оценка", "оценка" to "Ok". Left alone, the toolkit would leave the focus on nothing or on a
// control that cannot be used.
void PupilAccess::moveFocusOnFrom(Control pressed)
{
    const auto at = std::find(std::begin(focusOrder), std::end(focusOrder), pressed);
    const std::size_t count = std::size(focusOrder);
    for (std::size_t step = 1; step < count; ++step) {
        const Control next = focusOrder[(std::size_t(at - std::begin(focusOrder)) + step) % count];
        if (controls_.isUsable(next)) {
            controls_.widget(next)->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool PupilAccess::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        pressedByMouse_ = true;
    else if (event->type() == QEvent::KeyPress)
        pressedByMouse_ = false;
    return QObject::eventFilter(watched, event);
}

} // namespace physics
