// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class QWidget;

namespace physics {

// The class folders the teacher opened, the latest first, kept in the teacher's own settings.
QStringList rememberedFolders();
void rememberFolder(const QString &folder);

// Asks for a class folder with the system's folder chooser, starting at the one opened last;
// empty when the teacher cancels.
QString askForClassFolder(QWidget *parent = nullptr);

} // namespace physics
