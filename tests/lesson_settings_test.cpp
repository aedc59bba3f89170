// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The school's `[lesson]` settings as typed in a file or set by a policy's checkbox and number:
// each value read, and each that cannot be read left at its default and named in one line.

#include "lesson/lesson_settings.h"

#include <QHash>
#include <QTest>

using namespace physics;

namespace {

using Typed = QHash<QString, QString>;

// Plays the source of settings from a table: a key missing from `typed` comes back as nullopt,
// while a key typed with nothing after it comes back as an empty string. The row with an empty
// port rests on that difference, since it expects a line where an unset port expects none.
LessonSettings read(const Typed &typed, QStringList &problems)
{
    return readLessonSettings(
        [&typed](const char *key) {
            const auto found = typed.find(QLatin1String(key));
            return found == typed.end() ? std::nullopt : std::optional(*found);
        },
        problems);
}

// What a test compares: every field, the networks as written back.
QString shown(const LessonSettings &settings)
{
    QStringList networks;
    for (const auto &[address, prefix] : settings.networks)
        networks << address.toString() + u'/' + QString::number(prefix);
    // The teacher and the networks go in through one two-argument call, so a percent sign with a
    // digit in the first is not taken for the place of the second. Switches print as 1 or 0.
    return QStringLiteral("enabled=%1 join=%2 host=%3 port=%4 teacher=%5 networks=%6")
        .arg(settings.enabled).arg(settings.join).arg(settings.host).arg(settings.port)
        .arg(settings.teacher, networks.join(u' '));
}

} // namespace

class LessonSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void eachValueIsReadOrLeftAtItsDefaultWithOneLine_data()
    {
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("problems");
        const QString defaults = QStringLiteral("enabled=1 join=0 host=1 port=%1 teacher= networks=").arg(defaultLessonPort);
        QTest::newRow("nothing set") << Typed{} << defaults << QStringList();
        QTest::newRow("switches as a file has them")
            << Typed{{"enabled", "False"}, {"join", " yes "}, {"host", "no"}}
            << QStringLiteral("enabled=0 join=1 host=0 port=%1 teacher= networks=").arg(defaultLessonPort) << QStringList();
        QTest::newRow("switches as a policy's checkbox has them")
            << Typed{{"enabled", "1"}, {"join", "1"}, {"host", "0"}}
            << QStringLiteral("enabled=1 join=1 host=0 port=%1 teacher= networks=").arg(defaultLessonPort) << QStringList();
        QTest::newRow("port, teacher and networks")
            << Typed{{"port", " 50000 "}, {"teacher", " teacher-pc "}, {"networks", "10.2.0.0/16, 192.168.5.0/24"}}
            << QStringLiteral("enabled=1 join=0 host=1 port=50000 teacher=teacher-pc networks=10.2.0.0/16 192.168.5.0/24")
            << QStringList();
        QTest::newRow("a switch that is no switch")
            << Typed{{"enabled", "maybe"}} << defaults
            << QStringList{QStringLiteral("[lesson] enabled=maybe: не прочитано, взято обычное значение")};
        // 0 and 65536 lie just outside the range 1 to 65535. The last value is a port typed as
        // nothing, which is reported too, with nothing between the equals sign and the colon.
        for (const char *port : {"0", "65536", "-1", "порт", ""})
            QTest::addRow("port %s", port) << Typed{{"port", QString::fromUtf8(port)}} << defaults
                                           << QStringList{QStringLiteral("[lesson] port=%1: не прочитано, взято обычное значение")
                                                              .arg(QString::fromUtf8(port))};
        QTest::newRow("a network that is none")
            << Typed{{"networks", "10.2.0.0/16 школа"}} << defaults
            << QStringList{QStringLiteral("[lesson] networks=10.2.0.0/16 школа: не прочитано, взято обычное значение")};
    }
    void eachValueIsReadOrLeftAtItsDefaultWithOneLine()
    {
        QFETCH(Typed, typed);
        QFETCH(QString, expected);
        QFETCH(QStringList, problems);
        QStringList told;
        // The reading fills `told`, so the problems can be compared only after this line. The list
        // starts empty for the row, which makes a stray extra line fail the test.
        QCOMPARE(shown(read(typed, told)), expected);
        QCOMPARE(told, problems);
    }
};

QTEST_MAIN(LessonSettingsTest)
#include "lesson_settings_test.moc"
