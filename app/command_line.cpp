// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include "app/console_output.h"
#include "app/error_line.h"
#include "app/installer_setting.h"
#include "app/journal_command.h"
#include "app/system_settings.h"
#include "content/program_identity.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <array>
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

// What the help says before the options: how the program is called, and what it does. The name
// is the identity's (%1), the rest the help's own.
constexpr const char *usage =
    "Использование: %1 [--teacher [ПАПКА] | --lesson]\n"
    "               %1 --journal ПАПКА [--csv] [--class КЛАСС] [--level УРОВЕНЬ]\n"
    "                    [--today | --since ГГГГ-ММ-ДД] [--until ГГГГ-ММ-ДД] [--last]\n"
    "               %1 --help | --version\n"
    "\n"
    "Тест по школьной физике «%2». Ученик выбирает один из трёх\n"
    "уровней сложности, отвечает на десять вопросов с рисунками и получает оценку.\n"
    "Программа открывает одно окно; ей нужен графический сеанс (переменная DISPLAY\n"
    "или WAYLAND_DISPLAY).\n"
    "\n"
    "Журнал учителя. Если в файле /etc/xdg/%3.conf (в Windows —\n"
    "%3.ini рядом с программой) в группе [journal] задан ключ\n"
    "folder=ПАПКА, каждый завершённый тест (показана оценка) оставляет в этой папке\n"
    "файл с результатом. Пока папка недоступна, результаты ждут в очереди ученика и\n"
    "доставляются позже.\n"
    "\n"
    "Урок. Запущенная с --lesson (или с ключом join=true в группе [lesson]), программа\n"
    "спрашивает перед тестом код урока с доски, находит окно учителя в сети класса и\n"
    "отдаёт ему результат. Без журнала и без урока программа ничего не читает, не\n"
    "записывает и не отправляет.\n"
    "\n";

// An option as the parser reads it and the help shows it: its words, lines of at most 80 columns
// broken where they are to break (%1 stands for the teacher's window's name), and what follows its
// name there (the value it takes, or the argument it may have). An option with no words is not for
// pupils and stays out of the help. Each adds itself to the list of all, in the order made.
struct Option : QCommandLineOption {
    Option(QList<const Option *> &all, const QStringList &names, const char *words = nullptr, const char *shownArgument = nullptr)
        : QCommandLineOption(names), words(words), shownArgument(shownArgument)
    {
        all.append(this);
    }
    // One that takes a value, named as the help names it.
    struct Value {
        const char *shown;
    };
    Option(QList<const Option *> &all, const QString &name, Value value, const char *words)
        : QCommandLineOption(name, {}, QString::fromUtf8(value.shown)), words(words), shownArgument(value.shown)
    {
        all.append(this);
    }
    Option(const Option &) = delete;
    Option &operator=(const Option &) = delete;

    const char *words;
    const char *shownArgument;
};

// The options, each named once in one row, in the order the help lists them: the parser reads
// them, the help shows them, and the rules below check how they go together.
struct Options {
    QList<const Option *> all;
    Option teacher{all, {QStringLiteral("teacher")},
                   "открыть окно «%1»: результаты класса по мере\n"
                   "того, как ученики заканчивают тесты; без папки — папка\n"
                   "журнала из настроек, а если её нет, папку спросят",
                   "[ПАПКА]"};
    Option lesson{all, {QStringLiteral("lesson")},
                  "«%2»: окно учителя получает результат по сети\n"
                  "класса, код урока — на доске"};
    Option journal{all, QStringLiteral("journal"), Option::Value{"ПАПКА"},
                   "напечатать таблицу класса по результатам в папке журнала:\n"
                   "строка на тест и доля верных ответов на каждый вопрос"};
    Option csv{all, {QStringLiteral("csv")}, "вместе с --journal: те же строки в CSV для LibreOffice и Excel"};
    Option today{all, {QStringLiteral("today")}, "вместе с --journal: только тесты, начатые сегодня"};
    Option since{all, QStringLiteral("since"), Option::Value{"ДАТА"}, "вместе с --journal: только тесты, начатые в эту дату и позже"};
    Option until{all, QStringLiteral("until"), Option::Value{"ДАТА"}, "вместе с --journal: только тесты, начатые в эту дату и раньше"};
    Option schoolClass{all, QStringLiteral("class"), Option::Value{"КЛАСС"},
                       "вместе с --journal: только тесты этого класса («8А», «8а» и\n"
                       "«8 А» — один класс)"};
    Option level{all, QStringLiteral("level"), Option::Value{"УРОВЕНЬ"},
                 "вместе с --journal: только тесты уровня: простой, средний\n"
                 "или сложный"};
    Option last{all, {QStringLiteral("last")},
                "вместе с --journal: только последний тест каждого ученика\n"
                "на каждом уровне"};
    Option help{all, {QStringLiteral("h"), QStringLiteral("help")}, "показать эту справку и выйти"};
    Option version{all, {QStringLiteral("version")}, "показать версию и выйти"};
    // For the tests that hold a build for another system to this one's window: not for pupils.
    Option printLayout{all, {QStringLiteral("print-layout")}};
    // For the installers, which are told the class folder (the setup's /JOURNAL=, the MSI's
    // JOURNAL=) and leave it to the program to write as its settings are read: not for pupils either.
    Option installJournal{all, QStringLiteral("install-journal"), Option::Value{"folder"}, nullptr};
    Option uninstallJournal{all, {QStringLiteral("uninstall-journal")}};
    // The toolkit's own, which it reads from the same command line.
    Option platform{all, QStringLiteral("platform"), Option::Value{"name"}, nullptr};
};

