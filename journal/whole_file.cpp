// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/whole_file.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace physics {
namespace {

// The only difference between Windows and the POSIX systems, kept here: how a file is opened by a
// name in any script, how its bytes are pushed to the disk, and (`syncFolder`, below) whether the
// folder must be synced after a rename. Each fails as the C library does, with errno saying why.
#ifdef Q_OS_WIN
std::FILE *openNew(const std::filesystem::path &path)
{
    return _wfopen(path.c_str(), L"wb");
}

bool commitToDisk(std::FILE *file)
{
    return _commit(_fileno(file)) == 0;
}
#else
std::FILE *openNew(const std::filesystem::path &path)
{
    return std::fopen(path.c_str(), "wb");
}

bool commitToDisk(std::FILE *file)
{
    return fsync(fileno(file)) == 0;
}
#endif

std::filesystem::path pathOf(const QString &name)
{
    return std::filesystem::path(name.toStdU16String());
}

QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString failure(const QString &path, const QString &why)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why);
}

// Until the data is on the disk, a power cut after the rename could leave a named, empty file.
bool flushToDisk(std::FILE *file)
{
    return std::fflush(file) == 0 && commitToDisk(file);
}

} // namespace

#ifdef Q_OS_WIN
// Windows keeps a rename with the file.
bool syncFolder(const QString &)
{
    return true;
}
#else
// Until the folder itself is on the disk, a power cut right after the rename can leave the data
// without its name, as mail and sync tools know. Where the folder cannot be opened for reading (a
// pupil in a drop box the teacher owns) or the file system cannot sync a folder, it is left to the
// file system: nothing else can be done there, and it is no failure.
bool syncFolder(const QString &folder)
{
    const int opened = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0)
        return errno == EACCES;
    const bool synced = ::fsync(opened) == 0 || errno == EINVAL;
    const int why = errno;
    ::close(opened);
    errno = why;
    return synced;
}
#endif

std::optional<QString> writeWholeFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString target = QDir(folder).filePath(name);
    if (QFile::exists(target))
        return std::nullopt;
    const QString temporary = target + QLatin1String(unfinishedSuffix);
    std::FILE *file = openNew(pathOf(temporary));
    if (!file)
        return failure(temporary, lastError());
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file) == std::size_t(bytes.size()) &&
                         flushToDisk(file);
    const QString writeError = lastError();
    if (std::fclose(file) != 0 || !written) {
        const QString why = written ? lastError() : writeError;
        QFile::remove(temporary);
        return failure(temporary, why);
    }
    std::error_code renamed;
    std::filesystem::rename(pathOf(temporary), pathOf(target), renamed);
    if (renamed) {
        QFile::remove(temporary);
        return failure(target, QString::fromLocal8Bit(renamed.message()));
    }
    if (!syncFolder(folder))
        return failure(folder, lastError());
    return std::nullopt;
}

} // namespace physics
