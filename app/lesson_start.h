// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson/lesson_settings.h"

namespace physics {

// What the school set for lessons on this machine, in the group `[lesson]` of the system's
// settings and in Group Policy; a value that cannot be read is told in one line and left at its
// default. Call once the application object exists.
LessonSettings lessonSettings();

} // namespace physics
