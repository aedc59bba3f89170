// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/test_result.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

namespace physics {

// A result as a file of the journal holds it: one JSON object in UTF-8, laid out in the README.
// Times are written in the machine's local time with its offset from UTC.
//
// The format grows by optional fields only, and every file ever written still reads: a new field
// keeps `formatVersion` 1 and may be absent, and a reader ignores the fields it does not know.
// `pupil`, `class` and `questionBank` are such fields: a file without `pupil` (every file written
// before the program asked) is shown under its login. A `pupil` or `class` that breaks the file's
// rule of `pupil_names.h` (`storedEntryRefusal`) makes the file no result. The verdicts are held to this program's key only
// when the file's `questionBank` is this program's, or absent; answers given to another bank
// (a key mended since, or not yet) are taken as judged when they were given, so that last term's
// results do not turn into "edited by hand". A `formatVersion` other than 1 is a change no older
// reader may read, and is no result to it.
QByteArray resultToJson(const TestResult &result);

// The result a file holds, or why it holds none. A file whose parts disagree (a verdict that is
// not what its answer earns against the key of its bank, a score or a mark that is not what the
// verdicts earn) has been edited by hand and is no result.
std::variant<TestResult, QString> resultFromJson(const QByteArray &bytes);

// The name a result's file takes, in the queue and in the journal folder alike: the time it
// finished (UTC, so that names sort by it), the machine, and a random part, so that files from
// thirty machines never collide and none can be guessed by a pupil who cannot list the folder.
QString resultFileName(const TestResult &result);

inline constexpr const char *resultFileSuffix = ".json";

// A finished test as every destination takes it: named once, written once, so that the class
// folder and the lesson receive the same file under the same name.
struct ResultFile {
    QString name;
    QByteArray bytes;
};

// The result as this program on this machine made it: its origin and this program's question bank
// written in, then named and written.
ResultFile finishedResultFile(TestResult result, const ResultOrigin &origin);

// A level's name in a result file, and in the lesson's messages: plain ASCII, for a school's
// scripts. Nothing for a name of no level.
QLatin1String levelKey(Level level);
std::optional<Level> levelFromKey(const QString &key);

// Whether `name` is one `resultFileName` can have made: a name from outside (another machine's
// program) is used as a file's name only then, so that it holds no separator, no dots alone, no
// control character, and no more bytes than a file system takes in a name. Of two files holding
// one test, the one whose name has this form is the one the program wrote, and the other a copy.
bool isResultFileName(const QString &name);

} // namespace physics
