// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"
#include "app/error_line.h"
#include "app/journal_start.h"
#include "app/layout_print.h"
#include "app/lesson_start.h"
#include "app/teacher_start.h"
#include "app/system_account.h"
#include "translations/qt_words.h"
#include "ui/form1.h"
#include "ui/window/lesson_taking.h"

#include <QApplication>
#include <QTimer>

#include <variant>

// Runs the program from command line to event loop. A command that needs no window returns its
// status before QApplication is made; otherwise the teacher's window takes over, or the pupil's is
// built with a journal, a lesson, both or neither. Later objects hold references to earlier ones,
// so the order of declarations matters.
int main(int argc, char *argv[])
{
    const auto command = physics::readCommandLine(argc, argv);
    if (const int *status = std::get_if<int>(&command))
        return *status;
    const auto &start = std::get<physics::WindowStart>(command);
    physics::reportDisplayFailures();
    QApplication app(argc, argv);
    physics::startupDone();
    physics::makeQtSpeakRussian();
    QApplication::setStyle(QStringLiteral("Fusion"));
    const physics::JournalSettings settings = physics::journalSettings();
    if (start.teacher)
        return physics::runTeacherWindow(start.teacherFolder, settings.folder);
    const auto journal = physics::startJournal(settings);
    // Empty while pupils are asked their names; otherwise the account's name, handed to the window
    // below.
    const std::optional<QString> account = settings.askName ? std::nullopt : std::optional(physics::accountName());
    // Nothing is sent on the network unless the program was started for a lesson.
    const physics::LessonSettings lessons = physics::lessonSettings();
    // Declared after the journal, which its callback captures by reference, and before the window,
    // which is given a reference to it: destruction runs the other way.
    std::unique_ptr<physics::LessonTaking> lesson;
    if (start.lesson && !lessons.enabled)
        physics::printErrorLine(QStringLiteral("уроки на этой машине выключены ([lesson] enabled=false): тесты идут без урока"));
    // A disabled machine wins over both switches: with enabled=false, neither --lesson nor
    // join=true creates a lesson.
    if (lessons.enabled && (start.lesson || lessons.join))
        lesson = std::make_unique<physics::LessonTaking>(
            physics::LessonReach{lessons.port, lessons.teacher}, physics::resultOrigin(),
            journal ? std::function([&journal](const physics::ResultFile &file) { journal->keep(file); }) : nullptr);
    physics::Form1 window;
    // With a lesson, the journal is reached through the callback given above, so it is not
    // connected to the window as well.
    if (lesson)
        window.takeTestsInLessons(*lesson, account);
    else if (journal)
        window.handResultsTo([&journal](physics::TestResult result) { journal->keep(std::move(result)); }, account);
    window.show();
    if (start.printLayout) {
        // The zero timer fires only once exec() runs, after show(); a quit() called before the
        // loop starts would have no effect.
        QTimer::singleShot(0, &window, [&window] {
            physics::printLayout(window);
            QApplication::quit();
        });
    }
    return app.exec();
}
