// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/journal.h"

#include <memory>

namespace physics {

// What the school set for every pupil of this machine, in the group `[journal]` of the system's
// settings (/etc/xdg/<settings name>.conf; on Windows <settings name>.ini beside the program,
// named in content/program_identity.h). Call once the application object exists.
struct JournalSettings {
    // The key `folder`, else the one the build was made with; empty: no journal.
    QString folder;
    // The key `ask-name`: false (`ask-name=false`) where every pupil has a login of their own, so
    // that the pupil's dialog asks only the class and the account's name stands for the pupil.
    bool askName = true;
};
JournalSettings journalSettings();

// Where this run's results are made: this program, this machine, this login.
ResultOrigin resultOrigin();

// The journal this machine keeps, or none when no journal folder is set: then nothing is read or
// written.
std::unique_ptr<Journal> startJournal(const JournalSettings &settings);

} // namespace physics
