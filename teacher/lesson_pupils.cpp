// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacher/lesson_pupils.h"

#include "content/question_bank.h"

#include <algorithm>

namespace physics {
namespace {

// Turns the events of a lesson into table rows and tells the attached views what changed. A row
// starts with just a link and a machine; begun ties it to a test, after which judged and saved
// find it by that test, while lost goes by the link. Cell texts are computed from the row on
// request, so a change needs only a signal, not stored text. While a link is lost, a one-second
// timer has the state cell redrawn, as its text depends on the present time. The headings here
// must stay in the order of the Column enum, which indexes them.
constexpr const char *headers[LessonPupils::ColumnCount] = {"Класс", "Ученик", "Машина", "Уровень", "Вопрос", "Верно", "Состояние"};

} // namespace

LessonPupils::LessonPupils(QObject *parent) : QAbstractTableModel(parent)
{
    lostClock_.setInterval(1000);
    connect(&lostClock_, &QTimer::timeout, this, &LessonPupils::tickLost);
}

int LessonPupils::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

int LessonPupils::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LessonPupils::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return QString::fromUtf8(headers[section]);
}

QString LessonPupils::stateText(const Row &row) const
{
    // A loss hides the state underneath: a row lost 12 seconds ago shows the loss, not that the
    // pupil was taking the test. The state itself is kept for when the link returns.
    if (row.lostAt)
        return QStringLiteral("связь потеряна %1 с назад").arg(row.lostAt->secsTo(QDateTime::currentDateTimeUtc()));
    switch (row.state) {
    case State::Linked: return QStringLiteral("в уроке");
    case State::Taking: return QStringLiteral("проходит");
    case State::Finished: return QStringLiteral("закончил");
    case State::Saved: break;
    }
    return QStringLiteral("результат сохранён");
}

QString LessonPupils::cell(const Row &row, int column) const
{
    switch (Column(column)) {
    case ClassColumn: return row.schoolClass;
    case PupilColumn: return row.pupil;
    case MachineColumn: return row.machine;
    // The level is unset until begun, so a pupil who is merely linked has an empty cell.
    case LevelColumn: return row.level ? QString::fromUtf8(levelCaption(*row.level).data(), qsizetype(levelCaption(*row.level).size())) : QString();
    case QuestionColumn:
        // Question 0 means that nothing has been judged yet; this cell and the one for right
        // answers then stay empty rather than show zero.
        return row.question > 0 ? QStringLiteral("вопрос %1 из %2").arg(row.question).arg(questionsPerLevel) : QString();
    case RightColumn: return row.question > 0 ? QString::number(row.right) : QString();
    case StateColumn: return stateText(row);
    case ColumnCount: break;
    }
    return {};
}

// A screen reader is given the whole row at its first cell, each part with its heading, so that
// a listener hears who it is and how far they are without walking the row cell by cell.
QString LessonPupils::summary(const Row &row) const
{
    QStringList parts;
    for (int column = 0; column < ColumnCount; ++column)
        if (const QString text = cell(row, column); !text.isEmpty())
            parts << QStringLiteral("%1: %2").arg(QString::fromUtf8(headers[column]), text);
    return parts.join(QStringLiteral("; "));
}

QVariant LessonPupils::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &row = rows_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole: return cell(row, index.column());
    case Qt::AccessibleTextRole: {
        const QString text = cell(row, index.column());
        // An empty cell is spoken as its heading with "нет", so that a listener does not meet
        // silence.
        return QStringLiteral("%1: %2").arg(QString::fromUtf8(headers[index.column()]), text.isEmpty() ? QStringLiteral("нет") : text);
    }
    case Qt::AccessibleDescriptionRole:
        return index.column() == ClassColumn ? summary(row) : QVariant();
    default: return {};
    }
}

// The pointer leads into rows_ and holds only until a row is added or erased.
LessonPupils::Row *LessonPupils::rowOfTest(const QString &test)
{
    const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const Row &row) { return row.test == test; });
    return found == rows_.end() ? nullptr : &*found;
}

// The link's latest row: a link carries its tests one after another.
LessonPupils::Row *LessonPupils::rowOfLink(int link)
{
    const auto found = std::find_if(rows_.rbegin(), rows_.rend(), [&](const Row &row) { return row.link == link; });
    return found == rows_.rend() ? nullptr : &*found;
}

void LessonPupils::changed(const Row &row)
{
    // The row number comes from the address, so the argument must be an element of rows_ itself,
    // never a copy.
    const int number = int(&row - rows_.data());
    emit dataChanged(index(number, 0), index(number, ColumnCount - 1));
    emit countsChanged();
}

LessonPupils::Row &LessonPupils::addRow(int link, const QString &machine)
{
    // Views must hear of the insertion before the vector grows. Growing may move all rows, so
    // pointers taken earlier are invalid afterwards. The counts signal is left to the caller.
    beginInsertRows({}, rowCount(), rowCount());
    Row &row = rows_.emplace_back();
    row.link = link;
    row.machine = machine;
    endInsertRows();
    return row;
}

