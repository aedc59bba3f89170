// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/class_csv.h"

#include "journal/class_rows.h"

namespace physics {
namespace {

QString field(QString text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

QByteArray line(const QStringList &cells)
{
    QStringList fields;
    for (const QString &cell : cells)
        fields << field(cell);
    return fields.join(u';').toUtf8() + "\r\n";
}

} // namespace

QByteArray classCsv(const std::vector<TestResult> &results)
{
    QByteArray csv = "\xEF\xBB\xBF" + line(classHeader());
    for (const TestResult &result : results)
        csv += line(classRow(result));
    return csv;
}

} // namespace physics
