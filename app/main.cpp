// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"
#include "app/journal_start.h"
#include "app/layout_print.h"
#include "app/teacher_start.h"
#include "app/system_account.h"
#include "translations/qt_words.h"
#include "ui/form1.h"

#include <QApplication>
#include <QTimer>

#include <variant>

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
    physics::Form1 window;
    if (journal)
        window.handResultsTo([&journal](physics::TestResult result) { journal->keep(std::move(result)); },
                             settings.askName ? std::nullopt : std::optional(physics::accountName()));
    window.show();
    if (start.printLayout) {
        QTimer::singleShot(0, &window, [&window] {
            physics::printLayout(window);
            QApplication::quit();
        });
    }
    return app.exec();
}
