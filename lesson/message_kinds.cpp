// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/message_kinds.h"

#include <algorithm>
#include <iterator>

namespace physics {
namespace {

// Ties the message types and refusal reasons to their names on the wire, in two constant tables
// searched from the top. The lookups by enum value serve code that already holds a type or reason,
// and they count on a row being there. The lookups by name take text that may have come from the
// other side, and answer null for a name no row has. The field arrays say what a message of each
// type must carry, and the rows of kinds only view them, so they have to live as long as that
// table.
constexpr FieldRule probeFields[] = {{"code", FieldType::Text}};
constexpr FieldRule lessonFields[] = {{"code", FieldType::Text}, {"lesson", FieldType::Text}, {"machine", FieldType::Text}};
// "type" and "protocol" are in none of these lists, since the reader checks both before it goes
// through a message's own fields.
constexpr FieldRule helloFields[] = {{"lesson", FieldType::Text}, {"machine", FieldType::Text}, {"login", FieldType::Text}};
constexpr FieldRule testFields[] = {
    {"test", FieldType::Text}, {"level", FieldType::Text}, {"pupil", FieldType::Text}, {"class", FieldType::Text}};
// Whole settles only that the value is a whole number; whether a question number or a count is in
// range is not judged by this table.
constexpr FieldRule judgedFields[] = {{"test", FieldType::Text}, {"question", FieldType::Whole}, {"right", FieldType::Whole}};
constexpr FieldRule resultFields[] = {{"test", FieldType::Text}, {"name", FieldType::Text}, {"file", FieldType::Text}};
constexpr FieldRule receiptFields[] = {{"test", FieldType::Text}, {"name", FieldType::Text}, {"sha256", FieldType::Text}};
// Every listed field must be present: one left out reads as undefined and fails its type check, so
// a refusal that concerns no test still needs "test" as a string.
constexpr FieldRule refusalFields[] = {{"reason", FieldType::Text}, {"detail", FieldType::Text}, {"test", FieldType::Text}};

// A result file takes about 1 KiB, and the class folder reads none above 64 KiB; every other
// message is a few short fields, and its limit leaves room for long names and nothing more.
const MessageKind kinds[] = {
    {MessageType::Probe, "probe", 256, probeFields},
    {MessageType::Lesson, "lesson", 512, lessonFields},
    {MessageType::Hello, "hello", 1024, helloFields},
    {MessageType::Test, "test", 1024, testFields},
    {MessageType::Judged, "judged", 256, judgedFields},
    {MessageType::Result, "result", largestFrame, resultFields},
    {MessageType::Receipt, "receipt", 512, receiptFields},
    {MessageType::Refusal, "refusal", 2048, refusalFields},
    {MessageType::Heartbeat, "heartbeat", 64, {}},
};

// The last column splits the reasons: down to too-fast they end the link, while from unknown-test
// on they concern one test or result and leave the link open.
const RefusalRule refusals[] = {
    {RefusalReason::Truncated, "truncated", true},
    {RefusalReason::Oversized, "oversized", true},
    {RefusalReason::NotJson, "not-json", true},
    {RefusalReason::NotObject, "not-object", true},
    {RefusalReason::UnknownType, "unknown-type", true},
    {RefusalReason::UnknownProtocol, "unknown-protocol", true},
    {RefusalReason::FieldTypes, "field-types", true},
    {RefusalReason::NoHello, "no-hello", true},
    {RefusalReason::WrongLesson, "wrong-lesson", true},
    {RefusalReason::Busy, "busy", true},
    {RefusalReason::TooFast, "too-fast", true},
    {RefusalReason::UnknownTest, "unknown-test", false},
    {RefusalReason::BadValue, "bad-value", false},
    {RefusalReason::BadName, "bad-name", false},
    {RefusalReason::NotAResult, "not-a-result", false},
    {RefusalReason::Conflict, "conflict", false},
    {RefusalReason::NotSaved, "not-saved", false},
    {RefusalReason::LessonEnded, "lesson-ended", false},
};

} // namespace

const MessageKind &messageKind(MessageType type)
{
    // The iterator is dereferenced without a check for the end, so a new MessageType needs its row
    // in kinds before anything asks for it.
    return *std::find_if(std::begin(kinds), std::end(kinds), [&](const MessageKind &kind) { return kind.type == type; });
}

const MessageKind *messageKindNamed(QStringView name)
{
    // The comparison is exact, case included: "probe" is found and "Probe" is not. The pointer
    // leads into the static table, so callers may keep it.
    const auto found = std::find_if(std::begin(kinds), std::end(kinds),
                                    [&](const MessageKind &kind) { return name == QLatin1String(kind.name); });
    return found == std::end(kinds) ? nullptr : found;
}

const RefusalRule &refusalRule(RefusalReason reason)
{
    // As with messageKind, a reason without a row would dereference the end of the table.
    return *std::find_if(std::begin(refusals), std::end(refusals), [&](const RefusalRule &rule) { return rule.reason == reason; });
}

const RefusalRule *refusalRuleNamed(QStringView name)
{
    const auto found = std::find_if(std::begin(refusals), std::end(refusals),
                                    [&](const RefusalRule &rule) { return name == QLatin1String(rule.name); });
    return found == std::end(refusals) ? nullptr : found;
}

} // namespace physics
