// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

namespace physics {

// One bar: its label under it, its height as a share of the tallest the chart allows, and the
// figure written above it.
struct Bar {
    QString label;
    double height = 0;  // 0 to 1
    QString figure;
    bool marked = false;  // drawn in the colour that catches the eye
};

struct BarChartData {
    QString title;
    std::vector<Bar> bars;

    // The chart in words, for a screen reader and for whoever cannot tell the bars apart:
    // "title: label figure, label figure…", a marked bar said to be so.
    QString asText() const;
};

// Draws the chart into `area`, on screen and on the printed page alike.
void paintBarChart(QPainter &painter, const QRect &area, const BarChartData &chart);

// A bar chart on screen, whose figures a screen reader reads as its description.
class BarChart : public QWidget {
    Q_OBJECT
public:
    explicit BarChart(QWidget *parent = nullptr);

    void setChart(BarChartData chart);
    const BarChartData &chart() const { return chart_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    BarChartData chart_;
};

} // namespace physics
