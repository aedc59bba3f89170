// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include "app/console_output.h"
#include "app/installer_setting.h"
#include "app/journal_start.h"
#include "app/journal_command.h"
#include "content/program_identity.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#endif

namespace physics {

namespace {

constexpr const char *program = "electrical-phenomena";

constexpr const char *help =
    "Использование: electrical-phenomena [--teacher [ПАПКА]]\n"
    "               electrical-phenomena --journal ПАПКА [--csv] [--class КЛАСС] [--level УРОВЕНЬ]\n"
    "                    [--today | --since ГГГГ-ММ-ДД] [--until ГГГГ-ММ-ДД] [--last]\n"
    "               electrical-phenomena --help | --version\n"
    "\n"
    "Тест по школьной физике «Электрические явления». Ученик выбирает один из трёх\n"
    "уровней сложности, отвечает на десять вопросов с рисунками и получает оценку.\n"
    "Программа открывает одно окно; ей нужен графический сеанс (переменная DISPLAY\n"
    "или WAYLAND_DISPLAY).\n"
    "\n"
    "Журнал учителя. Если в файле /etc/xdg/electrical-phenomena.conf (в Windows —\n"
    "electrical-phenomena.ini рядом с программой) в группе [journal] задан ключ\n"
    "folder=ПАПКА, каждый завершённый тест (показана оценка) оставляет в этой папке\n"
    "файл с результатом. Пока папка недоступна, результаты ждут в очереди ученика и\n"
    "доставляются позже. Без этого ключа программа ничего не читает и не записывает.\n"
    "\n"
    "  --teacher [ПАПКА]  открыть окно «Журнал класса»: результаты класса по мере\n"
    "                     того, как ученики заканчивают тесты; без папки — папка\n"
    "                     журнала из настроек, а если её нет, папку спросят\n"
    "  --journal ПАПКА    напечатать таблицу класса по результатам в папке журнала:\n"
    "                     строка на тест и доля верных ответов на каждый вопрос\n"
    "  --csv              вместе с --journal: те же строки в CSV для LibreOffice и Excel\n"
    "  --today            вместе с --journal: только тесты, начатые сегодня\n"
    "  --since ДАТА       вместе с --journal: только тесты, начатые в эту дату и позже\n"
    "  --until ДАТА       вместе с --journal: только тесты, начатые в эту дату и раньше\n"
    "  --class КЛАСС      вместе с --journal: только тесты этого класса («8А», «8а» и\n"
    "                     «8 А» — один класс)\n"
    "  --level УРОВЕНЬ    вместе с --journal: только тесты уровня: простой, средний\n"
    "                     или сложный\n"
    "  --last             вместе с --journal: только последний тест каждого ученика\n"
    "                     на каждом уровне\n"
    "  --help             показать эту справку и выйти\n"
    "  --version          показать версию и выйти\n";

// The options, each named once: the parser reads them, and the rules below check how they go together.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{QStringLiteral("version")};
    QCommandLineOption teacher{QStringLiteral("teacher")};
    QCommandLineOption journal{QStringLiteral("journal"), {}, QStringLiteral("folder")};
    QCommandLineOption csv{QStringLiteral("csv")};
    QCommandLineOption today{QStringLiteral("today")};
    QCommandLineOption since{QStringLiteral("since"), {}, QStringLiteral("date")};
    QCommandLineOption until{QStringLiteral("until"), {}, QStringLiteral("date")};
    QCommandLineOption schoolClass{QStringLiteral("class"), {}, QStringLiteral("class")};
    QCommandLineOption level{QStringLiteral("level"), {}, QStringLiteral("level")};
    QCommandLineOption last{QStringLiteral("last")};
    // For the tests that hold a build for another system to this one's window: not for pupils,
    // so left out of the help.
    QCommandLineOption printLayout{QStringLiteral("print-layout")};
    // For the installers, which are told the class folder (the setup's /JOURNAL=, the MSI's
    // JOURNAL=) and leave it to the program to write as its settings are read: not for pupils either.
    QCommandLineOption installJournal{QStringLiteral("install-journal"), {}, QStringLiteral("folder")};
    QCommandLineOption uninstallJournal{QStringLiteral("uninstall-journal")};
    // The toolkit's own, which it reads from the same command line.
    QCommandLineOption platform{QStringLiteral("platform"), {}, QStringLiteral("name")};

