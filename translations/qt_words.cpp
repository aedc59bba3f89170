// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations/qt_words.h"

#include <QCoreApplication>
#include <QLocale>
#include <QResource>
#include <QTranslator>

namespace physics {

bool makeQtSpeakRussian()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // Read where the resource lies rather than copied: it lives as long as the program.
    const QResource words(QStringLiteral(":/translations/qtbase_ru.qm"));
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!words.isValid() || words.compressionAlgorithm() != QResource::NoCompression ||
        !translator->load(words.data(), int(words.size())) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace physics
