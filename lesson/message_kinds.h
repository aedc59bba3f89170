// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/program_identity.h"

#include <QtGlobal>
#include <QString>
#include <QStringView>

#include <span>

namespace physics {

// The lesson's messages, their fields and limits, as lesson/protocol.md lays them out: stated
// here once, and read by the reader, both sides and the tests.

inline constexpr int protocolVersion = 1;
// The UDP port of the probe and the TCP port of the links, where no setting names another.
inline constexpr quint16 defaultLessonPort = lessonPort;
inline constexpr int frameHeaderBytes = 4;
// No frame of any type is larger: a length prefix above it is refused before its bytes are kept.
inline constexpr qsizetype largestFrame = 64 * 1024;

enum class MessageType { Probe, Lesson, Hello, Test, Judged, Result, Receipt, Refusal, Heartbeat };

enum class FieldType { Text, Whole };

struct FieldRule {
    const char *name;
    FieldType type;
};

struct MessageKind {
    MessageType type;
    const char *name;            // the `type` field's value
    qsizetype largestFrame;      // the whole frame, its length prefix included
    std::span<const FieldRule> fields;
};

const MessageKind &messageKind(MessageType type);
const MessageKind *messageKindNamed(QStringView name);

// Why a message or a link is refused. The reader's faults come first; the rest are the teacher's
// window's answers to messages that are well formed.
enum class RefusalReason {
    Truncated,
    Oversized,
    NotJson,
    NotObject,
    UnknownType,
    UnknownProtocol,
    FieldTypes,
    NoHello,
    WrongLesson,
    Busy,
    TooFast,
    UnknownTest,
    BadValue,
    BadName,
    NotAResult,
    Conflict,
    NotSaved,
    LessonEnded,
};

struct RefusalRule {
    RefusalReason reason;
    const char *name;  // the `reason` field's value
    bool closesLink;
};

const RefusalRule &refusalRule(RefusalReason reason);
const RefusalRule *refusalRuleNamed(QStringView name);

} // namespace physics
