// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures compiled into the program: their format, sizes and edges, the icon, and what the
// pupil sees in the picture area through a whole test.

#include "tests/support/phase_check.h"
#include "tests/support/real_window.h"

#include "assets/picture_resources.h"
#include "content/question_bank.h"
#include "engine/controls.h"
#include "engine/grading.h"
#include "engine/test_engine.h"
#include "ui/pictures/picture_view.h"
#include "ui/window/control_table.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QTest>

#ifdef __linux__
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace physics;

namespace {

bool isGradePicture(int picture)
{
    return picture >= gradePicture(lowestMark).number && picture <= gradePicture(highestMark).number;
}

QSize sizeOf(int picture)
{
    if (picture == titlePicture.number)
        return {655, 517};
    if (picture == endOfTestPicture.number)
        return {698, 662};
    if (questionShownBy(image(picture)))
        return {710, 662};
    if (picture == gradePicture(3).number)
        return {638, 575};
    if (isGradePicture(picture))
        return {638, 576};
    return {674, 650};
}

struct JpegLayout {
    QString fault;  // empty when the file is as the program needs it
    QSize size;
};

quint16 word(const QByteArray &bytes, qsizetype at)
{
    return quint16(quint8(bytes[at]) << 8 | quint8(bytes[at + 1]));
}

// Walks the segments up to the scan: JFIF 1.01 at 96 × 96 dpi, baseline, 8-bit YCbCr with both
// colour components halved across and down, and nothing else but tables.
JpegLayout readLayout(const QByteArray &bytes)
{
    JpegLayout layout;
    if (!bytes.startsWith("\xFF\xD8"))
        return {"no start of image", {}};
    qsizetype at = 2;
    bool jfif = false;
    while (at + 4 <= bytes.size()) {
        if (quint8(bytes[at]) != 0xFF)
            return {"segment out of step", {}};
        const quint8 marker = quint8(bytes[at + 1]);
        const quint16 length = word(bytes, at + 2);
        const QByteArray body = bytes.mid(at + 4, length - 2);
        switch (marker) {
        case 0xE0:
            if (jfif)
                return {"a second APP0", {}};
            jfif = body.startsWith(QByteArray("JFIF\0", 5)) && body[5] == 1 && body[6] == 1 && body[7] == 1 &&
                   word(body, 8) == 96 && word(body, 10) == 96;
            if (!jfif)
                return {"APP0 is not JFIF 1.01 at 96 dpi", {}};
            break;
        case 0xC0:
            if (body[0] != 8 || body[5] != 3)
                return {"not 8-bit with three components", {}};
            if (quint8(body[7]) != 0x22 || quint8(body[10]) != 0x11 || quint8(body[13]) != 0x11)
                return {"colour not subsampled 2 × 2", {}};
            layout.size = QSize(word(body, 3), word(body, 1));
            break;
        case 0xDB:
        case 0xC4:
            break;
        case 0xDA:
            if (!jfif || layout.size.isEmpty())
                return {"scan before JFIF and baseline frame", {}};
            return layout;
        default:
            return {QStringLiteral("unexpected segment FF%1").arg(marker, 2, 16, QLatin1Char('0')).toUpper(), {}};
        }
        at += 2 + length;
    }
    return {"no scan", {}};
}

// The mean brightness of one line of pixels, leaving out the corners where the edges meet.
int meanOfRow(const QImage &image, int y)
{
    long sum = 0;
    for (int x = 2; x < image.width() - 2; ++x)
        sum += qGray(image.pixel(x, y));
    return int(sum / (image.width() - 4));
}

int meanOfColumn(const QImage &image, int x)
{
    long sum = 0;
    for (int y = 2; y < image.height() - 2; ++y)
        sum += qGray(image.pixel(x, y));
    return int(sum / (image.height() - 4));
}

// How far, on average per channel, the picture area differs from `picture` stretched into it.
double differenceFromPicture(RealWindow &window, int picture)
{
    const QImage seen = window.form().grab(pictureArea).toImage().convertToFormat(QImage::Format_RGB32);
    QImageReader reader(pictureResource(picture));
    reader.setScaledSize(seen.size());
    const QImage expected = reader.read().convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) {
            const QRgb a = seen.pixel(x, y), b = expected.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    return sum / (3.0 * seen.width() * seen.height());
}

#ifdef __linux__
// How many pages of the range are mapped into this process now, or -1 when that cannot be read.
int residentPages(MemoryRange range)
{
    const int pagemap = open("/proc/self/pagemap", O_RDONLY);
    if (pagemap < 0)
        return -1;
    const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    int resident = 0;
    for (quintptr at = range.begin / page; at < (range.end + page - 1) / page; ++at) {
        quint64 entry = 0;
        if (pread(pagemap, &entry, sizeof entry, off_t(at * sizeof entry)) == sizeof entry && entry >> 63)
            ++resident;
    }
    close(pagemap);
    return resident;
}
#endif

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void everyPictureIsABaselineJpegOfItsSize_data()
    {
        QTest::addColumn<int>("picture");
        for (int n = titlePicture.number; n <= pictureCount; ++n)
            QTest::newRow(controlName(image(n)).c_str()) << n;
    }
    void everyPictureIsABaselineJpegOfItsSize()
    {
        QFETCH(int, picture);
        QFile file(pictureResource(picture));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const JpegLayout layout = readLayout(file.readAll());
        QCOMPARE(layout.fault, QString());
        QCOMPARE(layout.size, sizeOf(picture));
    }

