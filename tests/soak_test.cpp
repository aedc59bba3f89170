// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A pupil who clicks at random on the real window, tens of thousands of times, with everything the
// phases promise checked after every click. The expected state comes from a small model of the
// phase table driven only by which button was clicked, never from the engine.
//
// SOAK_SEED replays a run (every run prints its seed, and a failure names it with the click that
// broke); SOAK_EVENTS sets the number of clicks.

#include "tests/support/phase_check.h"
#include "tests/support/real_window.h"

#include "assets/picture_resources.h"
#include "content/question_bank.h"
#include "engine/controls.h"
#include "engine/grading.h"
#include "engine/test_engine.h"

#include <QApplication>
#include <QImageReader>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

using namespace physics;

namespace {

// Every button a pupil can aim at. A click goes through RealWindow::click, so one on a hidden or
// disabled button lands where it would for a pupil: on what lies under it, or nowhere.
constexpr std::array<Control, 10> buttons{
    levelButton(Level::Simple), levelButton(Level::Medium), levelButton(Level::Hard),
    answerButton('A'), answerButton('B'), answerButton('C'), answerButton('D'),
    gradeButton, stepButton, okButton};

const char *levelName(Level level)
{
    static const char *const names[] = {"simple", "medium", "hard"};
    return names[static_cast<int>(level)];
}

// The phase table (tests/phases.md) as a machine: which buttons take a click in each phase, and
// where a click leads.
class PhaseModel {
public:
    bool clickable(Control control) const
    {
        switch (phase_) {
        case Phase::TitleScreen:
        case Phase::GradeShown: return control == okButton;
        case Phase::LevelChoice: return isLevelButton(control);
        case Phase::ReadyToStart: return isLevelButton(control) || control == stepButton;
        case Phase::TestRunning: return isAnswerButton(control) || control == stepButton;
        case Phase::TestFinished: break;
        }
        return control == gradeButton;
    }

    void click(Control control)
    {
        if (!clickable(control))
            return;
        if (control == okButton) {
            phase_ = Phase::LevelChoice;
            score_ = 0;
        } else if (isLevelButton(control)) {
            for (Level level : allLevels)
                if (control == levelButton(level))
                    level_ = level;
            phase_ = Phase::ReadyToStart;
        } else if (isAnswerButton(control)) {
            for (char letter : answerLetters)
                if (control == answerButton(letter))
                    answer_ = letter;
        } else if (control == gradeButton) {
            phase_ = Phase::GradeShown;
        } else if (phase_ == Phase::ReadyToStart) {
            tested_ = *level_;
            onScreen_ = 1;
            right_ = {};
            phase_ = Phase::TestRunning;
        } else {
            const bool right = answer_ == rightLetter();
            right_[static_cast<std::size_t>(onScreen_ - 1)] = right;
            score_ += right ? 1 : 0;
            if (onScreen_ == questionsPerLevel)
                phase_ = Phase::TestFinished;
            else
                ++onScreen_;
        }
    }

    Phase phase() const { return phase_; }
    std::optional<Level> level() const { return level_; }
    std::optional<char> answer() const { return answer_; }
    Level tested() const { return tested_; }
    int score() const { return score_; }
    char rightLetter() const { return question(tested_, onScreen_)->correct; }

    ExpectedPhase expected() const
    {
        switch (phase_) {
        case Phase::TitleScreen:
        case Phase::LevelChoice: return {phase_, titlePicture.number};
        case Phase::ReadyToStart: return {phase_, levelPicture(*level_).number};
        case Phase::TestRunning: return {phase_, questionPicture(tested_, onScreen_).number, onScreen_};
        case Phase::TestFinished: return {phase_, endOfTestPicture.number};
        case Phase::GradeShown: break;
        }
        return {phase_, gradePicture(markFor(tested_, score_)).number};
    }

    // Only the level under test counts its presses: press N shows question N, press 11 ends.
    int counterOf(Level level) const
    {
        if (level != tested_)
            return 0;
        if (phase_ == Phase::TestRunning)
            return onScreen_;
        return phase_ == Phase::TestFinished ? questionsPerLevel + 1 : 0;
    }

    // The score of the test taken stays until "Ok"; every other score is 0.
    int scoreOf(Level level) const
    {
        const bool kept = phase_ == Phase::TestRunning || phase_ == Phase::TestFinished || phase_ == Phase::GradeShown;
        return kept && level == tested_ ? score_ : 0;
    }

