// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window with the journal on: a test whose grade is shown leaves exactly one file
// holding what the pupil did, and a test left before the grade leaves nothing.

#include "tests/support/real_window.h"

#include "engine/controls.h"
#include "engine/grading.h"
#include "journal/journal.h"
#include "journal/journal_reading.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace physics;

Q_DECLARE_METATYPE(physics::Level)

class JournalWindowTest : public QObject {
    Q_OBJECT
private slots:
    // LETTERS says what the pupil clicks before each press of the step button: an answer, or
    // '.' for none, which leaves the answer standing from the question before (or none at all).
    // STEPS is how far the pupil goes: 11 presses of the step button and then the grade, or fewer.
    void aGradedTestLeavesOneFileOfWhatThePupilDid_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<bool>("graded");
        QTest::newRow("simple, nothing chosen") << Level::Simple << ".........." << true;
        QTest::newRow("medium, choices left standing") << Level::Medium << "..B.A..DC." << true;
        QTest::newRow("hard, every answer clicked") << Level::Hard << "DCABADBCAD" << true;
        QTest::newRow("hard, finished but not graded") << Level::Hard << "DCABADBCAD" << false;
    }
    void aGradedTestLeavesOneFileOfWhatThePupilDid()
    {
        QFETCH(Level, level);
        QFETCH(QString, letters);
        QFETCH(bool, graded);
        QTemporaryDir root;
        const JournalPlaces places{root.filePath(QStringLiteral("класс")), root.filePath(QStringLiteral("queue"))};
        QVERIFY(QDir().mkpath(places.folder));
        const ResultOrigin origin{QStringLiteral("1.0"), QStringLiteral("pc-07"), QStringLiteral("ivanova")};
        const QDateTime before = QDateTime::currentDateTime();
        {
            Journal journal(places, origin);
            RealWindow window;
            window.form().handResultsTo(journal);
            window.click(okButton);
            window.click(levelButton(level));
            window.click(stepButton);
            for (QChar letter : letters) {
                if (letter != u'.')
                    window.click(answerButton(char(letter.unicode())));
                window.click(stepButton);
            }
            if (graded)
                window.click(gradeButton);
        }
        const QDateTime after = QDateTime::currentDateTime();
        QCOMPARE(QDir(places.queue).entryList(QDir::Files), QStringList());
        const JournalReading reading = readJournal(places.folder, std::nullopt);
        QCOMPARE(reading.skipped.size(), std::size_t(0));
        if (!graded) {
            QCOMPARE(reading.results.size(), std::size_t(0));
            return;
        }
        QCOMPARE(reading.results.size(), std::size_t(1));
        const TestResult &result = reading.results.front();
        QCOMPARE(result.origin, origin);
        QCOMPARE(result.level, level);
        std::optional<char> standing;
        int score = 0;
        for (int n = 1; n <= questionsPerLevel; ++n) {
            if (letters[n - 1] != u'.')
                standing = char(letters[n - 1].unicode());
            const bool right = standing == question(level, n)->correct;
            score += right;
            QCOMPARE(result.answers[std::size_t(n - 1)], standing);
            QCOMPARE(result.verdicts[std::size_t(n - 1)], right);
        }
        QCOMPARE(result.score, score);
        QCOMPARE(result.mark, markFor(level, score));
        QVERIFY(before.secsTo(result.started) >= -1 && result.started <= result.finished &&
                result.finished.secsTo(after) >= -1);
    }

    // Closed in the middle of a test: nothing is written, not even the queue.
    void aTestLeftBeforeItsEndLeavesNothing()
    {
        QTemporaryDir root;
        const JournalPlaces places{root.filePath(QStringLiteral("класс")), root.filePath(QStringLiteral("queue"))};
        QVERIFY(QDir().mkpath(places.folder));
        {
            Journal journal(places, {});
            RealWindow window;
            window.form().handResultsTo(journal);
            window.click(okButton);
            window.click(levelButton(Level::Medium));
            for (int press = 1; press <= 5; ++press)
                window.click(stepButton);
        }
        QCOMPARE(QDir(places.folder).entryList(QDir::Files), QStringList());
        QVERIFY(!QDir(places.queue).exists());
    }
};

QTEST_MAIN(JournalWindowTest)
#include "journal_window_test.moc"
