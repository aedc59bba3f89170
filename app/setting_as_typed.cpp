// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/setting_as_typed.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringTokenizer>

namespace physics {
namespace {

// Strict UTF-8 is tried first because text saved in another code page seldom passes as valid
// UTF-8, while the reverse mistake would go unnoticed.
QString textOf(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder works only when its result is turned into a QString, so hasError() means
    // something only after this line.
    QString text = utf8(bytes);
    // Notepad before Windows 10 of 2019 saved in the system's own code page, not in UTF-8.
    return utf8.hasError() ? QString::fromLocal8Bit(bytes) : text;
}

} // namespace

std::optional<QString> settingAsTyped(const QString &path, QStringView group, QStringView key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The views in the loop point into this string, so it has to outlive them; the result is
    // copied out by toString().
    const QString text = textOf(file.readAll());
    bool inGroup = false;
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        // Trimming also takes off the carriage return that a Windows line end leaves before the
        // newline.
        line = line.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            inGroup = line.sliced(1, line.size() - 2).trimmed().compare(group, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inGroup || line.startsWith(u';') || line.startsWith(u'#') || equals < 0 ||
            line.first(equals).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        // Only the first equals sign divides the line: a=b=c gives the value b=c.
        QStringView value = line.sliced(equals + 1).trimmed();
        // The length test keeps a lone quote as it is, since one character cannot be both ends of
        // a pair.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.sliced(1, value.size() - 2);
        return value.toString();
    }
    return std::nullopt;
}

} // namespace physics
