// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/message_reader.h"

#include <QJsonDocument>
#include <QtEndian>

#include <algorithm>

namespace physics {
namespace {

// Turns bytes into checked messages and messages into frames. On a link, feed gathers bytes and
// next cuts one frame at a time from the front of the buffer, handing its body to readBody, which
// gives a Message or the first fault it meets. Any fault sets failed_, after which feed drops its
// input and next yields nothing. readDatagram takes the same path with a reader of its own, used
// once.
bool hasType(const QJsonValue &value, FieldType type)
{
    switch (type) {
    case FieldType::Text: return value.isString();
    case FieldType::Whole: break;
    }
    // toInteger gives 0 for a number with a fraction, so 2.5 is compared with 0 and fails, while
    // 3.0 passes as 3.
    return value.isDouble() && value.toDouble() == double(value.toInteger());
}

ReadMessage readBody(QByteArrayView body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError)
        return RefusalReason::NotJson;
    if (!document.isObject())
        return RefusalReason::NotObject;
    QJsonObject fields = document.object();
    const QJsonValue typeName = fields.value(QLatin1String("type"));
    const MessageKind *kind = typeName.isString() ? messageKindNamed(typeName.toString()) : nullptr;
    if (!kind)
        return RefusalReason::UnknownType;
    const QJsonValue version = fields.value(QLatin1String("protocol"));
    if (!hasType(version, FieldType::Whole) || version.toInteger() != protocolVersion)
        return RefusalReason::UnknownProtocol;
    // The type's own limit can be applied only now, as the type is inside the body. A heartbeat,
    // limited to 64 bytes with its prefix, may have a body of 60.
    if (frameHeaderBytes + body.size() > kind->largestFrame)
        return RefusalReason::Oversized;
    for (const FieldRule &rule : kind->fields)
        if (!hasType(fields.value(QLatin1String(rule.name)), rule.type))
            return RefusalReason::FieldTypes;
    return Message{kind->type, std::move(fields)};
}

// The length a frame's prefix announces, at most 2^32 - 1, so it is compared before any use.
quint32 announcedLength(const char *prefix)
{
    return qFromBigEndian<quint32>(prefix);
}

} // namespace

QByteArray frameOf(MessageType type, QJsonObject fields)
{
    fields.insert(QStringLiteral("type"), QLatin1String(messageKind(type).name));
    fields.insert(QStringLiteral("protocol"), protocolVersion);
    return frameAround(QJsonDocument(fields).toJson(QJsonDocument::Compact));
}

QByteArray frameAround(QByteArrayView body)
{
    QByteArray frame(frameHeaderBytes, Qt::Uninitialized);
    // The prefix counts the body alone, high byte first: 300 bytes are announced as 00 00 01 2C.
    qToBigEndian<quint32>(quint32(body.size()), frame.data());
    frame.append(body);
    return frame;
}

void MessageReader::feed(QByteArrayView bytes)
{
    if (!failed_)
        buffer_.append(bytes);
}

std::optional<ReadMessage> MessageReader::next()
{
    if (failed_ || buffer_.size() < frameHeaderBytes)
        return std::nullopt;
    const quint32 length = announcedLength(buffer_.constData());
    // Compared while still unsigned and before waiting for the body, so a huge length cannot make
    // the buffer grow. The longest body let through is 65536 - 4 = 65532 bytes.
    if (length > quint32(largestFrame - frameHeaderBytes)) {
        failed_ = true;
        buffer_.clear();
        return RefusalReason::Oversized;
    }
    if (buffer_.size() - frameHeaderBytes < qsizetype(length))
        return std::nullopt;
    ReadMessage read = readBody(QByteArrayView(buffer_).sliced(frameHeaderBytes, qsizetype(length)));
    // Removed only after readBody is done, since its view points into this buffer. What remains is
    // the start of the next frame.
    buffer_.remove(0, frameHeaderBytes + qsizetype(length));
    if (std::holds_alternative<RefusalReason>(read)) {
        failed_ = true;
        buffer_.clear();
    }
    return read;
}

std::optional<RefusalReason> MessageReader::faultAtClose() const
{
    if (failed_ || buffer_.isEmpty())
        return std::nullopt;
    // Leftover bytes mean an unfinished frame only once next has been called until it gave
    // nothing; a whole frame not yet taken would count as truncated too.
    return RefusalReason::Truncated;
}

ReadMessage readDatagram(QByteArrayView datagram)
{
    if (datagram.size() > largestFrame)
        return RefusalReason::Oversized;
    MessageReader reader;
    reader.feed(datagram);
    std::optional<ReadMessage> read = reader.next();
    // A frame cut short and a good frame with bytes after it both end as Truncated, while a fault
    // found by next is passed on as it is.
    if (!read || (std::holds_alternative<Message>(*read) && reader.faultAtClose()))
        return RefusalReason::Truncated;
    return *read;
}

} // namespace physics
