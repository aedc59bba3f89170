// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/bar_chart.h"

#include "ui/window/looks.h"

#include <QFontMetrics>
#include <QPainter>

namespace physics {
namespace {

// In the painter's units, as are all the sizes below.
constexpr int zeroBarHeight = 3;

} // namespace

QString BarChartData::asText() const
{
    QStringList parts;
    // Label, figure and mark go into one `arg` call, so a "%1" inside a label is not taken for a
    // place to fill. A marked bar "3" with the figure "40%" reads "3 40% (хуже всех)".
    for (const Bar &bar : bars)
        parts << QStringLiteral("%1 %2%3").arg(bar.label, bar.figure, bar.marked ? QStringLiteral(" (хуже всех)") : QString());
    return QStringLiteral("%1: %2").arg(title, parts.join(QStringLiteral(", ")));
}

void paintBarChart(QPainter &painter, const QRect &area, const BarChartData &chart)
{
    painter.save();
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    painter.setPen(Qt::black);
    painter.drawText(QRect(area.left(), area.top(), area.width(), line), Qt::AlignLeft | Qt::TextSingleLine, chart.title);
    if (chart.bars.empty()) {
        // The early return must undo `save` as well. It also keeps an empty chart from the
        // division by the number of bars below.
        painter.restore();
        return;
    }
    // Title, then the figures above the bars, the bars, and their labels below.
    const int floor = area.bottom() - line;
    // Two lines stay free above a full bar, for the title and its figure. With a top of 0, a
    // bottom of 159 and lines of 16, the floor is at 143 and the tallest bar is 111, so its figure
    // takes 16 to 32, just under the title.
    const int tallest = std::max(1, floor - area.top() - 2 * line);
    // Whole division leaves any remainder empty at the right: 308 across 10 bars gives slots of
    // 30, bars of 20 and 5 on either side.
    const int slot = area.width() / int(chart.bars.size());
    const int width = std::max(1, slot * 2 / 3);
    for (std::size_t at = 0; at < chart.bars.size(); ++at) {
        const Bar &bar = chart.bars[at];
        const int left = area.left() + int(at) * slot + (slot - width) / 2;
        // A bar of nothing is a thin stub, so that a question nobody got right still shows its
        // colour where the others stand.
        const int height = std::max(zeroBarHeight, int(tallest * std::clamp(bar.height, 0.0, 1.0)));
        const QRect body(left, floor - height, width, height);
        painter.fillRect(body, toQColor(bar.marked ? WrongColor : boxText));
        // The text gets the whole slot, wider than the bar. The rectangle starts at y 0 so that
        // each `translated` below sets its actual height.
        const QRect column(area.left() + int(at) * slot, 0, slot, line);
        painter.drawText(column.translated(0, floor - height - line), Qt::AlignCenter | Qt::TextSingleLine, bar.figure);
        painter.drawText(column.translated(0, floor), Qt::AlignCenter | Qt::TextSingleLine, bar.label);
    }
    painter.drawLine(area.left(), floor, area.right(), floor);
    painter.restore();
}

BarChart::BarChart(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(320, 160);
    setFocusPolicy(Qt::TabFocus);
}

void BarChart::setChart(BarChartData chart)
{
    // The argument is empty of use after the move, so the texts below are taken from `chart_`.
    chart_ = std::move(chart);
    setAccessibleName(chart_.title);
    setAccessibleDescription(chart_.asText());
    setToolTip(chart_.asText());
    update();
}

void BarChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    paintBarChart(painter, rect().adjusted(6, 6, -6, -6), chart_);
}

} // namespace physics
