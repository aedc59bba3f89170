// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/next_pictures.h"

#include "engine/controls.h"
#include "engine/test_engine.h"

#include <algorithm>
#include <map>

namespace physics {
namespace {

// The window as a handler leaves it, as far as the pictures and the radio buttons go.
class PictureModel : public Window, public WindowReading {
public:
    // Keeps a reference, so the reading must outlive the model.
    explicit PictureModel(const WindowReading &now) : now_(now) {}

    void setCaption(Control, std::string_view) override {}
    void markAnswer(int, bool) override {}
    void clearMarks() override {}
    void setEnabled(Control, bool) override {}
    // Only the change is noted here; the real window is not touched.
    void setVisible(Control control, bool visible) override { shown_[control] = visible; }
    bool isSelected(Control control) const override { return isChecked(control); }

    // A picture the handler has changed answers from the notes, any other from the window as it
    // stands.
    bool isShown(Control control) const override
    {
        const auto changed = shown_.find(control);
        return changed != shown_.end() ? changed->second : now_.isShown(control);
    }
    // The handler's own enabling and disabling is dropped by setEnabled, so this tells what was
    // usable before the press.
    bool isUsable(Control control) const override { return now_.isUsable(control); }
    bool isChecked(Control control) const override
    {
        const auto changed = checked_.find(control);
        return changed != checked_.end() ? changed->second : now_.isChecked(control);
    }

    // A click on a level button checks it, and so unchecks the others, before its handler runs.
    void check(Level chosen)
    {
        for (Level level : allLevels)
            checked_[levelButton(level)] = level == chosen;
    }

private:
    const WindowReading &now_;
    std::map<Control, bool> shown_;
    std::map<Control, bool> checked_;
};

} // namespace

// Searches from the highest number down, because a higher picture covers the lower ones; the first
// one shown is the answer.
Control pictureOnTop(const WindowReading &now)
{
    for (int n = pictureCount; n > titlePicture.number; --n)
        if (now.isShown(image(n)))
            return image(n);
    return titlePicture;
}

std::vector<int> picturesTheNextPressCanShow(const TestSession &session, const WindowReading &now)
{
    const Control onTop = pictureOnTop(now);
    std::vector<int> pictures;
    // Each button gets a fresh model and engine, so one trial press cannot affect the next. The
    // engine has no observer, so a trial reports no test to anyone.
    const auto tryPress = [&](Control button, auto handler) {
        if (!now.isUsable(button))
            return;
        PictureModel model(now);
        TestEngine engine(model);
        // Assigns into the engine's own session, so the counters and scores the handler moves are
        // the copy's.
        engine.session() = session;
        // answerStep shows the next question or the end picture before it scores the previous
        // answer, so the model already has its pictures if scoring throws.
        try {
            handler(engine, model);
        } catch (const ScoreOverflow &) {
            // The press still shows what it shows; only the score stays.
        }
        const Control next = pictureOnTop(model);
        // With Simple question 3 on top (picture 7), the step button gives picture 8. A press that
        // leaves the same picture on top adds nothing, and a picture reached by two buttons is
        // listed once.
        if (next != onTop && std::find(pictures.begin(), pictures.end(), next.number) == pictures.end())
            pictures.push_back(next.number);
    };
    tryPress(okButton, [](TestEngine &engine, PictureModel &) { engine.okClicked(); });
    for (Level level : allLevels)
        tryPress(levelButton(level), [level](TestEngine &engine, PictureModel &model) {
            model.check(level);
            engine.levelClicked(level);
        });
    tryPress(stepButton, [](TestEngine &engine, PictureModel &) { engine.answerStep(); });
    tryPress(gradeButton, [](TestEngine &engine, PictureModel &) { engine.gradeClicked(); });
    return pictures;
}

} // namespace physics