    // The markers of answered questions tell right from wrong; every other one is unmarked, as
    // designed and as grading leaves it.
    Verdict verdictOf(int number) const
    {
        const int answered = phase_ == Phase::TestRunning    ? onScreen_ - 1
                             : phase_ == Phase::TestFinished ? questionsPerLevel
                                                             : 0;
        if (number > answered)
            return Verdict::Unmarked;
        return right_[static_cast<std::size_t>(number - 1)] ? Verdict::Right : Verdict::Wrong;
    }

private:
    Phase phase_ = Phase::TitleScreen;
    std::optional<Level> level_;   // no handler clears the level buttons
    std::optional<char> answer_;   // nor the answer buttons, across tests too
    Level tested_ = Level::Simple;
    int onScreen_ = 0;
    std::array<bool, questionsPerLevel> right_{};
    int score_ = 0;
};

// Picks the next click. Mostly a button that takes a click, now and then any button at all. Each
// test is taken with a knowledge drawn at random, so that every grade band is reached: a pupil who
// knows the answer picks the right letter, and picks it before pressing the step button if another is set.
class RandomPupil {
public:
    explicit RandomPupil(std::uint64_t seed) : random_(seed) {}

    Control next(const PhaseModel &model)
    {
        if (model.phase() == Phase::ReadyToStart)
            knowledge_ = below(5) * 25;  // 0, 25, 50, 75 or 100 per cent
        Control control = buttons[below(buttons.size())];
        if (below(4) != 0) {
            std::vector<Control> usable;
            for (Control candidate : buttons)
                if (model.clickable(candidate))
                    usable.push_back(candidate);
            control = usable[below(usable.size())];
        }
        if (model.phase() == Phase::TestRunning && (isAnswerButton(control) || control == stepButton) &&
            model.answer() != model.rightLetter() && below(100) < knowledge_)
            control = answerButton(model.rightLetter());
        return control;
    }

private:
    // Plain modulo, so that a seed replays the same clicks with any standard library.
    std::size_t below(std::size_t bound) { return static_cast<std::size_t>(random_() % bound); }

