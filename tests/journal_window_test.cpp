// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window with the journal on: each test starts by asking who takes it, a test whose
// grade is shown leaves exactly one file holding what the pupil did, and a test left before the
// grade leaves nothing.

#include "tests/support/real_window.h"

#include "engine/controls.h"
#include "engine/grading.h"
#include "journal/journal.h"
#include "journal/journal_reading.h"
#include "journal/pupil_names.h"
#include "pupil/pupil_answer.h"
#include "ui/window/pupil_dialog.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace physics;

Q_DECLARE_METATYPE(physics::Level)

namespace {

// A class folder and a queue, and the window handing its results to a journal over them; each
// result handed over is also kept here, as the window made it.
struct JournalOn {
    QTemporaryDir root;
    JournalPlaces places{root.filePath(QStringLiteral("класс")), root.filePath(QStringLiteral("queue"))};
    std::vector<TestResult> handed;
    std::optional<Journal> journal;
    std::optional<RealWindow> window;

    explicit JournalOn(const ResultOrigin &origin = {}, std::optional<QString> accountName = std::nullopt)
    {
        QDir().mkpath(places.folder);
        journal.emplace(places, origin, [](const QString &what) { qWarning("%s", qPrintable(what)); });
        window.emplace();
        window->form().handResultsTo(
            [this](TestResult result) {
                handed.push_back(result);
                journal->keep(std::move(result));
            },
            std::move(accountName));
    }
    // Waits until every result is written.
    void close()
    {
        window.reset();
        journal.reset();
    }

    void toLevelChoice(Level level)
    {
        window->click(okButton);
        window->click(levelButton(level));
    }
    // The step button's presses with an answer clicked before each, as a pupil takes a test
    // from its start: ANSWERS holds a letter, or '.' to leave the answer standing.
    void answer(const QString &answers)
    {
        for (QChar letter : answers) {
            if (letter != u'.')
                window->click(answerButton(char(letter.unicode())));
            window->click(stepButton);
        }
    }
};

QLineEdit *field(PupilDialog &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(name));
}

QPushButton *dialogButton(PupilDialog &dialog, const QString &caption)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

QString heardName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// What the level choice is as a pupil finds it: each control shown or hidden, usable or not,
// each radio button's choice, the step button's caption.
QStringList windowState(const RealWindow &window)
{
    QStringList state;
    for (const Control button : {okButton, stepButton, gradeButton, levelButton(Level::Simple),
                                 levelButton(Level::Medium), levelButton(Level::Hard), answerButton('A'),
                                 answerButton('B'), answerButton('C'), answerButton('D')})
        state << QStringLiteral("%1 %2%3%4").arg(QString::fromStdString(controlName(button)))
                     .arg(QChar(window.visible(button) ? u'v' : u'-'))
                     .arg(QChar(window.enabled(button) ? u'e' : u'-'))
                     .arg(QChar(button.kind == ControlKind::Option && window.selected(button) ? u's' : u'-'));
    state << QString::fromStdString(window.caption(stepButton)) << QString::number(window.pictureSeen());
    return state;
}

} // namespace

