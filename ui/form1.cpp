// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form1.h"

#include "ui/access/accessible_widgets.h"
#include "ui/access/pupil_access.h"
#include "ui/controls/caption_label.h"
#include "ui/controls/face_button.h"
#include "ui/controls/frame_box.h"
#include "ui/controls/option_button.h"
#include "ui/pictures/picture_decoding.h"
#include "ui/pictures/picture_view.h"
#include "ui/window/control_table.h"
#include "ui/window/embedded_fonts.h"
#include "ui/window/lesson_taking.h"
#include "ui/window/pupil_dialog.h"

#include "assets/picture_resources.h"
#include "content/program_identity.h"
#include "engine/controls.h"
#include "journal/pupil_names.h"

#include <QMessageBox>
#include <QScreen>

namespace physics {
namespace {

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
    setWindowTitle(QString::fromUtf8(programTitle));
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
    access_ = new PupilAccess(*this, controls_);
    connectHandlers();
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

void Form1::connectHandlers()
{
    access_->onPress(okButton, [this] { engine_.okClicked(); });
    access_->onPress(stepButton, [this] { runAnswerStep(); });
    access_->onPress(gradeButton, [this] { engine_.gradeClicked(); });
    for (Level level : allLevels)
        access_->onPress(levelButton(level), [this, level] { engine_.levelClicked(level); });
}

// While a handler disables or hides the focused button, the toolkit would pass the focus on at
// once, to whatever can take it at that moment (an answer about to be disabled too), and a screen
// reader would read each stop on the way. Held, the focus moves once, when the handler is done.
bool Form1::focusNextPrevChild(bool next)
{
    return access_->holdsFocus() || QWidget::focusNextPrevChild(next);
}

// The result is handed over as the mark is shown; the journal's thread does the writing.
void Form1::handResultsTo(std::function<void(TestResult)> keep, std::optional<QString> accountName)
{
    askWhoTakesTheTests({nullptr, nullptr, std::move(keep)}, std::move(accountName));
}

void Form1::takeTestsInLessons(LessonTaking &lesson, std::optional<QString> accountName)
{
    lesson_ = &lesson;
    askWhoTakesTheTests({[this](const TestResult &begun) {
                             showDelivery({});
                             lesson_->started(begun);
                         },
                         [this](int question, int rightSoFar) { lesson_->judged(question, rightSoFar); },
                         [this](TestResult result) { lesson_->graded(std::move(result)); }},
                        std::move(accountName));
    connect(&lesson, &LessonTaking::awaitingReceipt, this,
            [this](const QString &) { showDelivery(QStringLiteral("результат ещё не у учителя")); });
    connect(&lesson, &LessonTaking::refusedForGood, this, [this](const QString &, const QString &detail) {
        const QString news = QStringLiteral("учитель не принял тест: %1").arg(detail);
        showDelivery(news);
        access_->tell(news);
    });
    connect(&lesson, &LessonTaking::receipted, this, [this](const QString &pupil, const QDateTime &at) {
        const QString news = QStringLiteral("Результат у учителя: %1, %2").arg(pupil, at.toString(QStringLiteral("HH:mm")));
        showDelivery(news);
        access_->tell(news);
    });
}

// In the title, which every pupil sees and a screen reader reads with the window, and which moves
// none of the designed controls.
void Form1::showDelivery(const QString &news)
{
    const QString title = QString::fromUtf8(programTitle);
    setWindowTitle(news.isEmpty() ? title : QStringLiteral("%1 — %2").arg(title, news));
}

void Form1::askWhoTakesTheTests(TestRecord record, std::optional<QString> accountName)
{
    recorder_ = std::make_unique<ResultRecorder>(std::move(record));
    // A login standing for a name ("pupil07") breaks a name's rules, and a result under it would
    // be no result to the teacher: then the pupil is asked after all.
    if (accountName && !nameRefusal(*accountName))
        accountName_ = tidyEntry(*accountName);
    engine_.reportTo(recorder_.get());
}

// Asked at the press that starts a test, before the engine hears of it: a pupil who cancels is
// back at the level choice exactly as before the press.
bool Form1::askWhoTakesTheTest()
{
    std::optional<LessonSearch> search;
    if (lesson_)
        search = LessonSearch{[this] { return lesson_->probeTargets(); }, lesson_->port(), lastLessonCode_};
    PupilDialog dialog(lastClass_, !accountName_, std::move(search), this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    lastClass_ = dialog.schoolClass();
    if (lesson_) {
        lastLessonCode_ = dialog.lessonCode();
        lesson_->takeNextTestIn(dialog.lesson());
    }
    recorder_->takenBy(accountName_.value_or(dialog.pupil()), lastClass_);
    return true;
}

void Form1::runAnswerStep()
{
    if (recorder_ && engine_.stepStartsTest() && !askWhoTakesTheTest())
        return;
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
