// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form1.h"

#include "ui/access/accessible_widgets.h"
#include "ui/access/announcer.h"
#include "ui/controls/caption_label.h"
#include "ui/window/control_table.h"
#include "ui/window/embedded_fonts.h"
#include "ui/controls/face_button.h"
#include "ui/controls/frame_box.h"
#include "ui/controls/option_button.h"
#include "ui/pictures/picture_decoding.h"
#include "ui/pictures/picture_view.h"
#include "ui/access/press_news.h"
#include "ui/access/spoken_text.h"

#include "assets/picture_resources.h"
#include "engine/controls.h"
#include "journal/journal.h"

#include <QMessageBox>
#include <QScreen>
#include <QShortcut>

#include <optional>

namespace physics {
namespace {

// The order the Tab key follows, skipping controls that cannot be used.
constexpr Control focusOrder[] = {levelButton(Level::Simple), levelButton(Level::Medium), levelButton(Level::Hard),
                                  answerButton('A'), answerButton('B'), answerButton('C'), answerButton('D'),
                                  gradeButton, stepButton, okButton};

QFont fontOf(const ControlSettings &row)
{
    return row.fontPixels > 0 ? controlFont(row.fontPixels) : defaultLabelFont();
}

QWidget *createWidget(const ControlSettings &row, QWidget *parent)
{
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.control.kind) {
    case ControlKind::Frame:
        return new FrameBox(caption, fontOf(row), toQColor(*row.back), toQColor(row.text), parent);
    case ControlKind::Option:
        return new OptionButton(caption, toQColor(*row.back), toQColor(row.text), parent);
    case ControlKind::Command:
        return new FaceButton(caption, toQColor(*row.back), parent);
    case ControlKind::Label: {
        const QColor text = row.textSource == TextSource::SystemHighlight
                                ? parent->palette().color(QPalette::Active, QPalette::Highlight)
                                : toQColor(row.text);
        auto *label = new CaptionLabel(caption, toQColor(*row.back), text, row.centred, parent);
        if (row.bordered)
            label->setFrameShape(QFrame::Box);
        return label;
    }
    case ControlKind::Image:
        break;
    }
    return new PictureView(pictureResource(row.control.number), pictureWordsResource(row.control.number), parent);
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent),
      pictures_(engine_.session(), controls_, [this](int n) { return static_cast<PictureView *>(control(image(n))); })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Электрические явления"));
    setWindowIcon(QIcon(QPixmap::fromImage(windowIconImage())));
    setFixedSize(clientWidth, clientHeight);
    // The first frame shows the title picture. It is decoded on another core meanwhile, as loading
    // the fonts and building the controls take longer than decoding it.
    auto titleDecoding = decodePicture(pictureResource(titlePicture.number),
                                       (QSizeF(pictureArea.size()) * devicePixelRatioF()).toSize(), Decode::Elsewhere);
    QPalette background = palette();
    background.setColor(QPalette::Window, toQColor(windowBackground));
    setPalette(background);
    setAutoFillBackground(true);
    // Set before any control exists, so that none of them lays out its caption in a system face
    // first: loading a face costs memory even when nothing is drawn with it.
    setFont(defaultLabelFont());
    installAccessibleWidgets();

    createControls();
    static_cast<PictureView *>(control(titlePicture))->adoptDecoding(std::move(titleDecoding));
    stackPictures();
    setFocusOrder();
    labelAnswerButtons();
    selectAnswersByNumber();
    readPictureByKey();
    connectHandlers();
    announcer_ = new Announcer(this);
    engine_.load();
}

void Form1::createControls()
{
    for (const ControlSettings &row : controlTable()) {
        QWidget *parent = row.parentFrame ? controls_.widget(*row.parentFrame) : this;
        QWidget *widget = createWidget(row, parent);
        widget->setObjectName(QString::fromStdString(controlName(row.control)));
        widget->setGeometry(row.rect);
        widget->setFont(fontOf(row));
        controls_.add(row.control, widget);
    }
}

// A higher-numbered picture lies above every lower-numbered one; the handlers rely on it.
void Form1::stackPictures()
{
    for (int n = titlePicture.number; n <= pictureCount; ++n)
        control(image(n))->raise();
}

void Form1::setFocusOrder()
{
    for (std::size_t i = 1; i < std::size(focusOrder); ++i)
        setTabOrder(control(focusOrder[i - 1]), control(focusOrder[i]));
}

// A screen reader on the button "B" also reads the answer that stands beside it.
void Form1::labelAnswerButtons()
{
    for (char letter : answerLetters)
        static_cast<QLabel *>(control(answerLabel(letter)))->setBuddy(control(answerButton(letter)));
}

