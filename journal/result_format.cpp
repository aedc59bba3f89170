// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/result_format.h"

#include "content/question_bank.h"
#include "engine/grading.h"
#include "journal/pupil_names.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <optional>
#include <utility>

namespace physics {
namespace {

// A field of every result, so that a script (and this program) can tell a result from any other
// JSON file that lands in the folder.
constexpr const char *formatName = "electrical-phenomena result";
// Compared for equality in readResult, so raising it alone would make this program refuse the
// files already written with 1.
constexpr int formatVersion = 1;

// The optional fields, written only when the result holds them.
constexpr const char *pupilField = "pupil";
constexpr const char *classField = "class";
constexpr const char *bankField = "questionBank";

// The order matters twice: levelKey indexes this table by the numeric value of a Level, and
// levelFromKey uses the position found here as an index into allLevels. A level added or moved
// must keep all three in step.
constexpr const char *levelKeys[] = {"simple", "medium", "hard"};

// The parts of `resultFileName`, as a pattern: the time, the machine's letters, digits and
// hyphens, sixteen hexadecimal digits.
constexpr const char *resultFileNamePattern = R"(\A\d{8}-\d{6}\.\d{3}Z_[\p{L}\p{N}-]*_[0-9a-f]{16}\.json\z)";
// What Linux's and Windows' file systems take in one name, in UTF-8.
constexpr qsizetype longestFileNameBytes = 255;

// A QDateTime in plain local time prints with no offset, and Reader::moment refuses such text.
// Fixing the offset first puts it in the string: 09:00 UTC on a machine three hours ahead is
// written as 12:00:00.000+03:00.
QString localTimeWithOffset(const QDateTime &moment)
{
    const QDateTime local = moment.toLocalTime();
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

// Reading stops at the first field that is missing or wrong, and says which.
class Reader {
public:
    explicit Reader(const QJsonObject &object) : object_(object) {}

    QString text(const char *key)
    {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (!value.isString())
            fail(key, "нет строки");
        return value.toString();
    }
    int whole(const char *key)
    {
        // JSON numbers are doubles, and toInt gives 0 for one that is not whole or does not fit an
        // int. So 7.5 is compared with 0 and refused, while 7 and a true 0 pass.
        const QJsonValue value = object_.value(QLatin1String(key));
        if (!value.isDouble() || value.toDouble() != value.toInt())
            fail(key, "нет целого числа");
        return value.toInt();
    }
    QDateTime moment(const char *key)
    {
        // Text without an offset parses as local time, which would mean a different moment on a
        // machine in another time zone, so it is refused although it is valid.
        const QDateTime moment = QDateTime::fromString(text(key), Qt::ISODateWithMs);
        if (!moment.isValid() || moment.timeSpec() == Qt::LocalTime)
            fail(key, "нет времени со смещением от UTC");
        return moment;
    }
    // A field that files written before it existed do not have.
    std::optional<QString> optionalText(const char *key)
    {
        // Only a missing key counts as absent. A key that is present with null or a number goes on
        // to text() and is refused.
        if (!object_.contains(QLatin1String(key)))
            return std::nullopt;
        return text(key);
    }
    // The length is settled here, so that the loop in readResult can index both lists up to
    // questionsPerLevel - 1 without checking again.
    QJsonArray tenOf(const char *key)
    {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (!value.isArray() || value.toArray().size() != questionsPerLevel)
            fail(key, "нет списка из десяти");
        return value.toArray();
    }

    // The reason is thrown as a QString, the type that resultFromJson catches. Since this never
    // returns, the callers may use the value right after their check.
    [[noreturn]] static void fail(const char *key, const char *what)
    {
        throw QStringLiteral("поле «%1»: %2").arg(QLatin1String(key), QString::fromUtf8(what));
    }

private:
    // Held by reference, so the object must outlive the Reader.
    const QJsonObject &object_;
};

// Each check leans on those before it: the level must be known before an answer can be looked up
// in the key, the verdicts before the score, and the score before the mark. A throw at any point
// drops the partly filled result.
TestResult readResult(const QJsonObject &object)
{
    Reader read(object);
    // Read directly and not through Reader, so that an unrelated JSON file is told it is no test
    // result, not merely that it lacks a string field.
    if (object.value(QLatin1String("format")).toString() != QLatin1String(formatName))
        throw QStringLiteral("не результат теста: нет поля «format» со значением «%1»").arg(QLatin1String(formatName));
    if (read.whole("formatVersion") != formatVersion)
        Reader::fail("formatVersion", "версия, которую эта программа не знает");

    TestResult result;
    result.origin = {read.text("programVersion"), read.text("machine"), read.text("login")};
    // Outside input, held to the file's rule and not the dialog's: a dialog made stricter later
    // must not turn the files it once let in into no result. Every view shows it as plain text.
    const auto entry = [&](const char *field, QString &kept) {
        const std::optional<QString> given = read.optionalText(field);
        if (!given)
            return;
        if (const auto refused = storedEntryRefusal(*given))
            throw QStringLiteral("поле «%1»: %2").arg(QLatin1String(field), *refused);
        kept = tidyEntry(*given);
    };
    entry(pupilField, result.pupil);
    entry(classField, result.schoolClass);
    result.bankVersion = read.optionalText(bankField).value_or(QString());
    const std::string_view thisBank = questionBankVersion();
    const bool judgedByThisKey =
        result.bankVersion.isEmpty() || result.bankVersion == QLatin1String(thisBank.data(), qsizetype(thisBank.size()));
    result.started = read.moment("started");
    result.finished = read.moment("finished");
    // Equal moments are allowed; only a finish before the start is refused.
    if (result.finished < result.started)
        Reader::fail("finished", "раньше начала");

    const std::optional<Level> level = levelFromKey(read.text("level"));
    if (!level)
        Reader::fail("level", "нет такого уровня");
    result.level = *level;

    const QJsonArray answers = read.tenOf("answers");
    const QJsonArray verdicts = read.tenOf("verdicts");
    for (int n = 0; n < questionsPerLevel; ++n) {
        // Null means no answer and leaves the entry empty. Anything else must be one capital
        // letter from A to D, so "a", "AB" and 1 are all refused.
        const QJsonValue answer = answers[n];
        const QString letter = answer.toString();
        if (answer.isString() && letter.size() == 1 && letter[0] >= u'A' && letter[0] <= u'D')
            result.answers[std::size_t(n)] = char(letter[0].unicode());
        else if (!answer.isNull())
            Reader::fail("answers", "ответ не буква от A до D и не null");
        if (!verdicts[n].isBool())
            Reader::fail("verdicts", "отметка не true и не false");
        result.verdicts[std::size_t(n)] = verdicts[n].toBool();
        // An empty answer equals no letter, so an unanswered question must carry a false verdict.
        // Questions are numbered from 1 and the arrays from 0, hence n + 1.
        if (judgedByThisKey && result.verdicts[std::size_t(n)] != (result.answers[std::size_t(n)] == question(result.level, n + 1)->correct))
            throw QStringLiteral("отметка вопроса %1 не сходится с ответом").arg(n + 1);
    }
    result.score = read.whole("score");
    // The stored score must be the number of true verdicts: with seven of them, only 7 passes. The
    // mark is then worked out again from that score.
    if (result.score != int(std::count(result.verdicts.begin(), result.verdicts.end(), true)))
        throw QStringLiteral("баллы не сходятся с отметками");
    result.mark = read.whole("mark");
    if (result.mark != markFor(result.level, result.score))
        throw QStringLiteral("оценка не сходится с баллами");
    return result;
}

} // namespace

// Writes the fields as they stand, without the consistency checks that readResult makes, so the
// caller must supply a score and a mark that agree with the verdicts for the file to be read back.
QByteArray resultToJson(const TestResult &result)
{
    QJsonArray answers;
    QJsonArray verdicts;
    for (int n = 0; n < questionsPerLevel; ++n) {
        const auto answer = result.answers[std::size_t(n)];
        // An unanswered question still takes a place in the list, as null, so that later answers
        // keep their positions and the list its required length.
        answers.append(answer ? QJsonValue(QString(QChar::fromLatin1(*answer))) : QJsonValue(QJsonValue::Null));
        verdicts.append(result.verdicts[std::size_t(n)]);
    }
    QJsonObject object{
        {QStringLiteral("format"), QLatin1String(formatName)},
        {QStringLiteral("formatVersion"), formatVersion},
        {QStringLiteral("programVersion"), result.origin.programVersion},
        {QStringLiteral("machine"), result.origin.machine},
        {QStringLiteral("login"), result.origin.login},
        {QStringLiteral("started"), localTimeWithOffset(result.started)},
        {QStringLiteral("finished"), localTimeWithOffset(result.finished)},
        {QStringLiteral("level"), levelKey(result.level)},
        {QStringLiteral("answers"), answers},
        {QStringLiteral("verdicts"), verdicts},
        {QStringLiteral("score"), result.score},
        {QStringLiteral("mark"), result.mark},
    };
    // Empty text is left out, and a missing field reads back as empty, so the result survives the
    // round trip.
    for (const auto &[key, text] : {std::pair{pupilField, &result.pupil}, std::pair{classField, &result.schoolClass},
                                    std::pair{bankField, &result.bankVersion}})
        if (!text->isEmpty())
            object.insert(QLatin1String(key), *text);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Turns every refusal into a returned reason: the first three are found before any field is read,
// and those thrown by readResult are caught here, so callers need not handle a thrown QString.
std::variant<TestResult, QString> resultFromJson(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("пустой файл");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("не JSON (%1 на байте %2): оборван или испорчен").arg(error.errorString()).arg(error.offset);
    if (!document.isObject())
        return QStringLiteral("не результат теста: не объект JSON");
    try {
        return readResult(document.object());
    } catch (const QString &why) {
        return why;
    }
}

// The random part differs on each call, so a second call for the same result gives another name.
// Call it once and keep the name.
QString resultFileName(const TestResult &result)
{
    QString machine = result.origin.machine;
    // Underscores separate the parts of the name, and dots or slashes would not fit the pattern of
    // isResultFileName: "LAB_3.local" becomes "LAB-3-local".
    for (QChar &c : machine)
        if (!(c.isLetterOrNumber() || c == u'-'))
            c = u'-';
    // Padding keeps the random part at sixteen digits even for a small number: "1f" gets fourteen
    // zeros before it, as the pattern requires.
    return QStringLiteral("%1_%2_%3%4")
        .arg(result.finished.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss.zzz")) + u'Z', machine,
             QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, u'0'),
             QLatin1String(resultFileSuffix));
}

// Works on its own copy of the result. The origin must be set before the name is made, since the
// name contains the machine, and the bank before the JSON is written.
ResultFile finishedResultFile(TestResult result, const ResultOrigin &origin)
{
    result.origin = origin;
    const std::string_view bank = questionBankVersion();
    result.bankVersion = QString::fromLatin1(bank.data(), qsizetype(bank.size()));
    return {resultFileName(result), resultToJson(result)};
}

QLatin1String levelKey(Level level)
{
    return QLatin1String(levelKeys[static_cast<int>(level)]);
}

std::optional<Level> levelFromKey(const QString &key)
{
    // The match is exact, so "Simple" with a capital is no level.
    const auto known = std::find_if(std::begin(levelKeys), std::end(levelKeys),
                                    [&](const char *name) { return key == QLatin1String(name); });
    if (known == std::end(levelKeys))
        return std::nullopt;
    return allLevels[std::size_t(known - std::begin(levelKeys))];
}

// The pattern spells out the suffix itself, so it must change together with resultFileSuffix. The
// size is measured in UTF-8 bytes: the fixed parts take 43 of the 255, leaving 212 for the
// machine, or 106 Cyrillic letters at two bytes each.
bool isResultFileName(const QString &name)
{
    static const QRegularExpression pattern(QString::fromLatin1(resultFileNamePattern));
    return name.toUtf8().size() <= longestFileNameBytes && pattern.match(name).hasMatch();
}

} // namespace physics