    QList<QCommandLineOption> all() const
    {
        return {help,  version, teacher, journal, csv,         today,          since,
                until, schoolClass, level, last, printLayout, installJournal, uninstallJournal, platform};
    }
    // The filters of the teacher's window, which only go with --journal.
    QList<QCommandLineOption> filters() const
    {
        return {csv, today, since, until, schoolClass, level, last};
    }
};

// The arguments as the toolkit will read them: on Windows argv holds a folder's name only as far
// as the system's code page can spell it, so the wide command line is read instead.
QStringList programArguments(int argc, char **argv)
{
    QStringList arguments;
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    int count = 0;
    if (wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(wide[i]);
        LocalFree(wide);
    }
#else
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
#endif
    return arguments;
}

int refuseCommandLine(const QString &why)
{
    const ConsoleOutput console;
    std::fprintf(stderr, "%s: %s\nСправка: %s --help\n", program, qUtf8Printable(why), program);
    return 2;
}

// Why the parser refused the command line, in the program's own words.
QString parseFailure(const QCommandLineParser &parser, const QStringList &arguments, const Options &options)
{
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
        return QStringLiteral("неизвестный ключ %1").arg(QLatin1String(unknown.first().size() == 1 ? "-" : "--") + unknown.first());
    for (const QCommandLineOption &option : options.all())
        if (!option.valueName().isEmpty() && arguments.endsWith(QLatin1String("--") + option.names().last()))
            return QStringLiteral("после --%1 нужно значение").arg(option.names().last());
    return parser.errorText();
}

// Writes the installer's class folder, or removes it when none is given. An installer runs
// this unseen, so why nothing was done goes to its log through the exit status and stderr.
int keepInstallerSetting(int argc, char **argv, const std::optional<QString> &folder)
{
    const QCoreApplication core(argc, argv);
    const QString file = systemSettingsFile();
    const auto refused = folder ? writeInstallerSetting(file, *folder) : removeInstallerSetting(file);
    if (!refused)
        return 0;
    const ConsoleOutput console;
    std::fprintf(stderr, "%s: %s\n", program, qUtf8Printable(*refused));
    return 1;
}

#ifndef Q_OS_WIN  // only a session on Linux may have no display
bool isSet(const char *variable)
{
    const char *value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}
#endif

void refuse(const std::string &why)
{
    std::fprintf(stderr, "%s: нужен графический сеанс, %s\n", program, why.c_str());
}

bool starting = true;
QtMessageHandler toolkitHandler = nullptr;
// Messages of the start, held back so that a failed start prints one line, not the plugin's story.
QList<std::pair<QtMsgType, QString>> heldMessages;

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (starting && type != QtFatalMsg) {
        heldMessages.append({type, qFormatLogMessage(type, context, message)});
        return;
    }
    // While the application object is being made, a fatal message can only be the platform
    // plugin giving up on its display.
    if (type == QtFatalMsg && starting) {
        const char *display = std::getenv("DISPLAY");
        refuse("а дисплей DISPLAY=" + std::string(display ? display : "") + " недоступен");
        // The toolkit is half made: leave at once, as its own abort would, but with status 1.
        std::_Exit(1);
    }
    toolkitHandler(type, context, message);
}

}  // namespace

std::variant<int, WindowStart> readCommandLine(int argc, char **argv)
{
    const QStringList arguments = programArguments(argc, argv);
    const Options options;
    QCommandLineParser parser;
    // One dash or two alike, as the toolkit reads its own -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options.all());
    parser.addPositionalArgument(QStringLiteral("folder"), {});
    if (!parser.parse(arguments))
        return refuseCommandLine(parseFailure(parser, arguments, options));

    if (parser.isSet(options.help)) {
        const ConsoleOutput console;
        std::fputs(help, stdout);
        return 0;
    }
    if (parser.isSet(options.version)) {
        const ConsoleOutput console;
        std::printf("%s %s\n", program, programVersion);
        return 0;
    }
    if (parser.isSet(options.installJournal) || parser.isSet(options.uninstallJournal))
        return keepInstallerSetting(argc, argv, parser.isSet(options.installJournal) ? std::optional(parser.value(options.installJournal)) : std::nullopt);
    const QStringList folders = parser.positionalArguments();
    const bool journal = parser.isSet(options.journal);
    if (journal && parser.isSet(options.teacher))
        return refuseCommandLine(QStringLiteral("--journal и --teacher вместе не задают"));
    const QList<QCommandLineOption> filters = options.filters();
    if (!journal && std::any_of(filters.begin(), filters.end(), [&](const QCommandLineOption &option) { return parser.isSet(option); }))
        return refuseCommandLine(QStringLiteral("--csv, --class, --level, --today, --since, --until и --last задают только вместе с --journal"));
    if (parser.isSet(options.today) && (parser.isSet(options.since) || parser.isSet(options.until)))
        return refuseCommandLine(QStringLiteral("--today вместе с --since или --until не задают"));
    if (folders.size() > (parser.isSet(options.teacher) ? 1 : 0))
        return refuseCommandLine(QStringLiteral("лишний аргумент «%1»").arg(folders.last()));

    if (journal) {
        JournalQuery query{parser.value(options.journal), parser.isSet(options.csv), {}};
        ClassFilter &filter = query.filter;
        if (parser.isSet(options.today))
            filter.since = filter.until = QDate::currentDate();
        for (const auto &[option, day] : {std::pair{&options.since, &filter.since}, std::pair{&options.until, &filter.until}}) {
            if (!parser.isSet(*option))
                continue;
            *day = QDate::fromString(parser.value(*option), Qt::ISODate);
            if (!(*day)->isValid())
                return refuseCommandLine(QStringLiteral("--%1: дата «%2» не в виде ГГГГ-ММ-ДД").arg(option->names().last(), parser.value(*option)));
        }
        if (parser.isSet(options.schoolClass))
            filter.schoolClass = parser.value(options.schoolClass);
        if (parser.isSet(options.level)) {
            const QString given = parser.value(options.level);
            const auto named = std::find_if(allLevels.begin(), allLevels.end(),
                                            [&](Level level) { return levelName(level).compare(given, Qt::CaseInsensitive) == 0; });
            if (named == allLevels.end())
                return refuseCommandLine(QStringLiteral("--level: уровень «%1» не простой, не средний и не сложный").arg(given));
            filter.level = *named;
        }
        filter.lastOfEachPupil = parser.isSet(options.last);
        const ConsoleOutput console;
        return showJournal(query);
    }
#ifndef Q_OS_WIN  // a Windows program always has its desktop
    if (!parser.isSet(options.platform) && !isSet("QT_QPA_PLATFORM") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        refuse("а переменная DISPLAY не задана");
        return 1;
    }
#endif
    return WindowStart{parser.isSet(options.teacher), folders.value(0), parser.isSet(options.printLayout)};
}

void reportDisplayFailures()
{
    toolkitHandler = qInstallMessageHandler(handleMessage);
}

void startupDone()
{
    starting = false;
    for (const auto &[type, text] : std::as_const(heldMessages))
        toolkitHandler(type, QMessageLogContext(), text);
    heldMessages.clear();
}

}  // namespace physics
