// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/journal_start.h"

#include "app/error_line.h"
#include "app/journal_folder_default.h"
#include "app/system_settings.h"
#include "app/system_account.h"
#include "content/program_identity.h"

#include <QStandardPaths>
#include <QSysInfo>

namespace physics {

// Reads the school's journal settings and builds the journal from them. The settings' folder
// decides whether there is a journal at all; resultOrigin supplies the identity it is constructed
// with.
JournalSettings journalSettings()
{
    const QString askName = systemSetting(journalGroup, "ask-name").value_or(QString()).trimmed();
    // The default folder stands in only for an absent key: a value returned as empty stays empty,
    // and startJournal then returns null. For ask-name, "False" or "0" turns asking off; an absent
    // key or other text leaves it on.
    return {systemSetting(journalGroup, "folder").value_or(QString::fromUtf8(journalFolderDefault)),
            askName.compare(u"false", Qt::CaseInsensitive) != 0 && askName != u"0"};
}

ResultOrigin resultOrigin()
{
    return {QString::fromUtf8(programVersion), QSysInfo::machineHostName(), systemLogin()};
}

std::unique_ptr<Journal> startJournal(const JournalSettings &settings)
{
    const QString &folder = settings.folder;
    if (folder.isEmpty())
        return nullptr;
    // The generic location adds no application name, so settingsName sets the queue's directory
    // apart in the user's data.
    const QString queue = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' +
                          QLatin1String(settingsName) + QLatin1String("/journal-queue");
    return std::make_unique<Journal>(JournalPlaces{folder, queue}, resultOrigin(),
                                     [](const QString &what) { printErrorLine(QStringLiteral("журнал: ") + what); });
}

} // namespace physics
