#include "tests/support/phase_check.h"

#include "content/question_bank.h"
#include "engine/controls.h"
#include "engine/test_engine.h"

#include <set>
#include <sstream>

namespace physics {
namespace {

enum class Shown { Hidden, ShownDisabled, ShownEnabled, HiddenDisabled };

struct Row {
    Shown ok;
    Shown grade;
    Shown start;
    const char *startCaption;
    bool levelChoiceEnabled;
    bool answersEnabled;
};

// One row per phase, as the phase table lists them; Shown::Hidden leaves the enabled state open.
Row rowOf(Phase phase)
{
    switch (phase) {
    case Phase::TitleScreen:
        return {Shown::ShownEnabled, Shown::HiddenDisabled, Shown::HiddenDisabled, "начать", false, false};
    case Phase::LevelChoice:
        return {Shown::Hidden, Shown::ShownDisabled, Shown::ShownDisabled, "начать", true, false};
    case Phase::ReadyToStart:
        return {Shown::Hidden, Shown::ShownDisabled, Shown::ShownEnabled, "начать", true, false};
    case Phase::TestRunning:
        return {Shown::Hidden, Shown::ShownDisabled, Shown::ShownEnabled, "ввод", false, true};
    case Phase::TestFinished:
        return {Shown::Hidden, Shown::ShownEnabled, Shown::ShownDisabled, "ввод", false, false};
    case Phase::GradeShown:
        break;
    }
    return {Shown::ShownEnabled, Shown::Hidden, Shown::Hidden, "ввод", false, false};
}

class Report {
public:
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
        default:
            report.expect(!window.visible(shownMarker), name + " should be hidden");
        }
    }
}

// The row of the bank on screen in a running test: the one whose picture the pupil sees.
const Question *questionOnScreen(const ExpectedPhase &expected)
{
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
    std::string wanted[5];
    if (expected.phase == Phase::TestRunning) {
        const Question *row = questionOnScreen(expected);
        if (!row) {
            report.expect(false, "Image" + std::to_string(expected.picture) + " is not the picture of question " +
                                     std::to_string(expected.question));
            return;
        }
        wanted[0] = row->text;
        for (int n = 0; n < 4; ++n)
            wanted[n + 1] = row->answers[static_cast<std::size_t>(n)];
    }
    for (int n = 1; n <= 5; ++n) {
        const std::string seen = window.caption(label(n));
        report.expect(seen == wanted[n - 1], controlName(label(n)) + " should read \"" + wanted[n - 1] + "\", reads \"" +
                                                 seen + "\"");
    }
}

std::set<int> visiblePictures(const WindowView &window)
{
    std::set<int> shown;
    for (int n = 1; n <= pictureCount; ++n)
        if (window.visible(image(n)))
            shown.insert(n);
    return shown;
}

// The level picture and the pictures of questions 1 to `last` of a level, which pile up in a test.
void addTestPictures(std::set<int> &pictures, Level level, int last)
{
    pictures.insert(levelPicture(level).number);
    for (int number = 1; number <= last; ++number)
        pictures.insert(questionPicture(level, number).number);
}

// Every picture view that is shown, not only the top one: a picture left behind by an earlier
// phase would show through once the ones above it are hidden.
void expectPictures(Report &report, const WindowView &window, const ExpectedPhase &expected)
{
    const std::set<int> shown = visiblePictures(window);
    std::set<int> wanted{1};
    switch (expected.phase) {
    case Phase::TitleScreen:
    case Phase::LevelChoice:
        break;
    case Phase::ReadyToStart:
        wanted.insert(expected.picture);
        break;
    case Phase::TestRunning:
        if (const Question *row = questionOnScreen(expected))
            addTestPictures(wanted, row->level, row->number);
        break;
    case Phase::TestFinished: {
        // The phase does not name the level: take the one whose level picture lies under the test.
        bool levelFound = false;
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
        wanted.insert(35);
        wanted.insert(expected.picture);
        break;
    }
    for (int n = 1; n <= pictureCount; ++n)
        if (shown.contains(n) != wanted.contains(n))
            report.expect(false, "Image" + std::to_string(n) + (wanted.contains(n) ? " should be shown" : " should be hidden"));
}

} // namespace

const char *phaseName(Phase phase)
{
    static const char *const names[] = {"title screen", "level choice", "ready to start",
                                        "test running", "test finished", "grade shown"};
    return names[static_cast<int>(phase)];
}

std::string phaseMismatches(const WindowView &window, const ExpectedPhase &expected)
{
    Report report;
    const Row row = rowOf(expected.phase);
    expectShown(report, window, command(3), row.ok);
    expectShown(report, window, command(1), row.grade);
    expectShown(report, window, command(2), row.start);
    report.expect(window.caption(command(2)) == row.startCaption,
                  "Command2 should read " + std::string(row.startCaption) + ", reads " + window.caption(command(2)));
    for (Control control : {frame(1), option(1), option(2), option(3)})
        report.expect(window.enabled(control) == row.levelChoiceEnabled,
                      controlName(control) + (row.levelChoiceEnabled ? " should be enabled" : " should be disabled"));
    for (Control control : {frame(2), frame(3), option(4), option(5), option(6), option(7)})
        report.expect(window.enabled(control) == row.answersEnabled,
                      controlName(control) + (row.answersEnabled ? " should be enabled" : " should be disabled"));
    expectMarkers(report, window, expected);
    expectQuestionLabels(report, window, expected);
    // The contact line never changes.
    report.expect(window.visible(label(16)), "Label16 should be shown");
    expectPictures(report, window, expected);
    report.expect(window.pictureSeen() == expected.picture,
                  "the pupil should see Image" + std::to_string(expected.picture) + ", sees Image" +
                      std::to_string(window.pictureSeen()));
    return report.text();
}

} // namespace physics
