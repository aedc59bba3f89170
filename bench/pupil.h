#pragma once

#include "engine/control.h"
#include "content/level.h"

#include <QWidget>

#include <string_view>
#include <vector>

namespace physics {
class Form1;
}

namespace bench {

// "First frame painted", the same for the bare window and Form1: show(), then run the event loop
// until the top-level widget has had its first paint event. The repaint manager paints the whole
// dirty region and flushes the backing store within the one sync that sends that paint event, so
// when the loop returns the frame is both painted and flushed. The condition is the paint itself
// rather than a stand-in for it such as the window reporting itself exposed, and the loop never
// sleeps (QTest's wait loop sleeps 10 ms whenever its condition is not met after a pass). A forced
// repaint() or grab() would paint everything a second time.
void showFirstFrame(QWidget &window);

// Delivers what an action has posted. The widgets a handler changes only mark themselves dirty
// and post one UpdateRequest to the top level; delivering it paints every dirty widget (decoding
// a picture shown for the first time) and flushes the backing store: the repaint that follows.
void settle();

// A left click at the centre of a control, delivered to whatever the pupil would hit there, then
// the repaint that follows.
void click(physics::Form1 &form, physics::Control control);

enum class PressKind { Ok, Level, Start, Answer, Next, Finish, Grade };
inline constexpr PressKind allPressKinds[] = {PressKind::Ok,   PressKind::Level,  PressKind::Start, PressKind::Answer,
                                              PressKind::Next, PressKind::Finish, PressKind::Grade};
std::string_view pressName(PressKind kind);

struct Press {
    PressKind kind;
    physics::Control control;
};

// Every press of one whole test from the title screen, answering each question with its key:
// "Ok", the level, "начать", then ten times an answer and "ввод", then "оценка".
std::vector<Press> wholeTest(physics::Level level);

} // namespace bench
