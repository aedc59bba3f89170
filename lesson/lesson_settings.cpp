// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/lesson_settings.h"

namespace physics {
namespace {

// Written by hand or by a policy's checkbox: true/false, yes/no, 1/0, in any case.
std::optional<bool> readSwitch(const QString &value)
{
    // Spaces around the word and its case are dropped first, so " Yes " turns a switch on. An
    // empty or unlisted word gives nullopt, which the caller reports instead of taking it for
    // false.
    const QString word = value.trimmed().toLower();
    if (word == u"true" || word == u"yes" || word == u"1")
        return true;
    if (word == u"false" || word == u"no" || word == u"0")
        return false;
    return std::nullopt;
}

} // namespace

LessonSettings readLessonSettings(const std::function<std::optional<QString>(const char *key)> &setting, QStringList &problems)
{
    LessonSettings settings;
    const auto cannotRead = [&problems](const char *key, const QString &value) {
        problems << QStringLiteral("[lesson] %1=%2: не прочитано, взято обычное значение").arg(QLatin1String(key), value);
    };
    // Each key is paired with a pointer to the member it sets, so one loop serves all the
    // switches, and a key that is not set leaves its default untouched.
    const std::pair<const char *, bool LessonSettings::*> switches[] = {
        {"enabled", &LessonSettings::enabled}, {"join", &LessonSettings::join}, {"host", &LessonSettings::host}};
    for (const auto &[key, field] : switches) {
        if (const auto value = setting(key)) {
            if (const auto on = readSwitch(*value))
                settings.*field = *on;
            else
                cannotRead(key, *value);
        }
    }
    if (const auto value = setting("port")) {
        bool isNumber = false;
        const uint port = value->trimmed().toUInt(&isNumber);
        // The range is tested before the cast, because quint16 would wrap 65537 to 1.
        if (isNumber && port >= 1 && port <= 65535)
            settings.port = quint16(port);
        else
            cannotRead("port", *value);
    }
    if (const auto value = setting("networks")) {
        // The list is taken whole or not at all: one bad entry leaves networks empty, and the
        // problem quotes the full value.
        auto networks = parseNetworks(*value);
        if (auto *read = std::get_if<std::vector<Subnet>>(&networks))
            settings.networks = std::move(*read);
        else
            cannotRead("networks", *value);
    }
    // Any text is accepted here, so this key never adds a problem.
    if (const auto value = setting("teacher"))
        settings.teacher = value->trimmed();
    return settings;
}

} // namespace physics
