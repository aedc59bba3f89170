// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QJsonObject>
#include <QString>

namespace physics {

// What a lesson knows beyond its files: who linked, when, from which machine and address; what
// was refused and why; which results were saved, and how each is marked. One JSON object a line,
// appended and flushed as it happens, so that a window killed in the middle loses no line before.
class LessonLog {
public:
    explicit LessonLog(QString folder);

    // Appends one line: the time (UTC), `event` and the details. False where the line could not
    // be written: the lesson goes on without it.
    bool record(const char *event, QJsonObject details) const;
    QString path() const;

    static constexpr const char *fileName = "lesson-log.jsonl";

private:
    QString folder_;
};

} // namespace physics