    std::mt19937_64 random_;
    std::size_t knowledge_ = 0;
};

std::uint64_t seedFromEnvironment()
{
    if (const char *given = std::getenv("SOAK_SEED"); given && *given)
        return std::strtoull(given, nullptr, 10);
    return std::random_device{}();
}

long long eventsFromEnvironment()
{
    const char *given = std::getenv("SOAK_EVENTS");
    return given && *given ? std::atoll(given) : 100000;
}

const char *verdictText(Verdict verdict)
{
    static const char *const texts[] = {"unmarked", "marked right", "marked wrong"};
    return texts[static_cast<int>(verdict)];
}

// Everything that the window, the session and the model disagree on after a click.
std::string broken(RealWindow &window, const PhaseModel &model)
{
    std::ostringstream out;
    out << phaseMismatches(window, model.expected());

    TestSession &session = window.form().engine().session();
    for (Level level : allLevels) {
        const int counter = counterOf(session, level);
        if (counter != model.counterOf(level))
            out << levelName(level) << " counter is " << counter << ", should be " << model.counterOf(level) << '\n';
        const int score = physics::scoreOf(session, level);
        if (score < 0 || score > questionsPerLevel)
            out << levelName(level) << " score " << score << " is outside 0 to 10\n";
        else if (score != model.scoreOf(level))
            out << levelName(level) << " score is " << score << ", should be " << model.scoreOf(level) << '\n';
    }

    for (int number = 1; number <= questionsPerLevel; ++number) {
        const Verdict seen = window.verdict(number);
        if (seen != model.verdictOf(number))
            out << controlName(marker(number)) << " is " << verdictText(seen) << ", should be "
                << verdictText(model.verdictOf(number)) << '\n';
    }

    for (Level level : allLevels)
        if (window.selected(levelButton(level)) != (model.level() == level))
            out << controlName(levelButton(level)) << (model.level() == level ? " should" : " should not") << " be selected\n";
    for (char letter : answerLetters)
        if (window.selected(answerButton(letter)) != (model.answer() == letter))
            out << controlName(answerButton(letter)) << (model.answer() == letter ? " should" : " should not")
                << " be selected\n";

    // The program has no message of its own in use: the one it has is for a score that cannot overflow.
    if (QApplication::topLevelWidgets().size() != 1)
        out << "a window besides Form1 was opened\n";
    return out.str();
}

// What the event loop paints after a click, read back from the screen: the picture area must hold
// the pixels of the picture the phase names.
class PaintedPictures {
public:
    std::string mismatch(RealWindow &window, int picture);

private:
    std::map<int, QImage> decoded_;  // decoding a picture for every click would double the run
};

std::string PaintedPictures::mismatch(RealWindow &window, int picture)
{
    QCoreApplication::processEvents();
    Form1 &form = window.form();
    const QRect area = window.widget(image(picture))->geometry();
    const QImage onScreen = form.screen()
                                ->grabWindow(form.winId(), area.x(), area.y(), area.width(), area.height())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
    if (onScreen.isNull())
        return "the picture area could not be read back from the screen\n";
    QImage &wanted = decoded_[picture];
    if (wanted.size() != onScreen.size()) {
        QImageReader reader(pictureResource(picture));
        reader.setScaledSize(onScreen.size());
        wanted = reader.read().convertToFormat(QImage::Format_RGB32);
    }
    if (wanted.size() != onScreen.size())
        return "Image" + std::to_string(picture) + " could not be decoded\n";
    // Ways of scaling a picture to its view differ pixel by pixel at every edge, but hardly in
    // the mean of a 9 x 9 block: there two ways differ by a few levels at most, while any two of
    // the pictures differ by far more than 24 in some block.
    constexpr int block = 9;
    int differing = 0;
    for (int top = 0; top + block <= wanted.height(); top += block)
        for (int left = 0; left + block <= wanted.width(); left += block) {
            int sums[2][3] = {};
            for (int y = top; y < top + block; ++y) {
                const auto *seen = reinterpret_cast<const QRgb *>(onScreen.constScanLine(y));
                const auto *drawn = reinterpret_cast<const QRgb *>(wanted.constScanLine(y));
                for (int x = left; x < left + block; ++x) {
                    sums[0][0] += qRed(seen[x]), sums[0][1] += qGreen(seen[x]), sums[0][2] += qBlue(seen[x]);
                    sums[1][0] += qRed(drawn[x]), sums[1][1] += qGreen(drawn[x]), sums[1][2] += qBlue(drawn[x]);
                }
            }
            for (int channel = 0; channel < 3; ++channel)
                if (std::abs(sums[0][channel] - sums[1][channel]) > 24 * block * block) {
                    ++differing;
                    break;
                }
        }
    if (differing > 0)
        return "the picture area differs from Image" + std::to_string(picture) + " in " + std::to_string(differing) +
               " blocks of " + std::to_string(block) + " x " + std::to_string(block) + " pixels\n";
    return {};
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void randomClicksKeepEveryPromise()
    {
        const std::uint64_t seed = seedFromEnvironment();
        const long long events = eventsFromEnvironment();
        qInfo("seed %llu, %lld clicks; replay with SOAK_SEED=%llu", static_cast<unsigned long long>(seed), events,
              static_cast<unsigned long long>(seed));

        RealWindow window;
        PhaseModel model;
        RandomPupil pupil(seed);
        PaintedPictures screen;
        // Reading the screen back after every click would double the run; every eighth click, and
        // the last, is enough to catch a picture that the state puts on top but the screen lacks.
        constexpr long long paintEvery = 8;
        std::deque<std::string> lastClicks;
        std::map<Phase, long long> phasesReached;
        std::map<std::pair<Level, int>, long long> gradesSeen;
        ++phasesReached[model.phase()];

        for (long long event = 1; event <= events; ++event) {
            const Control control = pupil.next(model);
            const Phase before = model.phase();
            window.click(control);
            model.click(control);

            lastClicks.push_back(controlName(control));
            if (lastClicks.size() > 16)
                lastClicks.pop_front();
            ++phasesReached[model.phase()];
            if (model.phase() == Phase::GradeShown && before == Phase::TestFinished)
                ++gradesSeen[{model.tested(), markFor(model.tested(), model.score())}];

            std::string wrong = broken(window, model);
            if (wrong.empty() && (event % paintEvery == 0 || event == events))
                wrong = screen.mismatch(window, model.expected().picture);
            if (!wrong.empty()) {
                std::string history;
                for (const std::string &name : lastClicks)
                    history += " " + name;
                const std::string message = "seed " + std::to_string(seed) + ", click " + std::to_string(event) +
                                            " of " + std::to_string(events) + " (" + controlName(control) + " in " +
                                            phaseName(before) + ", now " + phaseName(model.phase()) + "):\n" + wrong +
                                            "last clicks:" + history + "\nreplay with SOAK_SEED=" + std::to_string(seed);
                QFAIL(message.c_str());
            }
        }

        std::string grades;
        for (const auto &[taken, count] : gradesSeen)
            grades += std::string(" ") + levelName(taken.first) + "→" + std::to_string(taken.second) + ":" +
                      std::to_string(count);
        qInfo("tests graded:%s", grades.c_str());
        // A run that never reaches a phase or a grade band proves nothing about it: one of this
        // length takes every band of every level many times over.
        if (events >= 20000) {
            QCOMPARE(phasesReached.size(), std::size_t(6));
            QCOMPARE(gradesSeen.size(), std::size_t(2 + 3 + 4));
        }
    }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
