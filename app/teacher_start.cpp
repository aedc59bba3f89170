// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/teacher_start.h"

#include "app/lesson_start.h"
#include "teacher/class_folders.h"
#include "teacher/teacher_window.h"

#include <QApplication>

namespace physics {

int runTeacherWindow(const QString &named, const QString &setting)
{
    // The question is put to the teacher only when both strings are empty, as the conditional
    // evaluates just the branch it takes.
    const QString folder = !named.isEmpty() ? named : !setting.isEmpty() ? setting : askForClassFolder();
    if (folder.isEmpty())
        return 0;
    // Lives on the stack, so it lasts until the event loop below returns.
    TeacherWindow window(folder, lessonSettings());
    window.show();
    return QApplication::exec();
}

} // namespace physics