class JournalWindowTest : public QObject {
    Q_OBJECT
private slots:
    // LETTERS says what the pupil clicks before each press of the step button: an answer, or
    // '.' for none, which leaves the answer standing from the question before (or none at all).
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
        const ResultOrigin origin{QStringLiteral("1.0"), QStringLiteral("pc-07"), QStringLiteral("ivanova")};
        const QDateTime before = QDateTime::currentDateTime();
        JournalOn on(origin);
        on.toLevelChoice(level);
        QVERIFY(pressAsPupil(on.window->form(), stepButton, QStringLiteral("8 А"), QStringLiteral("Иванова Мария")));
        on.answer(letters);
        if (graded)
            on.window->click(gradeButton);
        on.close();
        const QDateTime after = QDateTime::currentDateTime();
        QCOMPARE(QDir(on.places.queue).entryList(QDir::Files), QStringList());
        const JournalReading reading = readJournal(on.places.folder);
        QCOMPARE(reading.skipped.size(), std::size_t(0));
        if (!graded) {
            QCOMPARE(reading.results.size(), std::size_t(0));
            QCOMPARE(on.handed.size(), std::size_t(0));
            return;
        }
        QCOMPARE(reading.results.size(), std::size_t(1));
        QCOMPARE(on.handed.size(), std::size_t(1));
        QCOMPARE(on.handed.front().pupil, QStringLiteral("Иванова Мария"));
        QCOMPARE(on.handed.front().schoolClass, QStringLiteral("8 А"));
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
        JournalOn on;
        on.toLevelChoice(Level::Medium);
        QVERIFY(pressAsPupil(on.window->form(), stepButton, QStringLiteral("8А"), QStringLiteral("Петров Пётр")));
        on.answer(QStringLiteral("...."));
        on.close();
        QCOMPARE(QDir(on.places.folder).entryList(QDir::Files), QStringList());
        QVERIFY(!QDir(on.places.queue).exists());
    }

    // What a pupil types, as typed, and the field the dialog refuses with the rule's own reason;
    // an entry accepted is kept trimmed, its runs of spaces made one.
    void theDialogAcceptsOrRefusesWhatIsTyped_data()
    {
        QTest::addColumn<QString>("schoolClass");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusedField");  // empty: accepted
        QTest::addColumn<QString>("keptClass");
        QTest::addColumn<QString>("keptName");
        const QString accepted;
        QTest::newRow("a class and a name") << "8А" << "Иванова Мария" << accepted << "8А" << "Иванова Мария";
        QTest::newRow("spaces around and inside")
            << "  10   Б " << "  Петров   Пётр-Иван  " << accepted << "10 Б" << "Петров Пётр-Иван";
        QTest::newRow("hyphen, apostrophe, dot") << "7-в" << "д'Артаньян Ш." << accepted << "7-в" << "д'Артаньян Ш.";
        QTest::newRow("Latin letters") << "9 B" << "O'Brien Anna" << accepted << "9 B" << "O'Brien Anna";
        QTest::newRow("two letters, the shortest name") << "5" << "Ян" << accepted << "5" << "Ян";
        QTest::newRow("no class") << "" << "Иванова Мария" << "schoolClass" << "" << "";
        QTest::newRow("a class of spaces") << "   " << "Иванова Мария" << "schoolClass" << "" << "";
        QTest::newRow("a class of eleven") << "10 Б физмат" << "Иванова Мария" << "schoolClass" << "" << "";
        QTest::newRow("a slash in the class") << "8/А" << "Иванова Мария" << "schoolClass" << "" << "";
        QTest::newRow("a class and a bad name: the class first") << "8#" << "1" << "schoolClass" << "" << "";
        QTest::newRow("no name") << "8А" << "" << "pupil" << "" << "";
        QTest::newRow("one letter") << "8А" << "Я" << "pupil" << "" << "";
        QTest::newRow("digits in the name") << "8А" << "Иванов 2" << "pupil" << "" << "";
        QTest::newRow("markup") << "8А" << "<b>Иванов</b>" << "pupil" << "" << "";
        QTest::newRow("a formula") << "8А" << "=Иванов" << "pupil" << "" << "";
        QTest::newRow("sixty-one letters") << "8А" << QString(61, u'ж') << "pupil" << "" << "";
    }
    void theDialogAcceptsOrRefusesWhatIsTyped()
    {
        QFETCH(QString, schoolClass);
        QFETCH(QString, name);
        QFETCH(QString, refusedField);
        QFETCH(QString, keptClass);
        QFETCH(QString, keptName);
        JournalOn on;
        on.toLevelChoice(Level::Simple);
        const QStringList before = windowState(*on.window);
        bool closedByEnter = false;
        QString refusal, refusalHeard, focusedField;
        QString kept[2];
        const bool asked = pressAnswering(on.window->form(), stepButton, [&](PupilDialog &dialog) {
            // An empty class is left as the dialog offers it: empty, for the first test of a run.
            answerAsPupil(dialog, schoolClass, name);
            closedByEnter = !dialog.isVisible();
            kept[0] = dialog.schoolClass();
            kept[1] = dialog.pupil();
            if (closedByEnter)
                return;
            const auto *line = dialog.findChild<QLabel *>(QStringLiteral("refusal"));
            refusal = line->isVisibleTo(&dialog) ? line->text() : QString();
            focusedField = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
            if (dialog.focusWidget())
                refusalHeard = dialog.focusWidget()->accessibleDescription();
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        });
        QVERIFY(asked);
        if (refusedField.isEmpty()) {
            QVERIFY(closedByEnter);
            QCOMPARE(kept[0], keptClass);
            QCOMPARE(kept[1], keptName);
            QCOMPARE(on.window->caption(stepButton), enterCaption);
            return;
        }
        QVERIFY(!closedByEnter);
        QCOMPARE(focusedField, refusedField);
        const std::optional<QString> why =
            refusedField == u"schoolClass" ? classRefusal(schoolClass) : nameRefusal(name);
        QVERIFY(why);
        QCOMPARE(refusal, *why);
        QCOMPARE(refusalHeard, *why);
        QCOMPARE(windowState(*on.window), before);
    }

    // Escape, or "Отмена", is back at the level choice exactly as before the press: nothing
    // started, nothing counted; the next press asks again.
    void cancellingStartsNothing_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("Отмена") << false;
    }
    void cancellingStartsNothing()
    {
        QFETCH(bool, byEscape);
        JournalOn on;
        on.toLevelChoice(Level::Hard);
        const QStringList before = windowState(*on.window);
        const TestSession session = on.window->form().engine().session();
        QVERIFY(pressAnswering(on.window->form(), stepButton, [&](PupilDialog &dialog) {
            QTest::mouseClick(field(dialog, "pupil"), Qt::LeftButton);
            QTest::keyClicks(field(dialog, "pupil"), QStringLiteral("Ivanova Maria"));
            if (byEscape)
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
            else
                QTest::mouseClick(dialogButton(dialog, QStringLiteral("Отмена")), Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
        }));
        QCOMPARE(windowState(*on.window), before);
        QVERIFY(on.window->form().engine().session() == session);
        QVERIFY(on.window->form().engine().stepStartsTest());
        QString offeredName = QStringLiteral("not asked");
        QVERIFY(pressAnswering(on.window->form(), stepButton, [&](PupilDialog &dialog) {
            offeredName = field(dialog, "pupil")->text();
            answerAsPupil(dialog, QStringLiteral("8А"), QStringLiteral("Иванова Мария"));
        }));
        QCOMPARE(offeredName, QString());
        QCOMPARE(on.window->caption(stepButton), enterCaption);
        QCOMPARE(on.window->pictureSeen(), questionPicture(Level::Hard, 1).number);
    }

    // The next pupil at the machine finds the class given last and an empty name, with the focus
    // on it; each result names its own pupil.
    void theNextTestOffersTheClassAndAnEmptyName()
    {
        JournalOn on;
        on.toLevelChoice(Level::Simple);
        QVERIFY(pressAsPupil(on.window->form(), stepButton, QStringLiteral(" 8  А"), QStringLiteral("Иванова Мария")));
        on.answer(QStringLiteral(".........."));
        on.window->click(gradeButton);
        on.toLevelChoice(Level::Medium);
        QString offeredClass, offeredName, focused;
        QVERIFY(pressAnswering(on.window->form(), stepButton, [&](PupilDialog &dialog) {
            offeredClass = field(dialog, "schoolClass")->text();
            offeredName = field(dialog, "pupil")->text();
            focused = dialog.focusWidget()->objectName();
            answerAsPupil(dialog, QString(), QStringLiteral("Петров Пётр"));
        }));
        QCOMPARE(offeredClass, QStringLiteral("8 А"));
        QCOMPARE(offeredName, QString());
        QCOMPARE(focused, QStringLiteral("pupil"));
        on.answer(QStringLiteral(".........."));
        on.window->click(gradeButton);
        QCOMPARE(on.handed.size(), std::size_t(2));
        QCOMPARE(on.handed[0].pupil, QStringLiteral("Иванова Мария"));
        QCOMPARE(on.handed[1].pupil, QStringLiteral("Петров Пётр"));
        QCOMPARE(on.handed[1].schoolClass, QStringLiteral("8 А"));
        QCOMPARE(on.handed[1].level, Level::Medium);
    }

    // Where every pupil has a login of their own, only the class is asked, and the account's name
    // stands for the pupil; an account whose name is a login no pupil could type as a name is
    // asked the name after all, so that its results are not refused as no result.
    void anAccountNameAsksOnlyTheClass_data()
    {
        QTest::addColumn<QString>("accountName");
        QTest::addColumn<QString>("typedName");  // empty: the name is not asked
        QTest::addColumn<QString>("pupil");
        QTest::newRow("a full name") << " Сидорова  Анна " << "" << "Сидорова Анна";
        QTest::newRow("a login with digits") << "pupil07" << "Сидорова Анна" << "Сидорова Анна";
    }
    void anAccountNameAsksOnlyTheClass()
    {
        QFETCH(QString, accountName);
        QFETCH(QString, typedName);
        QFETCH(QString, pupil);
        JournalOn on({}, accountName);
        on.toLevelChoice(Level::Medium);
        bool nameAsked = false;
        QWidget *focused = nullptr, *classField = nullptr;
        QVERIFY(pressAnswering(on.window->form(), stepButton, [&](PupilDialog &dialog) {
            nameAsked = field(dialog, "pupil") != nullptr;
            focused = dialog.focusWidget();
            classField = field(dialog, "schoolClass");
            answerAsPupil(dialog, QStringLiteral("9Б"), typedName);
        }));
        QCOMPARE(nameAsked, !typedName.isEmpty());
        QCOMPARE(focused, classField);
        on.answer(QStringLiteral(".........."));
        on.window->click(gradeButton);
        QCOMPARE(on.handed.size(), std::size_t(1));
        QCOMPARE(on.handed[0].pupil, pupil);
        QCOMPARE(on.handed[0].schoolClass, QStringLiteral("9Б"));
    }

    // A screen reader names each field by its label and each button by its caption, and Tab goes
    // down the dialog as it reads.
    void theDialogIsHeardAndTabbedAsItReads()
    {
        JournalOn on;
        on.toLevelChoice(Level::Simple);
        QStringList heard, tabbed;
        QVERIFY(pressAnswering(on.window->form(), stepButton, [&](PupilDialog &dialog) {
            for (QWidget *widget : {static_cast<QWidget *>(field(dialog, "schoolClass")),
                                    static_cast<QWidget *>(field(dialog, "pupil")),
                                    static_cast<QWidget *>(dialogButton(dialog, QStringLiteral("Начать"))),
                                    static_cast<QWidget *>(dialogButton(dialog, QStringLiteral("Отмена")))})
                heard << heardName(widget);
            for (int n = 0; n < 4; ++n) {
                tabbed << heardName(dialog.focusWidget());
                QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            }
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        }));
        const QStringList reading{QStringLiteral("Класс"), QStringLiteral("Фамилия и имя"), QStringLiteral("Начать"),
                                  QStringLiteral("Отмена")};
        QCOMPARE(heard, reading);
        QCOMPARE(tabbed, reading);
    }
};

QTEST_MAIN(JournalWindowTest)
#include "journal_window_test.moc"
