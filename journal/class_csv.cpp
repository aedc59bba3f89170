// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/class_csv.h"

#include "journal/class_rows.h"

#include <algorithm>
#include <iterator>

namespace physics {
namespace {

// A spreadsheet takes a cell that begins with one of these for a formula, which can fetch a web
// address or start a program when the teacher opens the file.
constexpr char16_t formulaStarts[] = {u'=', u'+', u'-', u'@', u'\t', u'\r'};

// Outside text stays text behind the apostrophe that spreadsheets read as "text follows" and do
// not show; the program's own + and − are left as they are.
QString neutralised(const QString &text)
{
    const bool formula = !text.isEmpty() && std::find(std::begin(formulaStarts), std::end(formulaStarts),
                                                      text.front().unicode()) != std::end(formulaStarts);
    return formula ? u'\'' + text : text;
}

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
    for (qsizetype column = 0; column < cells.size(); ++column)
        fields << field(isOutsideText(column) ? neutralised(cells[column]) : cells[column]);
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
