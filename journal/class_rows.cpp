// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/class_rows.h"

namespace physics {

QStringList classHeader()
{
    QStringList header{QStringLiteral("машина"), QStringLiteral("ученик"), QStringLiteral("начало"),
                       QStringLiteral("уровень"), QStringLiteral("баллы"), QStringLiteral("оценка")};
    for (int n = 1; n <= questionsPerLevel; ++n)
        header << QString::number(n);
    return header;
}

QStringList classRow(const TestResult &result)
{
    const std::string_view level = levelCaption(result.level);
    QStringList row{result.origin.machine, result.origin.login,
                    result.started.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                    QString::fromUtf8(level.data(), qsizetype(level.size())), QString::number(result.score),
                    QString::number(result.mark)};
    for (bool right : result.verdicts)
        row << (right ? QStringLiteral("+") : QStringLiteral("−"));
    return row;
}

} // namespace physics
