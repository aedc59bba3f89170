// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/rename_without_replacing.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace physics {

// The only place the systems differ: each has its own call that will not replace.
#ifdef Q_OS_WIN
RenameOutcome renameWithoutReplacing(const QString &from, const QString &to)
{
    // Without MOVEFILE_REPLACE_EXISTING the move fails where the name is taken.
    if (MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                    reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()), MOVEFILE_WRITE_THROUGH))
        return {Renamed::Done, {}};
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return {Renamed::NameTaken, {}};
    return {Renamed::Failed, QStringLiteral("ошибка Windows %1").arg(error)};
}
#else
RenameOutcome renameWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return {Renamed::Done, {}};
    // A file system that cannot (some network ones) is asked the older way below.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        if (errno == EEXIST)
            return {Renamed::NameTaken, {}};
        return {Renamed::Failed, QString::fromLocal8Bit(std::strerror(errno))};
    }
#endif
    // A second name that the system refuses where it is taken, then the first removed.
    if (::link(source.constData(), target.constData()) != 0) {
        if (errno == EEXIST)
            return {Renamed::NameTaken, {}};
        return {Renamed::Failed, QString::fromLocal8Bit(std::strerror(errno))};
    }
    ::unlink(source.constData());
    return {Renamed::Done, {}};
}
#endif

} // namespace physics
