// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A program that finishes tests into a journal folder and nothing else, for the tests that need
// more than one program at once, or a program run by another user:
//
//   journal_pupil FOLDER QUEUE LOGIN COUNT
//
// keeps COUNT results of LOGIN, all answers right, then exits when they have been written, or
// when the folder has not answered for as long as the journal waits at close.

#include "tests/support/sample_result.h"

#include "journal/journal.h"

#include <QCoreApplication>

#include <cstdio>

using namespace physics;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5)
        return 2;
    std::string key;
    for (int n = 1; n <= questionsPerLevel; ++n)
        key += question(Level::Medium, n)->correct;
    const ResultOrigin origin{QStringLiteral("test"), QStringLiteral("pc-%1").arg(arguments[3]), arguments[3]};
    Journal journal({arguments[1], arguments[2]}, origin, [](const QString &what) { std::fprintf(stderr, "%s\n", qUtf8Printable(what)); });
    for (int n = 0; n < arguments[4].toInt(); ++n)
        journal.keep(sampleResult(Level::Medium, key, QDateTime::currentDateTime(), origin));
    return 0;
}
