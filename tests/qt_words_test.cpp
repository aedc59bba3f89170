// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What Qt itself shows in the two windows (the file dialogs, the calendar of a date field, a text
// field's context menu, the standard buttons) is Russian, read from the widgets as a user sees
// them: no English word is left.

#include "translations/qt_words.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <memory>

namespace {

// Every text a widget and its children show or give as a tool tip, with each action's shortcut
// (after a tab: "Ctrl+C" is a key's name, not a word) and the accelerators' ampersands taken out.
QStringList shownTexts(const QWidget &top)
{
    QStringList texts;
    const auto add = [&texts](QString text) {
        text = text.section(u'\t', 0, 0).remove(u'&').trimmed();
        if (!text.isEmpty())
            texts << text;
    };
    QList<const QWidget *> widgets{&top};
    for (const QWidget *child : top.findChildren<const QWidget *>())
        widgets << child;
    for (const QWidget *widget : widgets) {
        if (!widget->isVisibleTo(&top) && widget != &top)
            continue;
        add(widget->toolTip());
        add(widget->windowTitle());
        for (const QAction *action : widget->actions())
            add(action->text());
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            add(label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            add(button->text());
        if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            for (int n = 0; n < combo->count(); ++n)
                add(combo->itemText(n));
        }
        if (const auto *header = qobject_cast<const QHeaderView *>(widget); header && header->model()) {
            for (int n = 0; n < header->count(); ++n)
                add(header->model()->headerData(n, header->orientation()).toString());
        }
    }
    return texts;
}

QStringList englishIn(const QStringList &texts)
{
    static const QRegularExpression latinWord(QStringLiteral("\\b[A-Za-z]{2,}\\b"));
    QStringList english;
    for (const QString &text : texts) {
        if (latinWord.match(text).hasMatch())
            english << text;
    }
    return english;
}

using MakeWidget = std::function<std::unique_ptr<QWidget>(const QString &folder)>;

} // namespace

Q_DECLARE_METATYPE(MakeWidget)

class QtWordsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(physics::makeQtSpeakRussian()); }

    void qtsOwnWidgetsSpeakRussian_data()
    {
        QTest::addColumn<MakeWidget>("make");
        QTest::addColumn<QString>("russian");  // one word Qt shows there, so that an empty read fails

        // As the teacher's window asks where to save the CSV and the PDF, and which class folder
        // to open: Qt's own dialog, as on a desktop with no platform dialog of its own.
        QTest::newRow("the save dialog") << MakeWidget([](const QString &folder) -> std::unique_ptr<QWidget> {
            auto dialog = std::make_unique<QFileDialog>(nullptr, QString(), folder);
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            dialog->setAcceptMode(QFileDialog::AcceptSave);
            dialog->setViewMode(QFileDialog::Detail);
            return dialog;
        }) << QStringLiteral("Сохранить");
        QTest::newRow("the folder dialog") << MakeWidget([](const QString &folder) -> std::unique_ptr<QWidget> {
            auto dialog = std::make_unique<QFileDialog>(nullptr, QString(), folder);
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            dialog->setFileMode(QFileDialog::Directory);
            dialog->setOption(QFileDialog::ShowDirsOnly);
            return dialog;
        }) << QStringLiteral("Отмена");
        // The pupil's name and class fields, and the teacher's filters.
        QTest::newRow("a text field's context menu") << MakeWidget([](const QString &) -> std::unique_ptr<QWidget> {
            auto *field = new QLineEdit(QStringLiteral("Иванова Мария"));
            std::unique_ptr<QWidget> menu(field->createStandardContextMenu());
            // The menu, shown on its own, keeps the field whose actions it offers.
            menu->setParent(nullptr, Qt::Popup);
            field->setParent(menu.get());
            field->hide();
            return menu;
        }) << QStringLiteral("Копировать");
        QTest::newRow("a date field's calendar") << MakeWidget([](const QString &) -> std::unique_ptr<QWidget> {
            auto calendar = std::make_unique<QCalendarWidget>();
            calendar->setSelectedDate(QDate(2026, 12, 14));
            return calendar;
        }) << QStringLiteral("декабрь");
        QTest::newRow("the standard buttons") << MakeWidget([](const QString &) -> std::unique_ptr<QWidget> {
            auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("Журнал класса"), QStringLiteral("Закрыть?"),
                                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Save);
            return box;
        }) << QStringLiteral("Нет");
    }

    void qtsOwnWidgetsSpeakRussian()
    {
        QFETCH(MakeWidget, make);
        QFETCH(QString, russian);
        QTemporaryDir folder;
        const std::unique_ptr<QWidget> widget = make(folder.path());
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        QTest::qWait(50);  // the file dialog fills its views once shown
        // The folder's path is the machine's, not a word of Qt's.
        const QStringList texts = shownTexts(*widget).replaceInStrings(folder.path(), QStringLiteral("…"));
        QVERIFY2(texts.contains(russian, Qt::CaseInsensitive), qPrintable(texts.join(QStringLiteral(" | "))));
        const QStringList english = englishIn(texts);
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(" | "))));
    }

    // A date field shows its date in the Russian way, whatever the machine's language.
    void aDateFieldShowsTheRussianDate()
    {
        QDateEdit field(QDate(2026, 12, 14));
        QCOMPARE(field.text(), QStringLiteral("14.12.2026"));
    }
};

QTEST_MAIN(QtWordsTest)
#include "qt_words_test.moc"