    void everyPictureHasItsEdge_data() { everyPictureIsABaselineJpegOfItsSize_data(); }
    void everyPictureHasItsEdge()
    {
        QFETCH(int, picture);
        const QImage image = QImage(pictureResource(picture)).convertToFormat(QImage::Format_RGB32);
        const int w = image.width(), h = image.height();
        const bool edged = picture != titlePicture.number;
        const bool bottomEdge = edged && !isGradePicture(picture);
        const auto dark = [](int mean) { return mean < 70; };
        const auto light = [](int mean) { return mean > 185; };
        if (edged) {
            QVERIFY2(dark(meanOfRow(image, 0)) && dark(meanOfColumn(image, 0)), "black along the top and left");
            QVERIFY2(light(meanOfColumn(image, w - 1)) && dark(meanOfColumn(image, w - 2)), "white, then black, on the right");
        } else {
            QVERIFY2(!light(meanOfColumn(image, w - 1)), "no white line on the right");
        }
        if (bottomEdge)
            QVERIFY2(light(meanOfRow(image, h - 1)) && dark(meanOfRow(image, h - 2)), "white, then black, along the bottom");
        else
            QVERIFY2(!light(meanOfRow(image, h - 1)), "no white line along the bottom");
    }

    // Every question of every level shows a picture of its own: no two questions share one.
    void everyQuestionHasAPictureOfItsOwn()
    {
        QHash<int, QString> questionOf;
        QList<QImage> seen;
        for (const Level level : {Level::Simple, Level::Medium, Level::Hard}) {
            for (int number = 1; number <= 10; ++number) {
                const int picture = questionPicture(level, number).number;
                const QString name = QStringLiteral("question %1 of level %2").arg(number).arg(int(level));
                QVERIFY2(!questionOf.contains(picture), qPrintable(name + " shares its picture"));
                questionOf.insert(picture, name);
                const QImage image(pictureResource(picture));
                QVERIFY2(!image.isNull() && !seen.contains(image), qPrintable(name + " has no picture of its own"));
                seen << image;
            }
        }
    }

