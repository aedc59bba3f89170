// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's identity against the Windows installers' sources, read as text: every name, key and
// condition the installers use comes from the build's identity.env by its name, none is spelled
// out, and the program reads the same values. A mismatch shows here in seconds, where the Wine test
// would find it after ten minutes.

#include "content/program_identity.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QString contentsOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

// NAME='value' lines, as the shell reads them.
QHash<QString, QString> identity()
{
    QHash<QString, QString> values;
    const QRegularExpression line(QStringLiteral("^([A-Z_]+)='((?:[^']|'\\\\'')*)'$"), QRegularExpression::MultilineOption);
    for (QRegularExpressionMatchIterator found = line.globalMatch(contentsOf(QStringLiteral(IDENTITY_ENV))); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        values.insert(match.captured(1), match.captured(2).replace(QStringLiteral("'\\''"), QStringLiteral("'")));
    }
    return values;
}

QSet<QString> identityNames()
{
    const QStringList names = identity().value(QStringLiteral("IDENTITY")).split(u' ', Qt::SkipEmptyParts);
    return {names.begin(), names.end()};
}

QString source(const char *name) { return contentsOf(QStringLiteral(INSTALLER_SOURCES "/") + QLatin1String(name)); }

// The names a source uses by PATTERN's first group.
QSet<QString> namesUsed(const QString &text, const QString &pattern)
{
    QSet<QString> names;
    for (QRegularExpressionMatchIterator found = QRegularExpression(pattern).globalMatch(text); found.hasNext();)
        names.insert(found.next().captured(1));
    return names;
}

// What NSIS and its libraries (LogicLib, FileFunc) define, and what scripts/windows gives besides the identity.
const QSet<QString> nsisOwnNames{
    QStringLiteral("If"), QStringLiteral("IfNot"), QStringLiteral("EndIf"), QStringLiteral("IfThen"), QStringLiteral("|"),
    QStringLiteral("Do"), QStringLiteral("DoWhile"), QStringLiteral("Loop"), QStringLiteral("ExitDo"), QStringLiteral("Errors"),
    QStringLiteral("FileExists"), QStringLiteral("GetParameters"), QStringLiteral("GetOptions"),
    QStringLiteral("un.GetParameters"), QStringLiteral("un.GetOptions"), QStringLiteral("GENERATED"), QStringLiteral("OUTFILE")};

} // namespace

