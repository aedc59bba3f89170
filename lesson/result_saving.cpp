// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/result_saving.h"

#include "journal/journal_reading.h"
#include "journal/whole_file.h"
#include "lesson/identifiers.h"
#include "lesson/rename_without_replacing.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <optional>

namespace physics {
namespace {

// No more than a result may hold, for the file may be anyone's.
std::optional<QByteArray> readBack(const QString &path)
{
    // Nothing comes back only when the file cannot be opened. An empty file gives an empty array,
    // which is then compared like any other content.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The extra byte makes an oversized file show itself. Without it, a longer file whose first
    // `largestResultFile` bytes equal a result of that length would pass for the same result.
    return file.read(largestResultFile + 1);
}

SaveRefusal notSaved(const QString &why)
{
    return {RefusalReason::NotSaved, why};
}

} // namespace

std::variant<SavedResult, SaveRefusal> saveResultFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QDir place(folder);
    const QString target = place.filePath(name);
    // Ends as a write in progress does, so that the class folder's reading passes over it.
    const QString temporaryName = name + u'.' + newIdentifier().left(16) + QLatin1String(unfinishedSuffix);
    if (const auto failed = writeWholeFile(folder, temporaryName, bytes))
        return notSaved(*failed);
    const QString temporary = place.filePath(temporaryName);
    const RenameOutcome renamed = renameWithoutReplacing(temporary, target);
    // Only a finished rename uses up the temporary file. When the name is taken or the rename
    // fails, it still lies in the folder and has to be removed here.
    if (renamed.what != Renamed::Done)
        QFile::remove(temporary);
    if (renamed.what == Renamed::Failed)
        return notSaved(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(target), renamed.why));
    // A taken name skips this step, for this call then added no entry to the folder.
    if (renamed.what == Renamed::Done && !syncFolder(folder))
        return notSaved(QStringLiteral("%1: не записана на диск").arg(QDir::toNativeSeparators(folder)));
    // One reading serves both outcomes: after a rename it checks what was written, and after a
    // taken name it tells a repeated delivery from a conflict.
    const std::optional<QByteArray> there = readBack(target);
    if (!there)
        return notSaved(QStringLiteral("%1: не читается после записи").arg(QDir::toNativeSeparators(target)));
    if (*there != bytes)
        return SaveRefusal{RefusalReason::Conflict, QStringLiteral("в папке урока уже есть другой файл %1").arg(name)};
    return SavedResult{QString::fromLatin1(QCryptographicHash::hash(*there, QCryptographicHash::Sha256).toHex()),
                       renamed.what == Renamed::NameTaken};
}

} // namespace physics
