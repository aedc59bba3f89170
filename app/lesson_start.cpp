// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/lesson_start.h"

#include "app/error_line.h"
#include "app/system_settings.h"

namespace physics {

// Passes readLessonSettings a lookup bound to the lesson group, then prints the problems it
// collected, one line each; the settings are returned even when there were some.
LessonSettings lessonSettings()
{
    QStringList problems;
    LessonSettings settings = readLessonSettings([](const char *key) { return systemSetting(lessonGroup, key); }, problems);
    for (const QString &problem : problems)
        printErrorLine(problem);
    return settings;
}

} // namespace physics
