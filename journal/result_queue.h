// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace physics {

// The results of one user on one machine that have not reached the journal folder yet, each in
// a file under the name it is to have there: a result delivered again after a cut-off delivery
// finds itself already there, and nothing lands twice.
class ResultQueue {
public:
    explicit ResultQueue(QString folder) : folder_(std::move(folder)) {}

    // Keeps a result until it is delivered. Returns what failed, if anything.
    std::optional<QString> add(const QString &name, const QByteArray &bytes) const;
    // Delivers every waiting result to the journal folder, oldest first, and stops at the first
    // that cannot be delivered. Returns what failed, if anything.
    std::optional<QString> deliverTo(const QString &journalFolder) const;

private:
    QString folder_;
};

} // namespace physics
