// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/phase_check.h"

#include "content/question_bank.h"
#include "engine/controls.h"
#include "engine/test_engine.h"

#include <set>
#include <sstream>

namespace physics {
namespace {

// Compares a window with what a phase demands and gathers the differences as lines of text, so one
// call can report several instead of stopping at the first. phaseMismatches takes the part fixed
// by the phase from rowOf, then passes one Report to the helpers for markers, labels and pictures,
// whose demands also depend on the question and picture in ExpectedPhase. A running test is not
// told its level: questionOnScreen finds it from the picture number. The window is only read,
// through WindowView.
enum class Shown { Hidden, ShownDisabled, ShownEnabled, HiddenDisabled };

struct Row {
    Shown ok;
    Shown grade;
    // Held against stepButton; its caption is compared even in the phase where the button is
    // hidden.
    Shown start;
    const char *stepCaption;
    bool levelChoiceEnabled;
    // Covers the question frame, the answer frame and each answer button alike.
    bool answersEnabled;
};

// One row per phase, as the phase table lists them; Shown::Hidden leaves the enabled state open.
Row rowOf(Phase phase)
{
    switch (phase) {
    case Phase::TitleScreen:
        return {Shown::ShownEnabled, Shown::HiddenDisabled, Shown::HiddenDisabled, startCaption, false, false};
    case Phase::LevelChoice:
        return {Shown::Hidden, Shown::ShownDisabled, Shown::ShownDisabled, startCaption, true, false};
    case Phase::ReadyToStart:
        return {Shown::Hidden, Shown::ShownDisabled, Shown::ShownEnabled, startCaption, true, false};
    case Phase::TestRunning:
        return {Shown::Hidden, Shown::ShownDisabled, Shown::ShownEnabled, enterCaption, false, true};
    case Phase::TestFinished:
        return {Shown::Hidden, Shown::ShownEnabled, Shown::ShownDisabled, enterCaption, false, false};
    // Leaves the switch for the return below it, which gives every path a row.
    case Phase::GradeShown:
        break;
    }
    return {Shown::ShownEnabled, Shown::Hidden, Shown::Hidden, enterCaption, false, false};
}

class Report {
public:
    // The message is built before the call even when the check holds, so building it must work in
    // both cases.
    void expect(bool holds, const std::string &what)
    {
        if (!holds)
            out_ << what << '\n';
    }
    std::string text() const { return out_.str(); }

private:
    std::ostringstream out_;
};

void expectShown(Report &report, const WindowView &window, Control control, Shown expected)
{
    const std::string name = controlName(control);
    const bool visible = window.visible(control);
    switch (expected) {
    case Shown::Hidden:
        report.expect(!visible, name + " should be hidden");
        break;
    case Shown::HiddenDisabled:
        // A hidden button that is still enabled fails here, while Shown::Hidden would accept it.
        report.expect(!visible && !window.enabled(control), name + " should be hidden and disabled");
        break;
    case Shown::ShownDisabled:
        report.expect(visible && !window.enabled(control), name + " should be shown and disabled");
        break;
    case Shown::ShownEnabled:
        report.expect(visible && window.enabled(control), name + " should be shown and enabled");
        break;
    }
}

// With question 3 on screen, markers 1 to 3 must be shown, 1 and 2 must carry a verdict, 3 must
// have none yet, and those from 4 on must be hidden and unmarked.
void expectMarkers(Report &report, const WindowView &window, const ExpectedPhase &expected)
{
    for (int question = 1; question <= questionsPerLevel; ++question) {
        const Control shownMarker = marker(question);
        const std::string name = controlName(shownMarker);
        const bool marked = window.verdict(question) != Verdict::Unmarked;
        switch (expected.phase) {
        case Phase::TestRunning:
            report.expect(window.visible(shownMarker) == (question <= expected.question),
                          name + (question <= expected.question ? " should be shown" : " should be hidden"));
            if (question < expected.question)
                report.expect(marked, name + " should be marked right or wrong");
            else
                report.expect(!marked, name + " should be unmarked");
            break;
        case Phase::TestFinished:
            report.expect(window.visible(shownMarker) && marked, name + " should be shown and marked right or wrong");
            break;
        case Phase::LevelChoice:
        case Phase::GradeShown:
            report.expect(!window.visible(shownMarker) && !marked, name + " should be hidden and unmarked");
            break;
        // The title screen and the ready phase: only visibility is checked, the verdict is left
        // open.
        default:
            report.expect(!window.visible(shownMarker), name + " should be hidden");
        }
    }
}

// The row of the bank on screen in a running test: the one whose picture the pupil sees.
const Question *questionOnScreen(const ExpectedPhase &expected)
{
    // Question numbers repeat from level to level, so the number alone does not pick a row; the
    // picture decides. A level without that question is skipped before its picture is compared.
    for (Level level : allLevels)
        if (const Question *row = question(level, expected.question);
            row && questionPicture(level, expected.question).number == expected.picture)
            return row;
    return nullptr;
}

// The question and answer labels carry the question on screen while a test runs and are empty in
// every other phase: empty as designed, and emptied again by the end of every test.
void expectQuestionLabels(Report &report, const WindowView &window, const ExpectedPhase &expected)
{
    const Control labels[] = {questionLabel, answerLabel('A'), answerLabel('B'), answerLabel('C'), answerLabel('D')};
    // Starts as empty strings, which is already the right expectation for every phase but a
    // running test. The order follows labels: the question first, then answers A to D, so answer n
    // lands at n + 1.
    std::string wanted[std::size(labels)];
    if (expected.phase == Phase::TestRunning) {
        const Question *row = questionOnScreen(expected);
        if (!row) {
            report.expect(false, controlName(image(expected.picture)) + " is not the picture of question " +
                                     std::to_string(expected.question));
            // Without a row there is no text to compare with; going on would report the labels
            // against empty strings.
            return;
        }
        wanted[0] = row->text;
        for (int n = 0; n < 4; ++n)
            wanted[n + 1] = row->answers[static_cast<std::size_t>(n)];
    }
    for (std::size_t n = 0; n < std::size(labels); ++n) {
        const std::string seen = window.caption(labels[n]);
        report.expect(seen == wanted[n], controlName(labels[n]) + " should read \"" + wanted[n] + "\", reads \"" + seen + "\"");
    }
}

std::set<int> visiblePictures(const WindowView &window)
{
    std::set<int> shown;
    for (int n = titlePicture.number; n <= pictureCount; ++n)
        if (window.visible(image(n)))
            shown.insert(n);
    return shown;
}

// The level picture and the pictures of questions 1 to `last` of a level, which pile up in a test.
void addTestPictures(std::set<int> &pictures, Level level, int last)
{
    // A set, so neither the order of insertion nor a picture added twice matters.
    pictures.insert(levelPicture(level).number);
    for (int number = 1; number <= last; ++number)
        pictures.insert(questionPicture(level, number).number);
}

// Every picture view that is shown, not only the top one: a picture left behind by an earlier
// phase would show through once the ones above it are hidden.
void expectPictures(Report &report, const WindowView &window, const ExpectedPhase &expected)
{
    const std::set<int> shown = visiblePictures(window);
    // The title picture is expected in every phase, at the bottom of the pile.
    std::set<int> wanted{titlePicture.number};
    switch (expected.phase) {
    case Phase::TitleScreen:
    case Phase::LevelChoice:
        break;
    case Phase::ReadyToStart:
        wanted.insert(expected.picture);
        break;
    case Phase::TestRunning:
        // With no matching row only the title picture stays wanted, so any other visible picture
        // is reported as well.
        if (const Question *row = questionOnScreen(expected))
            addTestPictures(wanted, row->level, row->number);
        break;
    case Phase::TestFinished: {
        // The phase does not name the level: take the one whose level picture lies under the test.
        bool levelFound = false;
        // The first level whose picture is shown is taken. If a second level picture is visible
        // too, it is not added to wanted and comes out below as one that should be hidden.
        for (Level level : allLevels)
            if (!levelFound && shown.contains(levelPicture(level).number)) {
                addTestPictures(wanted, level, questionsPerLevel);
                levelFound = true;
            }
        report.expect(levelFound, "no level picture lies under the finished test");
        wanted.insert(endOfTestPicture.number);
        break;
    }
    case Phase::GradeShown:
        // The picture of the lowest mark stays under the grade's own; when the grade is that
        // lowest mark, both inserts name the same picture.
        wanted.insert(gradePicture(lowestMark).number);
        wanted.insert(expected.picture);
        break;
    }
    // Reports both directions: a picture left behind and a picture missing.
    for (int n = titlePicture.number; n <= pictureCount; ++n)
        if (shown.contains(n) != wanted.contains(n))
            report.expect(false, controlName(image(n)) + (wanted.contains(n) ? " should be shown" : " should be hidden"));
}

} // namespace

const char *phaseName(Phase phase)
{
    // Indexed by the enum's value, so the names must keep the order of Phase; a new phase needs
    // its name in the same place.
    static const char *const names[] = {"title screen", "level choice", "ready to start",
                                        "test running", "test finished", "grade shown"};
    return names[static_cast<int>(phase)];
}

std::string phaseMismatches(const WindowView &window, const ExpectedPhase &expected)
{
    Report report;
    const Row row = rowOf(expected.phase);
    expectShown(report, window, okButton, row.ok);
    expectShown(report, window, gradeButton, row.grade);
    expectShown(report, window, stepButton, row.start);
    report.expect(window.caption(stepButton) == row.stepCaption,
                  controlName(stepButton) + " should read " + row.stepCaption + ", reads " + window.caption(stepButton));
    const auto expectEnabled = [&](Control control, bool enabled) {
        // Compares for equality, so a control enabled when it should not be is reported as well as
        // the reverse.
        report.expect(window.enabled(control) == enabled,
                      controlName(control) + (enabled ? " should be enabled" : " should be disabled"));
    };
    expectEnabled(levelFrame, row.levelChoiceEnabled);
    // The buttons are asked one by one besides their frame, since an enabled frame can still hold
    // a disabled button.
    for (Level level : allLevels)
        expectEnabled(levelButton(level), row.levelChoiceEnabled);
    expectEnabled(questionFrame, row.answersEnabled);
    expectEnabled(answerFrame, row.answersEnabled);
    for (char letter : answerLetters)
        expectEnabled(answerButton(letter), row.answersEnabled);
    expectMarkers(report, window, expected);
    expectQuestionLabels(report, window, expected);
    // The contact line never changes.
    report.expect(window.visible(contactLabel), controlName(contactLabel) + " should be shown");
    expectPictures(report, window, expected);
    // Holds the topmost picture to the caller's number. For the title screen, the level choice and
    // the finished test this is the only use of expected.picture, as expectPictures does not
    // consult it there.
    report.expect(window.pictureSeen() == expected.picture,
                  "the pupil should see " + controlName(image(expected.picture)) + ", sees " +
                      controlName(image(window.pictureSeen())));
    return report.text();
}

} // namespace physics
