// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/console_output.h"

#include <QtGlobal>

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace physics {

#ifdef Q_OS_WIN
namespace {

void toConsole(DWORD handle, std::FILE *stream)
{
    if (GetFileType(GetStdHandle(handle)) == FILE_TYPE_UNKNOWN)
        std::freopen("CONOUT$", "w", stream);
}

} // namespace

ConsoleOutput::ConsoleOutput()
{
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        toConsole(STD_OUTPUT_HANDLE, stdout);
        toConsole(STD_ERROR_HANDLE, stderr);
        codePage_ = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
    }
    // Byte for byte: in the runtime's text mode every line end would gain a carriage return, and
    // a CSV's own CR LF would reach its file as CR CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
}

ConsoleOutput::~ConsoleOutput()
{
    std::fflush(stdout);
    std::fflush(stderr);
    if (codePage_ != 0) {
        SetConsoleOutputCP(codePage_);
        FreeConsole();
    }
}
#else
ConsoleOutput::ConsoleOutput() = default;
ConsoleOutput::~ConsoleOutput() = default;
#endif

} // namespace physics