// The help: the usage, then each option for pupils and teachers, its words beside its name and
// their further lines below them.
QString helpText(const Options &options)
{
    constexpr qsizetype wordsColumn = 21;
    QString text = QString::fromUtf8(usage).arg(QLatin1String(programFileName), QString::fromUtf8(programTitle),
                                                QLatin1String(settingsName));
    for (const Option *option : options.all) {
        if (!option->words)
            continue;
        QString name = QStringLiteral("  --") + option->names().last();
        if (option->shownArgument)
            name += u' ' + QString::fromUtf8(option->shownArgument);
        const QString words = QString::fromUtf8(option->words)
                                  .replace(QLatin1String("%1"), QString::fromUtf8(teacherEntryTitle))
                                  .replace(QLatin1String("%2"), QString::fromUtf8(lessonEntryTitle));
        text += name.leftJustified(wordsColumn - 1) + u' ' +
                words.split(u'\n').join(u'\n' + QString(wordsColumn, u' ')) + u'\n';
    }
    return text;
}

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
    printErrorLine(why);
    std::fprintf(stderr, "Справка: %s --help\n", programFileName);
    return 2;
}

// Why the parser refused the command line, in the program's own words.
QString parseFailure(const QCommandLineParser &parser, const QStringList &arguments, const Options &options)
{
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
        return QStringLiteral("неизвестный ключ %1").arg(QLatin1String(unknown.first().size() == 1 ? "-" : "--") + unknown.first());
    for (const Option *option : options.all)
        if (!option->valueName().isEmpty() && arguments.endsWith(QLatin1String("--") + option->names().last()))
            return QStringLiteral("после --%1 нужно значение").arg(option->names().last());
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
    printErrorLine(*refused);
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
    printErrorLine(QStringLiteral("нужен графический сеанс, ") + QString::fromStdString(why));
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
    for (const Option *option : options.all)
        parser.addOption(*option);
    parser.addPositionalArgument(QStringLiteral("folder"), {});
    if (!parser.parse(arguments))
        return refuseCommandLine(parseFailure(parser, arguments, options));

    if (parser.isSet(options.help)) {
        const ConsoleOutput console;
        std::fputs(qUtf8Printable(helpText(options)), stdout);
        return 0;
    }
    if (parser.isSet(options.version)) {
        const ConsoleOutput console;
        std::printf("%s %s\n", programFileName, programVersion);
        return 0;
    }
    if (parser.isSet(options.installJournal) || parser.isSet(options.uninstallJournal))
        return keepInstallerSetting(argc, argv, parser.isSet(options.installJournal) ? std::optional(parser.value(options.installJournal)) : std::nullopt);
    const QStringList folders = parser.positionalArguments();
    const bool journal = parser.isSet(options.journal);
    if (journal && parser.isSet(options.teacher))
        return refuseCommandLine(QStringLiteral("--journal и --teacher вместе не задают"));
    if (parser.isSet(options.lesson) && (journal || parser.isSet(options.teacher)))
        return refuseCommandLine(QStringLiteral("--lesson — для окна ученика: с --journal и --teacher его не задают"));
    // The filters of the teacher's window, which only go with --journal.
    const std::array<const Option *, 7> filters{&options.csv,   &options.today, &options.since, &options.until,
                                                &options.schoolClass, &options.level, &options.last};
    if (!journal && std::any_of(filters.begin(), filters.end(), [&](const Option *option) { return parser.isSet(*option); }))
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
    return WindowStart{parser.isSet(options.teacher), parser.isSet(options.lesson), folders.value(0), parser.isSet(options.printLayout)};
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
