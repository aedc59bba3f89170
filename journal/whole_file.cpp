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

std::filesystem::path pathOf(const QString &name)
{
    return std::filesystem::path(name.toStdU16String());
}

std::FILE *openNew(const std::filesystem::path &path)
{
#ifdef Q_OS_WIN
    return _wfopen(path.c_str(), L"wb");
#else
    return std::fopen(path.c_str(), "wb");
#endif
}

// Until the data is on the disk, a power cut after the rename could leave a named, empty file.
bool flushToDisk(std::FILE *file)
{
    if (std::fflush(file) != 0)
        return false;
#ifdef Q_OS_WIN
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Until the folder itself is on the disk, a power cut right after the rename can leave the data
// without its name, as mail and sync tools know. Windows keeps a rename with the file. Where the
// folder cannot be opened for reading (a pupil in a drop box the teacher owns) or the file
// system cannot sync a folder, it is left to the file system: nothing else can be done there.
std::optional<QString> syncFolder(const QString &folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
#else
    const int opened = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0)
        return errno == EACCES ? std::nullopt : std::optional(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder), lastError()));
    const bool synced = ::fsync(opened) == 0 || errno == EINVAL;
    const QString why = lastError();
    ::close(opened);
    if (!synced)
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder), why);
#endif
    return std::nullopt;
}

} // namespace

std::optional<QString> writeWholeFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString target = QDir(folder).filePath(name);
    if (QFile::exists(target))
        return std::nullopt;
    const QString temporary = target + QLatin1String(unfinishedSuffix);
    std::FILE *file = openNew(pathOf(temporary));
    if (!file)
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(temporary), lastError());
    const bool written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file) == std::size_t(bytes.size()) &&
                         flushToDisk(file);
    const QString writeError = lastError();
    if (std::fclose(file) != 0 || !written) {
        const QString why = written ? lastError() : writeError;
        QFile::remove(temporary);
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(temporary), why);
    }
    std::error_code renamed;
    std::filesystem::rename(pathOf(temporary), pathOf(target), renamed);
    if (renamed) {
        QFile::remove(temporary);
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(target), QString::fromLocal8Bit(renamed.message()));
    }
    return syncFolder(folder);
}

} // namespace physics
