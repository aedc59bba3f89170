// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The caption label on the real window: every text of the bank fits its label, and a text too
// long for its box keeps its first lines.

#include "tests/support/real_window.h"

#include "content/question_bank.h"
#include "engine/controls.h"
#include "ui/controls/caption_label.h"

#include <QTest>

#include <memory>

using namespace physics;

Q_DECLARE_METATYPE(physics::Control)

namespace {

QString textOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

class CaptionLabelTest : public QObject {
    Q_OBJECT
private slots:
    // One window for the whole table of texts: each row sets its own caption.
    void initTestCase() { window_ = std::make_unique<RealWindow>(); }
    void cleanupTestCase() { window_.reset(); }

    // No text of the bank may lose a line to the bottom edge of its label: each is measured here
    // as well as by the label, and shown whole, centred in its box, exactly as the bank holds it.
    void everyTextFitsItsLabel_data()
    {
        QTest::addColumn<Control>("box");
        QTest::addColumn<QString>("text");
        const char *levelNames[] = {"simple", "medium", "hard"};
        for (Level level : allLevels)
            for (int number = 1; number <= questionsPerLevel; ++number) {
                const Question &row = *question(level, number);
                const char *levelName = levelNames[static_cast<int>(level)];
                QTest::addRow("%s %d question", levelName, number) << questionLabel << textOf(row.text);
                for (std::size_t n = 0; n < std::size(answerLetters); ++n)
                    QTest::addRow("%s %d answer %c", levelName, number, answerLetters[n])
                        << answerLabel(answerLetters[n]) << textOf(row.answers[n]);
            }
    }
    void everyTextFitsItsLabel()
    {
        QFETCH(Control, box);
        QFETCH(QString, text);
        auto *label = static_cast<CaptionLabel *>(window_->widget(box));
        label->setCaption(text);
        QCOMPARE(label->text(), text);
        QVERIFY(label->captionFits());
        const QRect needed = label->fontMetrics().boundingRect(label->contentsRect(), Qt::TextWordWrap, text);
        QVERIFY2(needed.height() <= label->contentsRect().height(),
                 qPrintable(QStringLiteral("needs %1 of %2 px").arg(needed.height()).arg(label->contentsRect().height())));
        QVERIFY(label->alignment() & Qt::AlignVCenter);
    }

    // A caption too long for its box starts at the top and loses its last lines; one that fits is
    // centred again.
    void aTextTooLongLosesItsLastLinesAtTheBottom()
    {
        auto *box = static_cast<CaptionLabel *>(window_->widget(answerLabel('C')));
        box->setCaption(QString("очень длинный ответ ").repeated(12));
        QVERIFY(!box->captionFits());
        QVERIFY(box->alignment() & Qt::AlignTop);
        box->setCaption("коротко");
        QVERIFY(box->alignment() & Qt::AlignVCenter);
    }

private:
    std::unique_ptr<RealWindow> window_;
};

QTEST_MAIN(CaptionLabelTest)
#include "caption_label_test.moc"
