// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QTest>
#include <QtGlobal>

namespace physics::test {

// CI installs every test's tools and runs as root, so there a test that cannot run has found a
// fault of the set-up, not of the machine: it fails rather than pass unseen.
inline bool inContinuousIntegration()
{
    const QByteArray ci = qgetenv("CI");
    return !ci.isEmpty() && ci != "0" && ci != "false";
}

}  // namespace physics::test

// What a test needs is not here (a tool, a right): WHY names it in one line. Outside CI the test
// is skipped; in CI it fails.
#define UNAVAILABLE_HERE(why)                                  \
    do {                                                       \
        if (physics::test::inContinuousIntegration())          \
            QFAIL(why);                                        \
        QSKIP(why);                                            \
    } while (false)
