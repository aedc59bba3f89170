// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/lesson_board.h"

#include "content/program_identity.h"

#include <QLabel>
#include <QNetworkInterface>
#include <QVBoxLayout>

namespace physics {
namespace {

// Builds the window shown to the class and the texts on it. Each line is a centred, wrapping label
// made here with its own point size; the constructor fills in the code, the instruction and the
// machine's addresses once, and they do not change afterwards. Two further labels start hidden,
// and the show methods later fill or hide them through one shared helper.
QLabel *lineLabel(const QString &objectName, int pointSize)
{
    auto *label = new QLabel;
    label->setObjectName(objectName);
    // Plain text makes the label show any markup characters as they are instead of interpreting
    // them.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

void showLine(QLabel *label, const QString &line)
{
    label->setText(line);
    label->setVisible(!line.isEmpty());
}

} // namespace

QString pupilsLine(const QString &code)
{
    // Passing both values to one arg call replaces the markers together, so a percent sign in the
    // title is not mistaken for a marker.
    return QStringLiteral("Откройте «%1» и введите код урока %2").arg(QString::fromUtf8(lessonEntryTitle), code);
}

QString whereThisMachineIs(quint16 port)
{
    QStringList addresses;
    // A machine with several network adapters gets all its IPv4 addresses listed, separated by
    // commas; loopback is left out because it leads other machines nowhere.
    for (const QHostAddress &address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            addresses << address.toString();
    if (addresses.isEmpty())
        return QStringLiteral("Компьютер учителя не в сети: урок виден только на нём самом (порт %1)").arg(port);
    return QStringLiteral("Компьютер учителя: %1, порт %2").arg(addresses.join(QStringLiteral(", "))).arg(port);
}

// Qt::Window gives the board a window of its own even when it has a parent. The labels are created
// without a parent and get this widget as theirs when the layout takes them in.
LessonBoard::LessonBoard(const QString &code, quint16 port, QWidget *parent)
    : QWidget(parent, Qt::Window), codeAlsoAnswers_(lineLabel(QStringLiteral("boardCodeAlsoAnswers"), 16)),
      nobodyHeard_(lineLabel(QStringLiteral("boardNobodyHeard"), 16))
{
    setObjectName(QStringLiteral("lessonBoard"));
    setWindowTitle(QStringLiteral("Код урока %1").arg(code));
    QLabel *codeLabel = lineLabel(QStringLiteral("boardCode"), 160);
    codeLabel->setText(code);
    QFont bold = codeLabel->font();
    bold.setBold(true);
    codeLabel->setFont(bold);
    QLabel *pupils = lineLabel(QStringLiteral("boardPupils"), 28);
    pupils->setText(pupilsLine(code));
    QLabel *where = lineLabel(QStringLiteral("boardWhere"), 16);
    where->setText(whereThisMachineIs(port));

    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(pupils);
    layout->addWidget(codeLabel);
    layout->addWidget(where);
    layout->addWidget(codeAlsoAnswers_);
    layout->addWidget(nobodyHeard_);
    layout->addStretch();
    // Hidden explicitly, or showing the window would show them too; a hidden label takes no room
    // in the layout.
    codeAlsoAnswers_->hide();
    nobodyHeard_->hide();
    resize(1000, 700);
}

void LessonBoard::showCodeAlsoAnswers(const QString &line)
{
    showLine(codeAlsoAnswers_, line);
}

void LessonBoard::showNobodyHeard(const QString &line)
{
    showLine(nobodyHeard_, line);
}

} // namespace physics