    void theIcon()
    {
        const QImage icon = windowIconImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.size(), QSize(32, 32));
        const QSet<QRgb> allowed{qRgb(255, 0, 0), qRgb(128, 0, 0), qRgb(0, 0, 255), qRgb(0, 0, 128)};
        QSet<QRgb> used;
        int transparent = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb pixel = icon.pixel(x, y);
                if (qAlpha(pixel) == 0) {
                    ++transparent;
                    continue;
                }
                QCOMPARE(qAlpha(pixel), 255);
                used.insert(pixel | 0xFF000000u);
                // Rows 26 and 32 part the letter from the word below it.
                QVERIFY2(y != 25 && y != 31, qPrintable(QString("pixel in an empty row %1").arg(y + 1)));
            }
        QVERIFY(used.subtract(allowed).isEmpty());
        QVERIFY(transparent > 0 && transparent < 32 * 32);
    }

    // Only the title is decoded at start. After every press, once the window has had its idle
    // time, the pictures kept decoded are the one on top and those the next press can show, so
    // that memory stays flat through any number of tests.
    void onlyThePictureOnTopAndTheComingOnesAreKept()
    {
        RealWindow window;
        const auto decoded = [&window] {
            QList<int> pictures;
            for (int n = titlePicture.number; n <= pictureCount; ++n)
                if (static_cast<PictureView *>(window.widget(image(n)))->isDecoded())
                    pictures << n;
            return pictures;
        };
        const auto numbers = [](std::initializer_list<Control> pictures) {
            QList<int> listed;
            for (Control picture : pictures)
                listed << picture.number;
            return listed;
        };
        const Control title = titlePicture, simpleTable = levelPicture(Level::Simple),
                      mediumTable = levelPicture(Level::Medium), hardTable = levelPicture(Level::Hard);
        const auto hard = [](int number) { return questionPicture(Level::Hard, number); };
        QCOMPARE(decoded(), numbers({title}));
        const auto pressAndWait = [&window](Control control) {
            window.click(control);
            QTRY_VERIFY(window.form().picturesSettled());
        };
        pressAndWait(okButton);
        QCOMPARE(decoded(), numbers({title, simpleTable, mediumTable, hardTable}));
        pressAndWait(levelButton(Level::Hard));
        QCOMPARE(decoded(), numbers({simpleTable, mediumTable, hardTable, hard(1)}));
        pressAndWait(stepButton);
        QCOMPARE(decoded(), numbers({hard(1), hard(2)}));
        for (int number = 1; number < questionsPerLevel; ++number) {
            pressAndWait(answerButton(question(Level::Hard, number)->correct));
            pressAndWait(stepButton);
        }
        QCOMPARE(decoded(), numbers({hard(questionsPerLevel), endOfTestPicture}));
        pressAndWait(answerButton(question(Level::Hard, questionsPerLevel)->correct));
        pressAndWait(stepButton);
        const Control topGrade = gradePicture(markFor(Level::Hard, questionsPerLevel));
        QCOMPARE(decoded(), numbers({topGrade, endOfTestPicture}));
        pressAndWait(gradeButton);
        QCOMPARE(decoded(), numbers({title, topGrade}));
        pressAndWait(okButton);
        QCOMPARE(decoded(), numbers({title, simpleTable, mediumTable, hardTable}));
    }

    // A JPEG once decoded leaves none of the pictures' pages in the program's memory, its own or
    // its neighbours' that the system mapped along with it, so that a day of tests does not
    // gather them.
    void thePicturesFilesAreHandedBackAfterDecoding()
    {
#ifdef __linux__
        // Looked up first: a lookup reads the resource tables, which lie beside the pictures.
        const MemoryRange pictures = picturesInMemory();
        QVERIFY(pictures.end > pictures.begin);
        RealWindow window;
        const auto pressAndWait = [&window](Control control) {
            window.click(control);
            QTRY_VERIFY(window.form().picturesSettled());
        };
        pressAndWait(okButton);
        pressAndWait(levelButton(Level::Medium));
        pressAndWait(stepButton);
        for (int number = 1; number <= 10; ++number) {
            pressAndWait(answerButton(question(Level::Medium, number)->correct));
            pressAndWait(stepButton);
        }
        pressAndWait(gradeButton);
        pressAndWait(okButton);
        const int resident = residentPages(pictures);
        QVERIFY2(resident >= 0, "/proc/self/pagemap cannot be read");
        // The partly used pages at either end of the pictures are not handed back.
        QVERIFY2(resident <= 2, qPrintable(QString("%1 pages of the pictures are resident").arg(resident)));
#else
        QSKIP("the pages are counted from /proc/self/pagemap");
#endif
    }

    // The picture area shows, in turn, the title, the level's table, each question, the end of
    // the test and the grade earned, each stretched over the whole area.
    void thePupilSeesEachPictureInTurn()
    {
        RealWindow window;
        constexpr int rightAnswers = 7;
        const auto expectSeen = [&window](Control picture) {
            window.form().repaint();
            const double difference = differenceFromPicture(window, picture.number);
            QVERIFY2(difference < 4, qPrintable(QString("%1 differs by %2")
                                                    .arg(QString::fromStdString(controlName(picture)))
                                                    .arg(difference)));
        };
        expectSeen(titlePicture);
        window.click(okButton);
        window.click(levelButton(Level::Hard));
        expectSeen(levelPicture(Level::Hard));
        window.click(stepButton);
        for (int number = 1; number <= questionsPerLevel; ++number) {
            expectSeen(questionPicture(Level::Hard, number));
            const char right = question(Level::Hard, number)->correct;
            const char wrong = char('A' + (right - 'A' + 1) % 4);
            window.click(answerButton(number <= rightAnswers ? right : wrong));
            window.click(stepButton);
        }
        expectSeen(endOfTestPicture);
        window.click(gradeButton);
        expectSeen(gradePicture(markFor(Level::Hard, rightAnswers)));
        window.click(okButton);
        expectSeen(titlePicture);
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
