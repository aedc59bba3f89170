// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/control.h"

#include <QString>

#include <functional>

namespace physics {

class Form1;
class PupilDialog;

// Presses CONTROL as press() does; when the press opens the dialog that asks who takes the test,
// runs ANSWER on it while it waits for the pupil. A dialog ANSWER leaves open is cancelled, so
// that the press always returns. Whether the dialog was asked.
bool pressAnswering(Form1 &form, Control control, const std::function<void(PupilDialog &)> &answer);

// What a pupil does in that dialog: clicks the class field, selects what it holds and types
// SCHOOLCLASS over it (nothing, when SCHOOLCLASS is empty: the class offered is kept), clicks
// the name field and types NAME where the name is asked, types LESSONCODE over the lesson's code
// where the dialog asks one, then presses Enter. Where a lesson is searched for, it waits for the
// search to end: the dialog has closed on the lesson found, or says why not.
void answerAsPupil(PupilDialog &dialog, const QString &schoolClass, const QString &name, const QString &lessonCode = {});

// The one way the tests and the benchmarks take a whole test with the journal on: CONTROL is
// pressed, and the dialog, where it is asked, is answered as a pupil would with SCHOOLCLASS and
// NAME.
bool pressAsPupil(Form1 &form, Control control, const QString &schoolClass, const QString &name,
                  const QString &lessonCode = {});

} // namespace physics
