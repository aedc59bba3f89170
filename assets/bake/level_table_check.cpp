// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks, at build time, each level's grade table picture against the grade bands the engine
// applies (engine/grading.h): the rows drawn ("5-7" beside "3"), the best mark in the heading
// ("четыре балла"), and the description a screen reader speaks. A band changed in the engine
// alone fails the build here, naming the picture to redraw.
//
//   level_table_check STAMP SOURCE_DIR NUMBER SOURCE [NUMBER SOURCE …]
//
// The pictures are the build's list, as picture_list_check takes it; the level tables are found
// in it by their views.

#include "engine/controls.h"
#include "engine/grading.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>

namespace {

using namespace physics;

// A score as it follows "от" or "до", and a mark as it is said.
const QStringList scoreAfterPreposition = {"нуля",  "одного", "двух",   "трёх",   "четырёх", "пяти",
                                           "шести", "семи",   "восьми", "девяти", "десяти"};
const QStringList markSaid = {"", "один", "два", "три", "четыре", "пять"};

struct Row {
    int lowest, highest, mark;
    friend bool operator==(const Row &, const Row &) = default;
};

// The level's bands as a pupil reads them, scores from 0 to the number of questions.
QList<Row> engineRows(Level level)
{
    QList<Row> rows;
    for (const GradeBand &band : gradeBands)
        if (band.level == level)
            rows.append({std::max(band.lowest, 0), std::min(band.highest, questionsPerLevel), band.mark});
    return rows;
}

QString written(const QList<Row> &rows)
{
    QStringList parts;
    for (const Row &row : rows)
        parts << QStringLiteral("%1-%2 → %3").arg(row.lowest).arg(row.highest).arg(row.mark);
    return parts.join(QStringLiteral(", "));
}

QString expectedDescription(const QList<Row> &rows)
{
    QStringList bands;
    for (const Row &row : rows)
        bands << QStringLiteral("от %1 до %2%3 %4")
                     .arg(scoreAfterPreposition[row.lowest], scoreAfterPreposition[row.highest],
                          bands.isEmpty() ? QStringLiteral(" правильных ответов") : QString(), markSaid[row.mark]);
    QString bandsSaid = bands.join(QStringLiteral(", "));
    bandsSaid[0] = bandsSaid[0].toUpper();
    return QStringLiteral("Максимальная оценка %1. %2.").arg(markSaid[rows.last().mark], bandsSaid);
}

QString expectedHeading(int best)
{
    return markSaid[best] + (best >= 5 ? QStringLiteral(" баллов") : QStringLiteral(" балла"));
}

struct Drawn {
    QString description;
    QStringList texts;
    QList<Row> rows;
};

// What the picture shows: its description, every text drawn, and the rows of its band table (a
// range of scores and a mark drawn on one line).
bool read(const QString &path, Drawn &drawn)
{
    QFile svg(path);
    if (!svg.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "level_table_check: cannot read %s\n", qPrintable(path));
        return false;
    }
    QXmlStreamReader xml(&svg);
    QMap<double, QStringList> lines;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"desc" && drawn.description.isEmpty()) {
            drawn.description = xml.readElementText().simplified();
        } else if (xml.name() == u"text") {
            const double y = xml.attributes().value(QStringLiteral("y")).toDouble();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            drawn.texts << text;
            lines[y] << text;
        }
    }
    if (xml.hasError()) {
        std::fprintf(stderr, "level_table_check: %s: %s\n", qPrintable(path), qPrintable(xml.errorString()));
        return false;
    }
    static const QRegularExpression range(QStringLiteral("^(\\d+)-(\\d+)$"));
    static const QRegularExpression mark(QStringLiteral("^\\d$"));
    for (const QStringList &line : lines) {
        const auto scores = std::find_if(line.begin(), line.end(), [](const QString &t) { return range.match(t).hasMatch(); });
        const auto grade = std::find_if(line.begin(), line.end(), [](const QString &t) { return mark.match(t).hasMatch(); });
        if (scores != line.end() && grade != line.end()) {
            const auto match = range.match(*scores);
            drawn.rows.append({match.captured(1).toInt(), match.captured(2).toInt(), grade->toInt()});
        }
    }
    return true;
}

// Every way the picture disagrees with the engine's bands; none when it agrees.
QStringList disagreements(Level level, const Drawn &drawn)
{
    const QList<Row> rows = engineRows(level);
    QStringList found;
    if (drawn.rows != rows)
        found << QStringLiteral("its table draws %1").arg(drawn.rows.isEmpty() ? QStringLiteral("no bands") : written(drawn.rows));
    if (const QString heading = expectedHeading(rows.last().mark); !drawn.texts.contains(heading))
        found << QStringLiteral("its heading lacks \"%1\"").arg(heading);
    if (const QString spoken = expectedDescription(rows); drawn.description != spoken)
        found << QStringLiteral("its <desc> says \"%1\" where it should say \"%2\"").arg(drawn.description, spoken);
    if (!found.isEmpty())
        found.prepend(QStringLiteral("the engine's bands are %1").arg(written(rows)));
    return found;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: level_table_check STAMP SOURCE_DIR NUMBER SOURCE [NUMBER SOURCE …]\n");
        return 2;
    }
    const QString sourceDir = QString::fromLocal8Bit(argv[2]);
    QMap<int, QString> sources;
    for (int i = 3; i + 1 < argc; i += 2)
        sources[QString::fromLocal8Bit(argv[i]).toInt()] = QString::fromLocal8Bit(argv[i + 1]);
    bool agree = true;
    for (Level level : allLevels) {
        const QString path = sourceDir + u'/' + sources.value(levelPicture(level).number) + QStringLiteral(".svg");
        Drawn drawn;
        if (!read(path, drawn))
            return 1;
        if (const QStringList found = disagreements(level, drawn); !found.isEmpty()) {
            std::fprintf(stderr, "level_table_check: %s does not show the grade bands of engine/grading.h; redraw it: %s\n",
                         qPrintable(path), qPrintable(found.join(QStringLiteral("; "))));
            agree = false;
        }
    }
    if (!agree)
        return 1;
    QFile stamp(QString::fromLocal8Bit(argv[1]));
    return stamp.open(QIODevice::WriteOnly | QIODevice::Truncate) ? 0 : 1;
}
