// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"
#include "ui/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const auto status = physics::answerWithoutWindow(argc, argv))
        return *status;
    physics::reportDisplayFailures();
    QApplication app(argc, argv);
    physics::startupDone();
    QApplication::setStyle(QStringLiteral("Fusion"));
    physics::Form1 window;
    window.show();
    return app.exec();
}
