// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/press_news.h"

#include "ui/access/spoken_text.h"
#include "ui/pictures/picture_view.h"
#include "ui/pictures/picture_words.h"

#include "engine/controls.h"
#include "engine/next_pictures.h"

namespace physics {

PressNews::PressNews(const WidgetWindow &window) : window_(window), before_(read()) {}

PressNews::Reading PressNews::read() const
{
    Reading now{{}, pictureOnTop(window_)};
    for (int number = 1; number <= questionsPerLevel; ++number)
        now.verdicts[std::size_t(number - 1)] = window_.verdict(number);
    return now;
}

QString PressNews::sinceThen() const
{
    const Reading after = read();
    QStringList parts;
    for (int number = 1; number <= questionsPerLevel; ++number) {
        const auto verdict = after.verdicts[std::size_t(number - 1)];
        // As the marker itself is read: its number and what its colour means.
        if (verdict && verdict != before_.verdicts[std::size_t(number - 1)])
            parts << window_.widget(marker(number))->accessibleName();
    }
    // The title lies under everything: it is never news, only what is left when the rest goes.
    if (after.picture != before_.picture && after.picture != titlePicture) {
        if (const auto place = questionShownBy(after.picture)) {
            // A synthesiser reads "из 10" as "из десять"; the count is said as a teacher says it.
            static_assert(questionsPerLevel == 10, "the count of questions is said in words");
            // A question's picture is not named: its name, "Рисунок к вопросу 4", would only say
            // again what was heard a moment before. The key 0 reads it.
            parts << QStringLiteral("вопрос %1 из десяти").arg(place->number) << window_.caption(questionLabel);
        } else {
            // The end of the test is words on a picture, read whole by a sighted pupil: what to do next.
            parts << pictureOnTopWords(window_, after.picture == endOfTestPicture);
        }
    }
    return sentences(parts);
}

QString pictureOnTopWords(const WidgetWindow &window, bool withDescription)
{
    const auto *view = static_cast<const PictureView *>(window.widget(pictureOnTop(window)));
    const PictureWords words = readPictureWords(view->wordsResource());
    return withDescription ? sentences({words.name, words.description}) : sentences({words.name});
}

} // namespace physics
