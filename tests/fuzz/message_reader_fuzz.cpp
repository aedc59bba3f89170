// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer's entry into the lesson's message reader: the input is a link's bytes, fed in pieces
// whose sizes the input's first byte picks, and a datagram; the sanitizers catch what goes wrong.

#include "lesson/message_reader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const qsizetype piece = 1 + data[0];
    physics::MessageReader reader;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        reader.feed(bytes.sliced(at, std::min(piece, bytes.size() - at)));
        while (reader.next()) {
        }
    }
    static_cast<void>(reader.faultAtClose());
    static_cast<void>(physics::readDatagram(bytes));
    return 0;
}
