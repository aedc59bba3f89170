// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHostAddress>
#include <QString>

#include <variant>
#include <vector>

namespace physics {

// The networks the teacher's window takes links and answers probes from: its own IPv4 subnets,
// loopback, and those an administrator names. Everything else is ignored.
using Subnet = std::pair<QHostAddress, int>;

// The IPv4 subnets of this machine's interfaces that are up, each address with its netmask.
std::vector<Subnet> ownSubnets();

// A list such as "10.1.0.0/16, 192.168.5.0/24" (commas or spaces between), or the entry that is
// no IPv4 network.
std::variant<std::vector<Subnet>, QString> parseNetworks(const QString &list);

// Whether a peer at `address` is let in: loopback, or inside one of `networks`. An IPv4
// address written as IPv6 (::ffff:a.b.c.d) is read as the IPv4 address it is.
bool isAllowedPeer(const QHostAddress &address, const std::vector<Subnet> &networks);

} // namespace physics