// Keys 1 to 4, on the main keyboard or the keypad, select the answers A to D: the digits stand on
// the same keys in the Russian layout as in the Latin one. A disabled answer ignores its key.
void Form1::selectAnswersByNumber()
{
    for (int n = 0; n < int(std::size(answerLetters)); ++n) {
        auto *answer = static_cast<QAbstractButton *>(control(answerButton(answerLetters[n])));
        const char letter = answerLetters[n];
        // A screen reader is not told of the key, nor of a choice away from the focus: it hears
        // what it would on moving to the answer and selecting it.
        const auto choose = [this, answer, letter] {
            if (!controls_.isUsable(answerButton(letter)))
                return;
            answer->click();
            announcer_->say(sentences({QString(QChar::fromLatin1(letter)), controls_.caption(answerLabel(letter)),
                                       QStringLiteral("выбрано")}));
        };
        for (const QKeyCombination key : {QKeyCombination(Qt::Key(Qt::Key_1 + n)),
                                          QKeyCombination(Qt::KeypadModifier, Qt::Key(Qt::Key_1 + n))})
            connect(new QShortcut(key, this), &QShortcut::activated, this, choose);
    }
}

// The key 0 reads the picture on top with its description: a listener's way to the picture a
// sighted pupil looks at, from wherever the focus is.
void Form1::readPictureByKey()
{
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_0), QKeyCombination(Qt::KeypadModifier, Qt::Key_0)})
        connect(new QShortcut(key, this), &QShortcut::activated, this,
                [this] { announcer_->say(pictureOnTopWords(controls_, true)); });
}

void Form1::connectHandlers()
{
    const auto onClick = [this](Control control, std::function<void()> handler) {
        connect(static_cast<QAbstractButton *>(this->control(control)), &QAbstractButton::clicked, this,
                [this, control, handler] { handlePress(control, handler); });
    };
    onClick(okButton, [this] { engine_.okClicked(); });
    onClick(stepButton, [this] { runAnswerStep(); });
    onClick(gradeButton, [this] { grade(); });
    for (Level level : allLevels)
        onClick(levelButton(level), [this, level] { engine_.levelClicked(level); });
    for (Control button : {okButton, stepButton, gradeButton})
        control(button)->installEventFilter(this);
}

void Form1::handlePress(Control pressed, const std::function<void()> &handler)
{
    const bool hadFocus = control(pressed)->hasFocus() && !std::exchange(pressedByMouse_, false);
    std::optional<PressNews> news;
    if (announcer_->isHeard())
        news.emplace(controls_);
    focusHeld_ = hadFocus;
    handler();
    focusHeld_ = false;
    if (hadFocus && !controls_.isUsable(pressed))
        moveFocusOnFrom(pressed);
    if (news)
        announcer_->say(news->sinceThen());
}

// While a handler disables or hides the focused button, the toolkit would pass the focus on at
// once, to whatever can take it at that moment (an answer about to be disabled too), and a screen
// reader would read each stop on the way. Held, the focus moves once, when the handler is done.
bool Form1::focusNextPrevChild(bool next)
{
    return focusHeld_ || QWidget::focusNextPrevChild(next);
}

// A keyboard pupil whose button has just gone (hidden or disabled by its own press) goes on from
// where it stood, as Tab would take it: "Ok" leads into the level choice, the last "ввод" to
// "оценка", "оценка" to "Ok". Left alone, the toolkit would leave the focus on nothing or on a
// control that cannot be used.
void Form1::moveFocusOnFrom(Control pressed)
{
    const auto at = std::find(std::begin(focusOrder), std::end(focusOrder), pressed);
    const std::size_t count = std::size(focusOrder);
    for (std::size_t step = 1; step < count; ++step) {
        const Control next = focusOrder[(std::size_t(at - std::begin(focusOrder)) + step) % count];
        if (controls_.isUsable(next)) {
            control(next)->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        pressedByMouse_ = true;
    else if (event->type() == QEvent::KeyPress)
        pressedByMouse_ = false;
    return QWidget::eventFilter(watched, event);
}

void Form1::runAnswerStep()
{
    if (journal_)
        recorder_.beforeStep();
    try {
        engine_.answerStep();
    } catch (const ScoreOverflow &) {
        // Cannot happen in a test as taken: the score is reset before every test.
        auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                    QStringLiteral("Счёт сложного уровня достиг предела и больше не растёт. "
                                                   "Вернитесь к выбору уровня, чтобы начать тест заново."),
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
    if (journal_)
        recorder_.afterStep();
}

// The result is handed over as the mark is shown; the journal's thread does the writing.
void Form1::grade()
{
    engine_.gradeClicked();
    if (journal_)
        journal_->keep(recorder_.graded());
}

// Every frame, whatever changed in it, is painted in answer to the one repaint request of the
// window; once it is on screen the pictures to come can be readied.
bool Form1::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::UpdateRequest)
        pictures_.framePainted();
    return handled;
}

void Form1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (centred_ || !screen())
        return;
    centred_ = true;
    QRect placed = frameGeometry();
    placed.moveCenter(screen()->availableGeometry().center());
    move(placed.topLeft());
}

} // namespace physics
