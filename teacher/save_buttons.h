// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <functional>

namespace physics {

// "Сохранить CSV…" and "Сохранить PDF…": each asks where, offering the folder's name in the
// teacher's home, saves there by the function given, and says so when the file could not be written.
class SaveButtons : public QWidget {
    Q_OBJECT
public:
    using Save = std::function<bool(const QString &path)>;
    SaveButtons(const QString &folder, Save csv, Save pdf, QWidget *parent = nullptr);

private:
    void askAndSave(const QString &title, const QString &suffix, const QString &kind, const Save &save);

    QString folder_;
};

} // namespace physics