void LessonPupils::linked(int link, const QString &machine)
{
    addRow(link, machine);
    emit countsChanged();
}

void LessonPupils::begun(int link, const QString &test, Level level, const QString &pupil, const QString &schoolClass, const QString &machine)
{
    // A bare row is the one that linked() added and that has no test yet; begun either fills it or
    // removes it.
    Row *bare = rowOfLink(link);
    if (bare && !bare->test.isEmpty())
        bare = nullptr;
    Row *row = rowOfTest(test);
    if (row) {
        // The same test again on a new link: the pupil linked again after a loss.
        if (bare) {
            const int number = int(bare - rows_.data());
            // Erasing shifts the rows behind the bare one, so the row is looked up again by a copy
            // of its test. Say row 0 holds the lost test and row 3 is the bare row of the new
            // link: row 3 goes, and row 0 takes over its link.
            const QString kept = row->test;
            beginRemoveRows({}, number, number);
            rows_.erase(rows_.begin() + number);
            endRemoveRows();
            row = rowOfTest(kept);
        }
        // Question, right answers and state are left alone, so the pupil's progress is still shown
        // after linking again.
        row->link = link;
        row->lostAt.reset();
        return changed(*row);
    }
    if (!bare) {
        // Another test on a link whose row is taken: the same machine, a row of its own.
        bare = &addRow(link, machine);
    }
    bare->test = test;
    bare->level = level;
    bare->pupil = pupil;
    bare->schoolClass = schoolClass;
    bare->machine = machine;
    bare->state = State::Taking;
    changed(*bare);
}

void LessonPupils::judged(const QString &test, int question, int right)
{
    Row *row = rowOfTest(test);
    // Once saved, a row keeps that state: a judgement arriving late must not turn it back into a
    // test being taken. An unknown test is ignored.
    if (!row || row->state == State::Saved)
        return;
    row->question = question;
    row->right = right;
    // If a level had 10 questions, question 9 would leave the row at Taking and question 10 would
    // make it Finished.
    row->state = question >= questionsPerLevel ? State::Finished : State::Taking;
    changed(*row);
}

void LessonPupils::saved(const QString &test)
{
    Row *row = rowOfTest(test);
    if (!row)
        return;
    row->state = State::Saved;
    // A result can be saved while its link is marked lost; clearing the time ends the count of
    // seconds and takes the row out of the lost ones.
    row->lostAt.reset();
    changed(*row);
}

void LessonPupils::lost(int link)
{
    // One link may have several rows, one for each test, so all are visited; those already saved
    // have nothing left to lose.
    for (Row &row : rows_) {
        if (row.link != link || row.state == State::Saved)
            continue;
        row.lostAt = QDateTime::currentDateTimeUtc();
        changed(row);
    }
    // Started even if no row was marked; the next tick then finds none lost and stops it.
    if (!lostClock_.isActive())
        lostClock_.start();
}

void LessonPupils::tickLost()
{
    bool anyLost = false;
    for (const Row &row : rows_) {
        if (!row.lostAt)
            continue;
        anyLost = true;
        const int number = int(&row - rows_.data());
        // Only the text of this cell depends on the clock. The counts do not change with a tick,
        // so countsChanged is not emitted.
        emit dataChanged(index(number, StateColumn), index(number, StateColumn));
    }
    if (!anyLost)
        lostClock_.stop();
}

QString LessonPupils::counts() const
{
    const auto count = [this](auto rule) { return std::count_if(rows_.begin(), rows_.end(), rule); };
    // The groups overlap. With one row linked, two taking of which one is lost, one finished and
    // one saved, the line says 4 in the lesson, 1 taking, 2 finished and 1 lost. Finished tests
    // count even when their link is lost.
    const auto inLesson = count([](const Row &row) { return !row.lostAt; });
    const auto taking = count([](const Row &row) { return !row.lostAt && row.state == State::Taking; });
    const auto finished = count([](const Row &row) { return row.state == State::Finished || row.state == State::Saved; });
    const auto lost = count([](const Row &row) { return row.lostAt.has_value(); });
    QString text = QStringLiteral("в уроке %1 · проходят %2 · закончили %3").arg(inLesson).arg(taking).arg(finished);
    if (lost > 0)
        text += QStringLiteral(" · связь потеряна %1").arg(lost);
    return text;
}

QStringList LessonPupils::outstanding() const
{
    QStringList lines;
    // Lost rows are listed too, and so is a finished test until its result is saved; a link
    // without a test has nothing to wait for.
    for (const Row &row : rows_)
        if (!row.test.isEmpty() && row.state != State::Saved)
            lines << QStringLiteral("%1, %2: %3").arg(row.pupil, row.schoolClass,
                                                      row.question > 0 ? cell(row, QuestionColumn) : QStringLiteral("ещё ни одного ответа"));
    return lines;
}

} // namespace physics
