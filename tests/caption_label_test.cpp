// The caption label on the real window: every text of the bank fits its label, and a text too
// long for its box keeps its first lines.

#include "tests/support/real_window.h"

#include "content/question_bank.h"
#include "engine/controls.h"
#include "ui/caption_label.h"

#include <QTest>

using namespace physics;

class CaptionLabelTest : public QObject {
    Q_OBJECT
private slots:
    // No text of the bank may lose a line to the bottom edge of its label.
    void everyTextFitsItsLabel()
    {
        RealWindow window;
        int tallest = 0;
        QString tallestText;
        for (Level level : allLevels)
            for (int number = 1; number <= 10; ++number) {
                const Question &row = *question(level, number);
                for (int field = 0; field < 5; ++field) {
                    const std::string_view text = field == 0 ? row.text : row.answers[std::size_t(field - 1)];
                    auto *box = static_cast<CaptionLabel *>(window.widget(field == 0 ? questionLabel : answerLabel(answerLetters[field - 1])));
                    box->setCaption(QString::fromUtf8(text.data(), qsizetype(text.size())));
                    const QRect needed = box->fontMetrics().boundingRect(box->contentsRect(), Qt::TextWordWrap, box->text());
                    QVERIFY2(box->captionFits(), qPrintable(box->objectName() + ": " + box->text()));
                    if (needed.height() * 100 / box->height() > tallest) {
                        tallest = needed.height() * 100 / box->height();
                        tallestText = box->objectName() + QStringLiteral(" %1 of %2 px: ").arg(needed.height()).arg(box->height()) + box->text();
                    }
                }
            }
        qInfo("tallest text: %s", qPrintable(tallestText));
    }

    void aTextTooLongLosesItsLastLinesAtTheBottom()
    {
        RealWindow window;
        auto *box = static_cast<CaptionLabel *>(window.widget(answerLabel('C')));
        box->setCaption(QString("очень длинный ответ ").repeated(12));
        QVERIFY(!box->captionFits());
        QVERIFY(box->alignment() & Qt::AlignTop);
        box->setCaption("коротко");
        QVERIFY(box->alignment() & Qt::AlignVCenter);
    }

};

QTEST_MAIN(CaptionLabelTest)
#include "caption_label_test.moc"
