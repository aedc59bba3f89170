#include "pupil.h"

#include "content/question_bank.h"
#include "engine/test_engine.h"
#include "ui/form1.h"

#include <QApplication>
#include <QMouseEvent>
#include <QtTest/qtestspontaneevent.h>

namespace bench {
namespace {

class PaintSeen : public QObject {
public:
    explicit PaintSeen(QWidget &window) : window_(window) { window_.installEventFilter(this); }
    ~PaintSeen() override { window_.removeEventFilter(this); }
    bool seen() const { return seen_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &window_ && event->type() == QEvent::Paint)
            seen_ = true;
        return false;
    }

private:
    QWidget &window_;
    bool seen_ = false;
};

} // namespace

void showFirstFrame(QWidget &window)
{
    const PaintSeen paint(window);
    window.show();
    while (!paint.seen())
        QCoreApplication::processEvents();
}

void settle()
{
    QCoreApplication::sendPostedEvents();
}

namespace {

// Marked spontaneous, as the window system's are, so that the toolkit also moves the focus to a
// button clicked, as for a pupil. The header used for it is inline only: the memory driver
// carries no test library that the program itself would not.
void sendMouse(QWidget *receiver, QEvent::Type type, QPoint local)
{
    const QPointF global = receiver->mapToGlobal(QPointF(local));
    QMouseEvent event(type, QPointF(local), global, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(receiver, &event);
}

} // namespace

void click(physics::Form1 &form, physics::Control control)
{
    QWidget *target = form.control(control);
    const QPoint at = target->mapTo(&form, target->rect().center());
    if (QWidget *hit = form.childAt(at)) {
        const QPoint local = hit->mapFrom(&form, at);
        sendMouse(hit, QEvent::MouseButtonPress, local);
        sendMouse(hit, QEvent::MouseButtonRelease, local);
    }
    settle();
}

std::string_view pressName(PressKind kind)
{
    switch (kind) {
    case PressKind::Ok: return "Ok";
    case PressKind::Level: return "level";
    case PressKind::Start: return "start";
    case PressKind::Answer: return "answer";
    case PressKind::Next: return "next";
    case PressKind::Finish: return "finish";
    case PressKind::Grade: break;
    }
    return "grade";
}

std::vector<Press> wholeTest(physics::Level level)
{
    using namespace physics;
    std::vector<Press> presses{{PressKind::Ok, command(3)}, {PressKind::Level, levelButton(level)},
                               {PressKind::Start, command(2)}};
    for (int number = 1; number <= questionsPerLevel; ++number) {
        presses.push_back({PressKind::Answer, answerButton(question(level, number)->correct)});
        presses.push_back({number < questionsPerLevel ? PressKind::Next : PressKind::Finish, command(2)});
    }
    presses.push_back({PressKind::Grade, command(1)});
    return presses;
}

} // namespace bench
