// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/class_report.h"

#include "content/program_identity.h"
#include "journal/class_analysis.h"
#include "journal/class_rows.h"
#include "teacher/level_charts.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace physics {
namespace {

// The widest a cell of the table may be: a name of 60 letters is shortened with an ellipsis.
constexpr int widestCell = 150;
// Added to each column's width as the gap before the next one.
constexpr int cellPadding = 6;

// Lays out lines and blocks top to bottom, turning to a new page when the next does not fit.
class PageCursor {
public:
    // Both are held by reference and must outlive the cursor. The painter must already be active,
    // since its viewport gives the page's size.
    PageCursor(QPdfWriter &writer, QPainter &painter) : writer_(writer), painter_(painter) {}

    int width() const { return painter_.viewport().width(); }
    // The top of a block `height` tall, on this page or the next.
    int take(int height)
    {
        // The page is turned before the top is read. On a page 700 tall with 690 used, a block of
        // 14 starts at 0 on the next page and leaves `y_` at 14.
        keepTogether(height);
        const int top = y_;
        y_ += height;
        return top;
    }
    void line(const QString &text)
    {
        // The height is that of the font set at this moment, so a caller sets the font before
        // asking for the line.
        const int height = painter_.fontMetrics().height();
        painter_.drawText(QRect(0, take(height), width(), height), Qt::AlignLeft | Qt::TextSingleLine, text);
    }
    // Text that wraps at the page's width.
    void paragraph(const QString &text)
    {
        // Measured in a rectangle far taller than the text needs, so that only the width limits
        // it. Measuring and drawing must wrap by the same flag and width, or the height taken
        // would not match the text.
        const QRect bounds = painter_.fontMetrics().boundingRect(QRect(0, 0, width(), 10000), Qt::TextWordWrap, text);
        painter_.drawText(QRect(0, take(bounds.height()), width(), bounds.height()), Qt::AlignLeft | Qt::TextWordWrap, text);
    }
    // Never turns the page itself. If the gap runs past the bottom, the next `take` does so.
    void skip(int height) { y_ += height; }
    // Turns to a new page unless a block `height` tall fits on this one.
    void keepTogether(int height)
    {
        // At the top of a page nothing is turned: a block taller than a whole page would fit no
        // better on the next, and would leave this one blank.
        if (y_ > 0 && y_ + height > painter_.viewport().height()) {
            writer_.newPage();
            y_ = 0;
        }
    }

private:
    QPdfWriter &writer_;
    QPainter &painter_;
    int y_ = 0;
};

void drawTable(PageCursor &cursor, QPainter &painter, const std::vector<TestResult> &tests)
{
    const QStringList header = classHeader();
    std::vector<QStringList> rows;
    for (const TestResult &result : tests)
        rows.push_back(classRow(result));
    const QFontMetrics metrics = painter.fontMetrics();
    QFont boldFont = painter.font();
    boldFont.setBold(true);
    // Titles are drawn in bold, which is usually wider, so they are measured in bold, for the
    // device that is painted on.
    const QFontMetrics boldMetrics(boldFont, painter.device());
    std::vector<int> widths;
    for (const QString &title : header)
        widths.push_back(boldMetrics.horizontalAdvance(title));
    // Each column starts at its title's width and grows to its widest cell, up to the limit: a
    // title of 40 with cells of 90 and 210 goes to 90, then 150. Cells beyond the last title are
    // ignored.
    for (const QStringList &row : rows)
        for (qsizetype column = 0; column < row.size() && column < qsizetype(widths.size()); ++column)
            widths[std::size_t(column)] = std::min(widestCell, std::max(widths[std::size_t(column)], metrics.horizontalAdvance(row[column])));
    const int height = metrics.height() + 2;
    const auto drawRow = [&](const QStringList &cells, bool bold) {
        QFont font = painter.font();
        font.setBold(bold);
        painter.setFont(font);
        // Each row takes its own height, so a page can turn between two rows but not inside one.
        const int top = cursor.take(height);
        int left = 0;
        for (std::size_t column = 0; column < widths.size(); ++column) {
            // A short row yields empty cells, which keeps the columns after it in place.
            const QString cell = cells.value(qsizetype(column));
            const QString text = metrics.horizontalAdvance(cell) > widestCell ? metrics.elidedText(cell, Qt::ElideRight, widestCell) : cell;
            painter.drawText(QRect(left, top, widths[column] + cellPadding, height), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
            left += widths[column] + cellPadding;
        }
        // The rule lies on the last line of the row's own height, so it takes no further room.
        painter.drawLine(0, top + height - 1, left, top + height - 1);
    };
    drawRow(header, true);
    for (const QStringList &row : rows)
        drawRow(row, false);
}

void drawLevel(PageCursor &cursor, QPainter &painter, const LevelAnalysis &analysis)
{
    const int chartHeight = 200;
    const int line = painter.fontMetrics().height();
    // The level's heading stays with its charts and the lines under them.
    cursor.keepTogether(chartHeight + (5 + questionsPerLevel) * line);
    cursor.skip(line);
    cursor.line(analysis.testsInWords());
    const int top = cursor.take(chartHeight);
    // Two thirds go to the shares and the rest to the marks. Of a width of 900, the first chart
    // takes 580, a gap of 20 follows, and the second takes 300 from 600 on.
    const int sharesWidth = cursor.width() * 2 / 3;
    paintBarChart(painter, QRect(0, top, sharesWidth - 20, chartHeight), shareChart(analysis));
    paintBarChart(painter, QRect(sharesWidth, top, cursor.width() - sharesWidth, chartHeight), marksChart(analysis));
    cursor.paragraph(shareChart(analysis).asText());
    cursor.paragraph(QStringLiteral("Хуже всего: %1 (%2)").arg(analysis.hardestInWords(), worstRuleInWords()));
    for (int n = 1; n <= questionsPerLevel; ++n) {
        const QString wrong = analysis.mostChosenWrong(n);
        // An empty text means there is nothing to say of this question, and no blank line is left
        // for it.
        if (!wrong.isEmpty())
            cursor.line(wrong);
    }
}

QString daysCovered(const std::vector<TestResult> &tests)
{
    if (tests.empty())
        return QStringLiteral("тестов нет");
    // The tests may come in any order, so the earliest and latest are searched for by start. The
    // return above matters, for an empty list has no element to point at.
    const auto [first, last] = std::minmax_element(tests.begin(), tests.end(),
                                                   [](const TestResult &a, const TestResult &b) { return a.started < b.started; });
    const QString format = QStringLiteral("dd.MM.yyyy");
    return QStringLiteral("тесты с %1 по %2").arg(first->started.date().toString(format), last->started.date().toString(format));
}

} // namespace

bool saveClassReport(const QString &path, const ReportHeading &heading, const std::vector<TestResult> &tests)
{
    QPdfWriter writer(path);
    // The layout and resolution are set before painting begins, because every width and page
    // height used later comes from the painter's viewport.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                     QPageLayout::Millimeter));
    writer.setResolution(96);
    const QString reportTitle = QStringLiteral("%1: %2").arg(QString::fromUtf8(teacherEntryTitle), QFileInfo(heading.folder).fileName());
    writer.setTitle(reportTitle);
    writer.setCreator(QString::fromUtf8(programTitle));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    QFont font = painter.font();
    font.setPointSizeF(8);
    painter.setFont(font);
    PageCursor cursor(writer, painter);

    QFont title = font;
    title.setPointSizeF(13);
    title.setBold(true);
    // Set on the painter before the line is drawn, so that `line` takes the larger height. The
    // small font must be back before the table, which measures its cells with the painter's font.
    painter.setFont(title);
    cursor.line(reportTitle);
    painter.setFont(font);
    cursor.line(QStringLiteral("Папка: %1").arg(QDir::toNativeSeparators(heading.folder)));
    cursor.line(QStringLiteral("Отбор: %1").arg(heading.filters));
    // The days go in first, and their text holds no place marker, so the count can only fill the
    // second place.
    cursor.line(QStringLiteral("%1; тестов %2").arg(daysCovered(tests)).arg(tests.size()));
    cursor.line(QStringLiteral("Напечатано %1").arg(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"))));
    cursor.skip(painter.fontMetrics().height());
    drawTable(cursor, painter, tests);
    for (Level level : allLevels) {
        const LevelAnalysis analysis = analyseLevel(level, tests);
        // A level nobody took gets no heading and no empty charts.
        if (analysis.tests > 0)
            drawLevel(cursor, painter, analysis);
    }
    return painter.end();
}

} // namespace physics
