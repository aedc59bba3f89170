// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include "app/console_output.h"
#include "app/journal_command.h"
#include "app/program_version.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace physics {

namespace {

constexpr const char *program = "electrical-phenomena";
// For the tests that hold a build for another system to this one's window: not for pupils, so
// left out of the help.
constexpr const char *layoutOption = "--print-layout";

constexpr const char *help =
    "Использование: electrical-phenomena [--help | --version]\n"
    "               electrical-phenomena --journal ПАПКА [--csv] [--today | --since ГГГГ-ММ-ДД]\n"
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
    "  --help            показать эту справку и выйти\n"
    "  --version         показать версию и выйти\n"
    "  --journal ПАПКА   напечатать таблицу класса по результатам в папке журнала:\n"
    "                    строка на тест и доля верных ответов на каждый вопрос\n"
    "  --csv             вместе с --journal: те же строки в CSV для LibreOffice и Excel\n"
    "  --today           вместе с --journal: только тесты, начатые сегодня\n"
    "  --since ДАТА      вместе с --journal: только тесты, начатые в эту дату и позже\n";

bool isSet(const char *variable)
{
    const char *value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

bool platformChosen(int argc, char **argv)
{
    if (isSet("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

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

bool printsLayout(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], layoutOption) == 0)
            return true;
    }
    return false;
}

std::optional<int> answerWithoutWindow(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            const ConsoleOutput console;
            std::fputs(help, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            const ConsoleOutput console;
            std::printf("%s %s\n", program, programVersion);
            return 0;
        }
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--journal") == 0) {
            // The toolkit's own reading of the arguments: on Windows argv holds a folder's name
            // only as far as the system's code page can spell it.
            const ConsoleOutput console;
            QCoreApplication application(argc, argv);
            QStringList journalArguments = QCoreApplication::arguments().mid(1);
            journalArguments.removeAll(QStringLiteral("--journal"));
            return showJournal(journalArguments);
        }
    }
#ifndef Q_OS_WIN  // a Windows program always has its desktop
    if (!platformChosen(argc, argv) && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        refuse("а переменная DISPLAY не задана");
        return 1;
    }
#endif
    return std::nullopt;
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