class IdentityTest : public QObject {
    Q_OBJECT

private slots:
    // The program reads what the installers are given: content/program_identity.h is made from
    // the same statement as identity.env.
    void theProgramReadsTheIdentityTheInstallersAreGiven_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("read");
        QTest::newRow("title") << "PROGRAM_TITLE" << QString::fromUtf8(physics::programTitle);
        QTest::newRow("teacher's window") << "TEACHER_ENTRY_TITLE" << QString::fromUtf8(physics::teacherEntryTitle);
        QTest::newRow("version") << "PROJECT_VERSION" << QString::fromUtf8(physics::programVersion);
        QTest::newRow("installers' version") << "INSTALLER_VERSION" << QString::fromUtf8(physics::installerVersion);
        QTest::newRow("file name") << "PROGRAM_FILE_NAME" << QString::fromUtf8(physics::programFileName);
        QTest::newRow("settings' name") << "SETTINGS_NAME" << QString::fromUtf8(physics::settingsName);
        QTest::newRow("policy key") << "POLICY_KEY" << QString::fromUtf8(physics::policyKey);
        QTest::newRow("install folder") << "INSTALL_FOLDER" << QString::fromUtf8(physics::installFolder);
        QTest::newRow("pupil's menu entry") << "PUPIL_MENU_ENTRY" << QString::fromUtf8(physics::pupilMenuEntry);
        QTest::newRow("teacher's menu entry") << "TEACHER_MENU_ENTRY" << QString::fromUtf8(physics::teacherMenuEntry);
        QTest::newRow("lesson's entry") << "LESSON_ENTRY_TITLE" << QString::fromUtf8(physics::lessonEntryTitle);
        QTest::newRow("lesson's menu entry") << "LESSON_MENU_ENTRY" << QString::fromUtf8(physics::lessonMenuEntry);
        QTest::newRow("lesson's port") << "LESSON_PORT" << QString::number(physics::lessonPort);
        QTest::newRow("lesson's policy key") << "LESSON_POLICY_KEY" << QString::fromUtf8(physics::lessonPolicyKey);
    }
    void theProgramReadsTheIdentityTheInstallersAreGiven()
    {
        QFETCH(QString, name);
        QFETCH(QString, read);
        QVERIFY2(identityNames().contains(name), qPrintable(name + QStringLiteral(" is not handed to the installers")));
        QCOMPARE(read, identity().value(name));
        QVERIFY(!read.isEmpty());
    }

    // A name an installer uses and is not given stays as written (NSIS) or stops the build late
    // (wixl, the scripts under set -u): each must be one the identity states.
    void everyNameAnInstallerUsesIsGiven_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSet<QString>>("used");
        const QString nsis = source("installer.nsi");
        QSet<QString> nsisNames = namesUsed(nsis, QStringLiteral("\\$\\{([^}]+)\\}")) - nsisOwnNames -
                                  namesUsed(nsis, QStringLiteral("!define ([A-Z_]+)"));
        QTest::newRow("setup") << "installer.nsi" << nsisNames;
        QTest::newRow("MSI") << "installer.wxs" << namesUsed(source("installer.wxs"), QStringLiteral("\\$\\(var\\.([A-Za-z_]+)\\)"));
        QTest::newRow("MSI's texts") << "make-msi"
            << (namesUsed(source("make-msi"), QStringLiteral("\\$\\{?([A-Z][A-Z_]+)\\b")) - QSet<QString>{QStringLiteral("IDENTITY"), QStringLiteral("BASH_SOURCE")});
    }
    void everyNameAnInstallerUsesIsGiven()
    {
        QFETCH(QString, file);
        QFETCH(QSet<QString>, used);
        const QSet<QString> unknown = used - identityNames();
        QVERIFY2(unknown.isEmpty(), qPrintable(file + QStringLiteral(" uses names the identity does not state: ") +
                                               QStringList(unknown.begin(), unknown.end()).join(u' ')));
    }

    // Every registry key, shortcut's name, install folder, upgrade code and condition of the
    // installers is a name of the identity, never a copy of its value.
    void theInstallersKeysAndNamesAreTheIdentitys_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("reference");
        const QString nsisName = QStringLiteral("^\\$\\{[A-Z_]+\\}$");
        const QString wixName = QStringLiteral("^\\$\\(var\\.[A-Z_]+\\)$");
        QTest::newRow("setup's registry keys") << "installer.nsi"
            << "(?:WriteRegStr|WriteRegDWORD|ReadRegStr|DeleteRegKey|InstallDirRegKey) HKLM \"([^\"]*)\"" << nsisName;
        QTest::newRow("setup's MSI mark") << "installer.nsi" << "ReadRegStr \\$0 HKLM \"[^\"]*\" \"([^\"]*)\"" << nsisName;
        QTest::newRow("setup's Start-menu entries") << "installer.nsi" << "\\$SMPROGRAMS\\\\([^\"]*)\\.lnk" << nsisName;
        QTest::newRow("setup's folder") << "installer.nsi" << "InstallDir \"\\$PROGRAMFILES64\\\\([^\"]*)\"" << nsisName;
        QTest::newRow("MSI's registry keys") << "installer.wxs" << " Key=\"([^\"]*)\"" << wixName;
        QTest::newRow("MSI's mark") << "installer.wxs" << "<RegistryValue [^>]*Name=\"([^\"]*)\"" << wixName;
        QTest::newRow("MSI's upgrade code") << "installer.wxs" << "UpgradeCode=\"([^\"]*)\"" << wixName;
        // Windows compares three numbers: the installers take the version in three, never the program's own.
        QTest::newRow("MSI's version") << "installer.wxs" << "<Product [^>]*Version=\"([^\"]*)\"" << "^\\$\\(var\\.INSTALLER_VERSION\\)$";
        QTest::newRow("setup's version") << "installer.nsi" << "^VIProductVersion \"([^\"]*)\"$" << "^\\$\\{INSTALLER_VERSION\\}\\.0$";
        QTest::newRow("MSI's condition") << "installer.wxs" << "<Condition [^>]*>([^<]*)</Condition>" << wixName;
        QTest::newRow("MSI's Start-menu entries") << "installer.wxs" << "<Shortcut [^>]*Name=\"([^\"]*)\"" << wixName;
        QTest::newRow("MSI's folder") << "installer.wxs" << "<Directory Id=\"INSTALLDIR\" Name=\"([^\"]*)\"" << wixName;
        QTest::newRow("MSI's texts written") << "make-msi" << "^set_text [A-Za-z]+ [A-Za-z]+ (\"\\$[A-Z_]+\"|\"[^$][^\"]*\") [A-Za-z]+ [A-Za-z]+$"
            << "^\"\\$[A-Z_]+\"$";
        QTest::newRow("MSI's condition's message") << "make-msi" << "^set_text LaunchCondition Description \"[^\"]*\" Condition ('[^']*'|\"[^\"]*\")$"
            << "^'NOT WIX_DOWNGRADE_DETECTED'|\"\\$MSI_SETUP_CONDITION\"$";
    }
    void theInstallersKeysAndNamesAreTheIdentitys()
    {
        QFETCH(QString, file);
        QFETCH(QString, pattern);
        QFETCH(QString, reference);
        const QString text = source(qPrintable(file));
        const QRegularExpression found(pattern, QRegularExpression::MultilineOption);
        const QRegularExpression named(reference);
        int seen = 0;
        for (QRegularExpressionMatchIterator match = found.globalMatch(text); match.hasNext(); ++seen) {
            const QString written = match.next().captured(1);
            QVERIFY2(named.match(written).hasMatch(), qPrintable(file + QStringLiteral(" writes ") + written + QStringLiteral(" for a name of the identity")));
        }
        QVERIFY2(seen > 0, qPrintable(file + QStringLiteral(" no longer has what this row looks for: ") + pattern));
    }

    // No value of the identity copied into an installer's source, where a rename would miss it.
    void noInstallerSpellsOutTheIdentity_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        for (const char *file : {"installer.nsi", "installer.wxs", "make-msi", "file-lists"})
            for (const char *name : {"PROGRAM_FILE_NAME", "REGISTRY_NAME", "MSI_UPGRADE_CODE", "MSI_SETUP_CONDITION", "MSI_MARK_VALUE",
                                     "PROGRAM_TITLE", "TEACHER_ENTRY_TITLE"})
                QTest::addRow("%s, %s", file, name) << file << name;
    }
    void noInstallerSpellsOutTheIdentity()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        const QString value = identity().value(name);
        QVERIFY(!value.isEmpty());
        QVERIFY2(!source(qPrintable(file)).contains(value, Qt::CaseInsensitive),
                 qPrintable(file + QStringLiteral(" spells out ") + name + QStringLiteral(" (") + value + u')'));
    }
};

QTEST_APPLESS_MAIN(IdentityTest)
#include "identity_test.moc"
