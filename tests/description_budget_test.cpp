// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The build's check of how long the question pictures' descriptions take to hear, run as the build
// runs it, on texts laid out as picture_text writes them: a title line, then a description line.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class DescriptionBudgetTest : public QObject {
    Q_OBJECT
private slots:
    void limits_data()
    {
        QTest::addColumn<QList<int>>("lengths"); // letters of each picture's description; -1: none
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("complaint"); // what the message of a failing build says
        QTest::newRow("well within") << QList<int>{100, 200} << true << QString();
        // Cyrillic letters take two bytes each: counted in bytes, these would fail.
        QTest::newRow("a minute, and half a minute on average") << QList<int>{840, 210, 210} << true << QString();
        QTest::newRow("one letter over a minute")
            << QList<int>{100, 841, 100} << false << "picture-2 is described in 841 characters, more than 840";
        QTest::newRow("each within a minute, over half a minute on average")
            << QList<int>{421, 421} << false << "the 2 descriptions average 421.0 characters, more than 420";
        QTest::newRow("no description") << QList<int>{100, -1} << false << "no description of picture-2";
    }
    void limits()
    {
        QFETCH(QList<int>, lengths);
        QFETCH(bool, passes);
        QFETCH(QString, complaint);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList arguments{dir.filePath("checked")};
        for (int i = 0; i < lengths.size(); ++i) {
            const QString name = QStringLiteral("picture-%1").arg(i + 1);
            QFile text(dir.filePath(name + ".txt"));
            QVERIFY(text.open(QIODevice::WriteOnly));
            QString lines = QStringLiteral("Рисунок к вопросу %1\n").arg(i + 1);
            if (lengths[i] >= 0)
                lines += QString(lengths[i], u'ж') + u'\n';
            text.write(lines.toUtf8());
            arguments << name << text.fileName();
        }

        QProcess check;
        check.start(BAKE_STEP, arguments);
        QVERIFY(check.waitForFinished());
        const QString message = QString::fromUtf8(check.readAllStandardError());
        QCOMPARE(check.exitStatus(), QProcess::NormalExit);
        QCOMPARE(check.exitCode() == 0, passes);
        QCOMPARE(QFile::exists(dir.filePath("checked")), passes);
        if (!passes)
            QVERIFY2(message.contains(complaint), qPrintable(message));
    }
};

QTEST_GUILESS_MAIN(DescriptionBudgetTest)
#include "description_budget_test.moc"
