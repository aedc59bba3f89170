// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace physics {

// Makes Qt speak Russian for the rest of the run, whatever the machine's language: its own words
// in its dialogs, menus and buttons, and the names of months and days in its calendar and date
// fields. Call once the application object exists; false where Qt's words could not be read.
bool makeQtSpeakRussian();

} // namespace physics
