// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson/message_kinds.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <variant>

namespace physics {

// One message as read: its type and its fields, whose types the reader has checked.
struct Message {
    MessageType type;
    QJsonObject fields;

    QString text(const char *field) const { return fields.value(QLatin1String(field)).toString(); }
    int whole(const char *field) const { return fields.value(QLatin1String(field)).toInt(); }
};

// The frame of a message of `type`: its fields with `type` and `protocol` added, as compact
// JSON after its length. The sender keeps to the type's limit; the reader holds the other side to it.
QByteArray frameOf(MessageType type, QJsonObject fields);
// Any bytes behind a length prefix: for a peer that must be able to send what no sender would.
QByteArray frameAround(QByteArrayView body);

using ReadMessage = std::variant<Message, RefusalReason>;

// Reads the frames of one link, fed its bytes in any split, the same on both sides. After the
// first fault it yields nothing more: the link is to be closed. It keeps at most one frame's
// bytes and what it was fed last, so the caller feeds it in bounded pieces and takes every
// message out before feeding more.
class MessageReader {
public:
    void feed(QByteArrayView bytes);
    // The next whole message, the fault met, or nothing while a frame is incomplete.
    std::optional<ReadMessage> next();
    // Where the link closed: a frame begun and not finished is a fault.
    std::optional<RefusalReason> faultAtClose() const;

private:
    QByteArray buffer_;
    bool failed_ = false;
};

// A datagram holds one whole frame and nothing after it.
ReadMessage readDatagram(QByteArrayView datagram);

} // namespace physics
