// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/error_line.h"

#include "content/program_identity.h"

#include <cstdio>

namespace physics {

void printErrorLine(const QString &what)
{
    // One call, so that lines from two threads do not interleave.
    std::fprintf(stderr, "%s: %s\n", programFileName, qUtf8Printable(what));
}

} // namespace physics
