// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace physics {

// A printed text as a physics teacher reads it aloud, for a speech synthesiser that would
// otherwise read "5 В" as "пять в", the preposition, "10 мА" letter by letter and "0,001 с" as a
// run of noughts: a value with its unit, a decimal and a fraction are put into words, the unit
// agreeing with the number ("1,5 В" as "одна целая пять десятых вольта"), and a few letters
// are named as a teacher names them ("ЭДС" as "э дэ эс"). A whole number without a unit stays in
// digits, which a synthesiser reads well. What is printed never changes: only what is spoken.
QString spokenForms(const QString &printed);

} // namespace physics
