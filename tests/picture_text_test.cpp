// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The build's step that takes a picture's words for screen readers out of its SVG, run as the build
// runs it on pictures made up for it: what it writes, and which words fail the build.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the build step as a separate process, once per table row, and checks it only from outside:
// exit code, error output and the file it leaves. Each row of words_data() gives a title and a
// description, which words() puts into a small SVG in a fresh temporary directory. The row's
// expected text then decides which outcome is checked, a written file or a refusal with a message.
class PictureTextTest : public QObject {
    Q_OBJECT
private slots:
    void words_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("written"); // the text file; empty when the build must fail
        QTest::addColumn<QString>("complaint"); // what the message of a failing build says
        QTest::newRow("letters, digits, commas and full stops")
            << "Рисунок к вопросу 10" << "Схема, данные для ответа на ней. Q1 и 2r."
            << "Рисунок к вопросу 10\nСхема, данные для ответа на ней. Q1 и 2r.\n" << QString();
        // Line breaks and runs of spaces shrink to one space and the ends are trimmed, so the
        // description comes out as a single line.
        QTest::newRow("spread over lines")
            << "Заставка" << "\n    Электрические   явления,\n    тест по физике.\n"
            << "Заставка\nЭлектрические явления, тест по физике.\n" << QString();
        // An empty <desc> fails with the message that names both elements, although the title is
        // filled in.
        QTest::newRow("no description") << "Заставка" << "" << QString() << "has no <title> and <desc>";
        QTest::newRow("colon in the title")
            << "Таблица оценок: простой уровень" << "Максимальная оценка три." << QString() << "\":\" is read aloud";
        QTest::newRow("guillemets") << "Рисунок к вопросу 6" << "Надпись «1,5 В»." << QString() << "\"«\" is read aloud";
        // The hyphen passes here because letters stand on both sides; the rows below put it
        // between spaces and after a digit, and both fail.
        QTest::newRow("hyphen and @ inside a word, question and exclamation marks, ellipsis")
            << "Рисунок к вопросу 2" << "Батарейка-крона. Сколько вольт? Девять! Почти… fizika@school"
            << "Рисунок к вопросу 2\nБатарейка-крона. Сколько вольт? Девять! Почти… fizika@school\n" << QString();
        QTest::newRow("@ alone") << "Заставка" << "Пишите @ мне." << QString() << "\"@\" is read aloud";
        QTest::newRow("dash between words") << "Рисунок к вопросу 2" << "Батарейка - крона." << QString()
                                            << "\"-\" is read aloud";
        QTest::newRow("hyphen after a digit") << "Рисунок к вопросу 2" << "Провода 1-2." << QString()
                                              << "\"-\" is read aloud";
        QTest::newRow("minus sign") << "Рисунок к вопросу 9" << "Десять в степени −6." << QString() << "\"−\" is read aloud";
        QTest::newRow("plus sign") << "Рисунок к вопросу 9" << "Электрод со знаком +." << QString() << "\"+\" is read aloud";
    }
    void words()
    {
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QString, written);
        QFETCH(QString, complaint);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile svg(dir.filePath("picture.svg"));
        QVERIFY(svg.open(QIODevice::WriteOnly));
        // The texts go in unescaped, so a row holding < or & would break the XML.
        svg.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">\n"
                                 "  <title>%1</title>\n  <desc>%2</desc>\n  <rect width=\"10\" height=\"10\"/>\n</svg>\n")
                      .arg(title, description)
                      .toUtf8());
        // Closing flushes the buffered text, so the other process reads a complete file.
        svg.close();

        QProcess step;
        step.start(BAKE_STEP, {svg.fileName(), dir.filePath("picture.txt")});
        // Also false when the program could not be started, or runs past the default 30 seconds.
        QVERIFY(step.waitForFinished());
        const QString message = QString::fromUtf8(step.readAllStandardError());
        // Comes before the exit codes, which mean nothing after a crash.
        QCOMPARE(step.exitStatus(), QProcess::NormalExit);
        if (written.isEmpty()) {
            QCOMPARE(step.exitCode(), 1);
            // The directory is new for each row, so a file here could only come from this run.
            QVERIFY(!QFile::exists(dir.filePath("picture.txt")));
            QVERIFY2(message.contains(complaint), qPrintable(message));
            return;
        }
        QCOMPARE(step.exitCode(), 0);
        QFile text(dir.filePath("picture.txt"));
        QVERIFY(text.open(QIODevice::ReadOnly));
        // Opened without text translation, so line endings must match exactly, including the last
        // one.
        QCOMPARE(QString::fromUtf8(text.readAll()), written);
    }
};

QTEST_GUILESS_MAIN(PictureTextTest)
#include "picture_text_test.moc"
