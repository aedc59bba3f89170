// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shape of the question bank and the texts whose spaces print cannot show.

#include "content/question_bank.h"

#include <QTest>

using namespace physics;

// Guards the bank's content against accidental edits by looking up rows through question(level,
// number). One test walks all the rows for order, filled texts and answer keys, another compares
// chosen texts character by character, and the last checks how unfinished questions end. Nothing
// is changed, so the tests can run in any order.
class QuestionBankTest : public QObject {
    Q_OBJECT
private slots:
    void everyLevelHasTenQuestionsInOrder()
    {
        // One string per level, indexed by the Level's integer value, with question n's letter at
        // position n - 1: medium question 3 is keyed D.
        const std::string keys[] = {"BCBCADADBC", "ABDCABDCAB", "DCABADBCAD"};
        for (Level level : allLevels) {
            std::string key;
            for (int number = 1; number <= 10; ++number) {
                const Question *row = question(level, number);
                // A failed QVERIFY leaves the test at once, so the lines below never dereference a
                // null row.
                QVERIFY(row);
                QCOMPARE(row->level, level);
                QCOMPARE(row->number, number);
                QVERIFY(!row->text.empty());
                for (std::string_view answer : row->answers)
                    QVERIFY(!answer.empty());
                key += row->correct;
            }
            QCOMPARE(key, keys[static_cast<int>(level)]);
            // Numbers just outside 1 to 10 must give a null pointer, not a neighbouring row.
            QVERIFY(!question(level, 0) && !question(level, 11));
        }
    }

    void textsAreStoredExactly_data()
    {
        // Kept as an int and cast back to Level in the test, so this file needs no metatype
        // declaration.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("field");  // 0: the question, 1 to 4: answers A to D
        QTest::addColumn<QString>("text");
        QTest::newRow("trailing space") << 0 << 1 << 2 << "отталкиваются ";
        QTest::newRow("one-character ellipsis") << 0 << 1 << 0 << "Одноименные заряды\u2026";
        QTest::newRow("medium first question") << 1 << 1 << 0 << "Каков заряд тела?";
        QTest::newRow("one-character answer") << 1 << 6 << 2 << "2";
        QTest::newRow("two leading spaces") << 2 << 3 << 2 << "  в схеме 1 ток в 2 раза больше";
        QTest::newRow("double space") << 2 << 7 << 0 << "Определите общее сопротивление  участка цепи АБ";
        QTest::newRow("space after question mark") << 2 << 9 << 0 << "Какова масса серебра (Ag), выделившаяся при электролизе? ";
    }
    void textsAreStoredExactly()
    {
        QFETCH(int, level);
        QFETCH(int, number);
        QFETCH(int, field);
        QFETCH(QString, text);
        const Question *row = question(static_cast<Level>(level), number);
        // Field 0 must be tested first, as field - 1 would be out of range for it; field 2 reads
        // answers[1], which is answer B.
        const std::string_view stored = field == 0 ? row->text : row->answers[static_cast<std::size_t>(field - 1)];
        QCOMPARE(QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size())), text);
    }

    // A question that trails off ends in the one-character ellipsis, and no text or answer spells
    // one with three dots.
    void trailingQuestionsEndInOneEllipsisCharacter()
    {
        const char *levelNames[] = {"simple", "medium", "hard"};
        QStringList trailing;
        for (Level level : allLevels)
            for (int number = 1; number <= questionsPerLevel; ++number) {
                const Question *row = question(level, number);
                QVERIFY(row->text.find("...") == std::string_view::npos);
                for (std::string_view answer : row->answers)
                    QVERIFY(answer.find("...") == std::string_view::npos);
                // The ellipsis must be the very last character: a space after it would keep the
                // question off the list.
                if (row->text.ends_with("\u2026"))
                    trailing << QStringLiteral("%1 %2").arg(levelNames[static_cast<int>(level)]).arg(number);
            }
        // Whole lists are compared, so a lost ellipsis fails as surely as a new one. The outer
        // parentheses stop the macro from splitting its arguments at the commas inside the braces.
        QCOMPARE(trailing, (QStringList{"simple 1", "simple 2", "simple 3", "simple 4", "simple 5", "simple 6",
                                        "simple 10", "medium 9", "medium 10"}));
    }
};

// No application object is created, as only stored texts are read and no widget is shown.
QTEST_APPLESS_MAIN(QuestionBankTest)
#include "question_bank_test.moc"
