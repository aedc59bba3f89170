// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pupil's window in a lesson, against the teacher's side of the room on real sockets: the
// dialog's code finds the lesson or says why not, the result reaches the teacher and the class
// folder as one file, and the window's title tells the pupil only once the teacher has it.
// Run alone on loopback (tests/alone-on-loopback): the pupil's probes are broadcasts.

#include "tests/support/real_window.h"

#include "engine/controls.h"
#include "journal/journal.h"
#include "lesson/identifiers.h"
#include "lesson/lesson_host.h"
#include "pupil/pupil_answer.h"
#include "ui/form1.h"
#include "ui/window/lesson_taking.h"
#include "ui/window/pupil_dialog.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace physics;

namespace {

const QString code = QStringLiteral("4821");
const QString title = QString::fromUtf8(programTitle);

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A teacher's window's side of a lesson on loopback, and the pupil's window started for lessons,
// with a class folder of its own beside it.
struct Lesson {
    QTemporaryDir root;
    QString lessonFolder = root.filePath(QStringLiteral("урок"));
    QString classFolder = root.filePath(QStringLiteral("класс"));
    std::optional<LessonHost> host;
    std::optional<Journal> journal;
    std::optional<LessonTaking> taking;
    std::optional<RealWindow> window;

    Lesson()
    {
        QDir().mkpath(lessonFolder);
        QDir().mkpath(classFolder);
        LessonHostSettings teacher;
        teacher.code = code;
        teacher.lessons = {{newIdentifier(), lessonFolder}};
        teacher.logFolder = root.path();
        teacher.machine = QStringLiteral("учитель");
        teacher.address = QHostAddress(QHostAddress::LocalHost);
        teacher.port = 0;
        host.emplace(teacher);
        if (const auto failed = host->open())
            qFatal("the teacher's side did not open: %s", qPrintable(*failed));
        const ResultOrigin origin{QStringLiteral("1.0"), QStringLiteral("pc-07"), QStringLiteral("ivanova")};
        journal.emplace(JournalPlaces{classFolder, root.filePath(QStringLiteral("queue"))}, origin,
                        [](const QString &what) { qWarning("%s", qPrintable(what)); });
        // Loopback named as the teacher's machine: the only way here, where broadcasts reach nobody.
        taking.emplace(LessonReach{host->port(), QStringLiteral("127.0.0.1")}, origin,
                       [this](const ResultFile &file) { journal->keep(file); });
        window.emplace();
        window->form().takeTestsInLessons(*taking);
    }

    // The dialog answered at the press that starts a test; what it says after, where it stayed open.
    std::optional<QString> start(const QString &typedCode)
    {
        window->click(okButton);
        window->click(levelButton(Level::Simple));
        std::optional<QString> refused;
        pressAnswering(window->form(), stepButton, [&](PupilDialog &dialog) {
            answerAsPupil(dialog, QStringLiteral("8А"), QStringLiteral("Иванова Мария"), typedCode);
            if (dialog.isVisible())
                refused = dialog.findChild<QLabel *>(QStringLiteral("refusal"))->text();
        });
        return refused;
    }

    void finishAndGrade()
    {
        for (int question = 0; question < questionsPerLevel; ++question) {
            window->click(answerButton('B'));
            window->click(stepButton);
        }
        window->click(gradeButton);
    }

    QString titleShown() const { return window->form().windowTitle(); }
};

} // namespace

class LessonPupilTest : public QObject {
    Q_OBJECT
private slots:
    void aResultReachesTheTeacherAndTheFolderAsOneFileAndThePupilHearsIt()
    {
        Lesson lesson;
        QCOMPARE(lesson.start(code), std::nullopt);
        QTRY_COMPARE(lesson.host->linkCount(), 1);
        lesson.finishAndGrade();
        // Sent, and not yet saved: the window says so until the teacher's receipt comes.
        QCOMPARE(lesson.titleShown(), title + QStringLiteral(" — результат ещё не у учителя"));
        QTRY_VERIFY(lesson.titleShown().startsWith(title + QStringLiteral(" — Результат у учителя: Иванова Мария, ")));

        const QStringList saved = filesIn(lesson.lessonFolder);
        QCOMPARE(saved.size(), 1);
        QTRY_COMPARE(filesIn(lesson.classFolder), saved);
        QCOMPARE(bytesOf(lesson.lessonFolder + u'/' + saved.front()), bytesOf(lesson.classFolder + u'/' + saved.front()));

        // The next test starts with a title that says nothing of the last one's result.
        QCOMPARE(lesson.start(code), std::nullopt);
        QCOMPARE(lesson.titleShown(), title);
    }

    // A lesson the teacher has ended takes no new test: the pupil is told so at once, and the test
    // goes on into the class folder.
    void anEndedLessonRefusesANewTestAndThePupilIsTold()
    {
        Lesson lesson;
        lesson.host->endLesson();
        QCOMPARE(lesson.start(code), std::nullopt);
        QTRY_COMPARE(lesson.titleShown(), title + QStringLiteral(" — учитель не принял тест: урок закончен: новый тест не начать"));
        lesson.finishAndGrade();
        QTRY_COMPARE(filesIn(lesson.classFolder).size(), 1);
        QTest::qWait(500);
        QCOMPARE(filesIn(lesson.lessonFolder), QStringList());
        QCOMPARE(lesson.titleShown(), title + QStringLiteral(" — учитель не принял тест: урок закончен: новый тест не начать"));
    }

    // What the dialog does with each code: an empty one takes the test without a lesson, so that
    // no lesson can keep a pupil from the test; any other must find exactly one lesson.
    void theCodeFindsTheLessonOrSaysWhyNot_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("linked");
        QTest::newRow("the lesson's code") << code << QString() << true;
        QTest::newRow("with spaces around") << QStringLiteral(" 4821 ") << QString() << true;
        QTest::newRow("empty: no lesson") << QString() << QString() << false;
        QTest::newRow("a code no lesson has") << QStringLiteral("1234")
                                             << QStringLiteral("Урок 1234 не найден: проверьте код на доске") << false;
        QTest::newRow("not four digits") << QStringLiteral("48a1")
                                        << QStringLiteral("Код урока — четыре цифры с доски; без кода тест пройдёт без урока")
                                        << false;
    }
    void theCodeFindsTheLessonOrSaysWhyNot()
    {
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(bool, linked);
        Lesson lesson;
        const std::optional<QString> said = lesson.start(typed);
        QCOMPARE(said.value_or(QString()), refusal);
        if (said)
            return;
        lesson.finishAndGrade();
        QTRY_COMPARE(filesIn(lesson.classFolder).size(), 1);
        if (linked) {
            QTRY_COMPARE(filesIn(lesson.lessonFolder), filesIn(lesson.classFolder));
        } else {
            // Given the lesson's time to have been reached, had anything been sent.
            QTest::qWait(500);
            QCOMPARE(lesson.host->linkCount(), 0);
            QCOMPARE(filesIn(lesson.lessonFolder), QStringList());
            QCOMPARE(lesson.titleShown(), title);
        }
    }
};

QTEST_MAIN(LessonPupilTest)
#include "lesson_pupil_test.moc"
