// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program reads before any window: its command line, what is answered at once and what
// is refused with one clear line and status 2 instead of opening a window a pupil did not ask for;
// and the school's setting file on Windows, read as it was typed.

#include "app/setting_as_typed.h"
#include "content/program_identity.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace physics;

namespace {

struct Run {
    int status;
    QString said;
};

// The program run with the system's settings in a folder of the test's own.
Run runWith(const QString &configFolder, const QStringList &arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), configFolder);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PROGRAM), arguments);
    if (!program.waitForFinished(30000))
        return {-1, QStringLiteral("did not finish")};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void eachCommandLineIsAnsweredOrRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--teacher [ПАПКА]";
        QTest::newRow("help, short") << QStringList{"-h"} << 0 << "--journal ПАПКА";
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QStringLiteral("%1 %2\n").arg(QLatin1String(programFileName), QLatin1String(programVersion));
        QTest::newRow("an unknown option") << QStringList{"--bogus"} << 2 << "неизвестный ключ --bogus";
        QTest::newRow("an unknown option after a known one") << QStringList{"--teacher", "--all"} << 2 << "неизвестный ключ --all";
        QTest::newRow("a folder without --teacher") << QStringList{"/tmp"} << 2 << "лишний аргумент «/tmp»";
        QTest::newRow("two folders") << QStringList{"--teacher", "/tmp", "/srv"} << 2 << "лишний аргумент «/srv»";
        QTest::newRow("--journal without its folder") << QStringList{"--journal"} << 2 << "после --journal нужно значение";
        QTest::newRow("--csv alone") << QStringList{"--csv"} << 2 << "только вместе с --journal";
        QTest::newRow("--today with --since") << QStringList{"--journal", "/tmp", "--today", "--since", "2026-03-01"} << 2
                                              << "--today вместе с --since или --until";
        QTest::newRow("--last alone") << QStringList{"--last"} << 2 << "только вместе с --journal";
        QTest::newRow("--class without its class") << QStringList{"--journal", "/tmp", "--class"} << 2 << "после --class нужно значение";
        QTest::newRow("--journal with --teacher") << QStringList{"--journal", "/tmp", "--teacher"} << 2
                                                  << "--journal и --teacher вместе";
        QTest::newRow("a window without a display") << QStringList{"--teacher"} << 1 << "нужен графический сеанс";
    }
    void eachCommandLineIsAnsweredOrRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, said);
        QProcess program;
        // No display at all, so that a command line that was not refused could only end in the
        // refusal to open a window.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(variable));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(PROGRAM), arguments);
        QVERIFY(program.waitForFinished(30000));
        const QString output = QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(output.contains(said), qPrintable(output));
        QCOMPARE(program.exitCode(), status);
        // A refusal is one line and the way to the help, not the whole help.
        if (status == 2)
            QCOMPARE(output.count(u'\n'), 2);
    }

    // The school's settings file on Windows, as an administrator types it in Notepad: backslashes
    // stay, in any case of letters, in quotes or not, after a byte-order mark.
    void theFolderSettingIsReadAsTyped_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("folder");
        const QString share = QStringLiteral("\\\\server\\журнал класса\\8А");
        QTest::newRow("a share, backslashes kept")
            << QByteArray("[journal]\r\nfolder=\\\\server\\журнал класса\\8А\r\n") << true << share;
        QTest::newRow("byte-order mark, other case, spaces, quotes, other groups")
            << QByteArray("\xEF\xBB\xBF[other]\nfolder=C:\\wrong\n; folder=C:\\comment\n[ Journal ]\n  Folder = \"\\\\server\\журнал класса\\8А\" \n")
            << true << share;
        QTest::newRow("empty: the journal switched off") << QByteArray("[journal]\nfolder=\n") << true << QString();
        QTest::newRow("in another group only") << QByteArray("[other]\nfolder=C:\\x\n") << false << QString();
        QTest::newRow("no such key") << QByteArray("[journal]\nfolders=C:\\x\n") << false << QString();
    }
    void theFolderSettingIsReadAsTyped()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, found);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("electrical-phenomena.ini"));
        QFile written(path);
        QVERIFY(written.open(QIODevice::WriteOnly));
        QCOMPARE(written.write(file), file.size());
        written.close();
        const std::optional<QString> read = settingAsTyped(path, u"journal", u"folder");
        QCOMPARE(read.has_value(), found);
        if (found)
            QCOMPARE(*read, folder);
    }
    void aMissingSettingsFileIsNoSetting()
    {
        QVERIFY(!settingAsTyped(QStringLiteral("/nonexistent/electrical-phenomena.ini"), u"journal", u"folder"));
    }

    // What an installer was told to keep as the class folder is its own: written and rewritten,
    // removed at uninstall, and never a file an administrator wrote by hand.
    void theInstallersFolderIsItsOwn_data()
    {
        QTest::addColumn<QString>("before");  // "", "installer" (its own, written first) or a hand-written text
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("folderAfter");  // what the program then reads; "" for no file
        const QString hand = QStringLiteral("[journal]\nfolder=/srv/сделано вручную\n");
        const QString cyrillic = QStringLiteral("/srv/Журнал 8 А");
        QTest::newRow("written where none was") << "" << QStringList{"--install-journal", cyrillic} << 0 << cyrillic;
        QTest::newRow("its own rewritten") << "installer" << QStringList{"--install-journal", cyrillic} << 0 << cyrillic;
        QTest::newRow("a hand-written one left") << hand << QStringList{"--install-journal", cyrillic} << 1 << "/srv/сделано вручную";
        QTest::newRow("a folder of two lines refused") << "" << QStringList{"--install-journal", "/srv/a\nask-name=false"} << 1 << "";
        QTest::newRow("an empty folder refused") << "" << QStringList{"--install-journal", " "} << 1 << "";
        QTest::newRow("its own removed") << "installer" << QStringList{"--uninstall-journal"} << 0 << "";
        QTest::newRow("a hand-written one kept") << hand << QStringList{"--uninstall-journal"} << 1 << "/srv/сделано вручную";
        QTest::newRow("none to remove") << "" << QStringList{"--uninstall-journal"} << 0 << "";
    }
    void theInstallersFolderIsItsOwn()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, folderAfter);
        const QTemporaryDir config;
        const QString file = config.filePath(QLatin1String(settingsName) + QStringLiteral(".conf"));
        if (before == u"installer") {
            QCOMPARE(runWith(config.path(), {"--install-journal", "/srv/старая"}).status, 0);
        } else if (!before.isEmpty()) {
            QFile written(file);
            QVERIFY(written.open(QIODevice::WriteOnly));
            written.write(before.toUtf8());
        }
        const QByteArray old = contentOf(file);

        const Run run = runWith(config.path(), arguments);
        QVERIFY2(run.status == status, qPrintable(run.said));
        if (status != 0)
            QVERIFY2(run.said.startsWith(QLatin1String(programFileName) + QStringLiteral(": ")), qPrintable(run.said));
        if (!before.isEmpty() && before != u"installer")
            QCOMPARE(contentOf(file), old);
        QCOMPARE(QFile::exists(file), !folderAfter.isEmpty());
        if (!folderAfter.isEmpty()) {
            const QSettings settings(file, QSettings::IniFormat);
            QCOMPARE(settings.value("journal/folder").toString(), folderAfter);
            QCOMPARE(settings.allKeys(), QStringList{"journal/folder"});
        }
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
