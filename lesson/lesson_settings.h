// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson/message_kinds.h"
#include "lesson/network_scope.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace physics {

// What a school sets for lessons on a machine, in the group `[lesson]` of the system's settings
// and in Group Policy.
struct LessonSettings {
    // `enabled=false`: no lesson on this machine, on either side; nothing is sent or listened for.
    bool enabled = true;
    // `join=true`: every start of the pupil's program is for a lesson, as "Тест на уроке" is.
    bool join = false;
    // `host=false`: the teacher's window offers no "Начать урок" (a pupils' machine).
    bool host = true;
    // `port=`: the UDP port of the probes and the TCP port of the links.
    quint16 port = defaultLessonPort;
    // `networks=`: where pupils may link from, beyond the window's own subnets and loopback.
    std::vector<Subnet> networks;
    // `teacher=`: the teacher's machine, probed beside the broadcasts where broadcasts do not pass.
    QString teacher;
};

// The settings from `setting`, which gives a key's value where one is set. A value that cannot be
// read keeps the default and is told in `problems`, one line each, naming the key.
LessonSettings readLessonSettings(const std::function<std::optional<QString>(const char *key)> &setting, QStringList &problems);

} // namespace physics
