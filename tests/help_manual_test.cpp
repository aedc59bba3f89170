// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The manual page against the help the program prints from its option table: the same ways to
// call it in the synopsis, and the same options, in the same order, each taking no value, a value,
// or an argument that may be left out. The help is in Russian and the manual in English, so what
// is compared is the options, not their words.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// How an option is followed: by nothing, by a value it needs, or by an argument that may be left out.
enum class Argument { None, Required, Optional };

struct Option {
    QString name;
    Argument argument;
    bool operator==(const Option &other) const = default;
};

QString describe(const QList<Option> &options)
{
    QStringList shown;
    for (const Option &option : options)
        shown << option.name + QLatin1String(option.argument == Argument::None ? "" : option.argument == Argument::Required ? " X" : " [X]");
    return shown.join(QLatin1String(", "));
}

QString describe(const QList<QStringList> &forms)
{
    QStringList shown;
    for (const QStringList &form : forms)
        shown << form.join(u' ');
    return shown.join(QLatin1String(" / "));
}

// The long names in TEXT, as NAME writes them (`--name` in the help, `\-\-name` in the manual).
QStringList longNames(const QString &text, const QString &dashes)
{
    QStringList names;
    for (QRegularExpressionMatchIterator found = QRegularExpression(QRegularExpression::escape(dashes) + QStringLiteral("([a-z][a-z-]*)")).globalMatch(text);
         found.hasNext();)
        names << found.next().captured(1);
    names.sort();
    return names;
}

struct Described {
    QList<QStringList> forms;  // each way to call the program: the options it names
    QList<Option> options;
};

Described fromHelp(const QString &help)
{
    Described described;
    const QStringList lines = help.split(u'\n');
    qsizetype line = 0;
    // The usage: its first line, and those indented under it, up to the first empty one; a line
    // that begins with a bracket goes on with the way to call the program above it.
    for (; line < lines.size() && !lines[line].isEmpty(); ++line) {
        const QStringList names = longNames(lines[line], QStringLiteral("--"));
        if (lines[line].trimmed().startsWith(u'[') && !described.forms.isEmpty()) {
            described.forms.last() << names;
            described.forms.last().sort();
        } else {
            described.forms << names;
        }
    }
    const QRegularExpression option(QStringLiteral("^  --([a-z][a-z-]*)(?: (\\S+))?  "));
    for (; line < lines.size(); ++line) {
        const QRegularExpressionMatch match = option.match(lines[line]);
        if (!match.hasMatch())
            continue;
        const QString value = match.captured(2);
        described.options << Option{match.captured(1), value.isEmpty()           ? Argument::None
                                                       : value.startsWith(u'[') ? Argument::Optional
                                                                                : Argument::Required};
    }
    return described;
}

Described fromManual(const QString &page)
{
    Described described;
    const QString synopsis = page.section(QStringLiteral(".SH SYNOPSIS\n"), 1).section(QStringLiteral("\n.SH "), 0, 0);
    for (const QString &form : synopsis.split(QStringLiteral("\n.br\n")))
        described.forms << longNames(form, QStringLiteral("\\-\\-"));
    const QString options = page.section(QStringLiteral(".SH OPTIONS\n"), 1).section(QStringLiteral("\n.SH "), 0, 0);
    // Each option's line after its .TP: .B, .BI or .BR, the long name last, then what follows it.
    const QRegularExpression option(QStringLiteral("^\\.TP\\n\\.(B|BI|BR) .*\\\\-\\\\-([a-z][a-z-]*)(.*)$"), QRegularExpression::MultilineOption);
    for (QRegularExpressionMatchIterator found = option.globalMatch(options); found.hasNext();) {
        const QRegularExpressionMatch match = found.next();
        const QString after = match.captured(3).trimmed();
        described.options << Option{match.captured(2), after.isEmpty()       ? Argument::None
                                                       : after.contains(u'[') ? Argument::Optional
                                                                              : Argument::Required};
    }
    return described;
}

} // namespace

class HelpManualTest : public QObject {
    Q_OBJECT
private slots:
    void theManualPageDescribesTheOptionsTheHelpDoes()
    {
        QProcess program;
        program.start(QStringLiteral(PROGRAM), {QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        const Described help = fromHelp(QString::fromUtf8(program.readAllStandardOutput()));
        QFile page(QStringLiteral(MANUAL_PAGE));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const Described manual = fromManual(QString::fromUtf8(page.readAll()));

        QVERIFY2(help.forms.size() > 1 && help.options.size() > 1, qPrintable(describe(help.options)));
        QVERIFY2(manual.forms == help.forms, qPrintable(QStringLiteral("synopsis: the help says ") + describe(help.forms) +
                                                       QStringLiteral("; the manual page ") + describe(manual.forms)));
        QVERIFY2(manual.options == help.options, qPrintable(QStringLiteral("options: the help says ") + describe(help.options) +
                                                           QStringLiteral("; the manual page ") + describe(manual.options)));
    }
};

QTEST_APPLESS_MAIN(HelpManualTest)
#include "help_manual_test.moc"
