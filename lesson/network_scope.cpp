// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/network_scope.h"

#include <QNetworkInterface>
#include <QRegularExpression>

#include <algorithm>

namespace physics {

// Gathers IPv4 subnets, from the interfaces that are up or from a written list, and tests a peer's
// address against such a list.
std::vector<Subnet> ownSubnets()
{
    std::vector<Subnet> subnets;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        if (!interface.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        // A prefix length below zero means the netmask is not known, so there is no subnet to
        // compare with.
        for (const QNetworkAddressEntry &entry : interface.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && entry.prefixLength() >= 0)
                subnets.emplace_back(entry.ip(), entry.prefixLength());
    }
    return subnets;
}

std::variant<std::vector<Subnet>, QString> parseNetworks(const QString &list)
{
    std::vector<Subnet> networks;
    static const QRegularExpression between(QStringLiteral("[,\\s]+"));
    for (const QString &entry : list.split(between, Qt::SkipEmptyParts)) {
        const Subnet network = QHostAddress::parseSubnet(entry);
        // parseSubnet also takes a bare address, as a network of one, so the slash is asked for
        // separately. Text it cannot parse gives a null address, which fails the protocol test.
        if (network.first.protocol() != QAbstractSocket::IPv4Protocol || !entry.contains(u'/'))
            return entry;
        networks.push_back(network);
    }
    return networks;
}

bool isAllowedPeer(const QHostAddress &address, const std::vector<Subnet> &networks)
{
    bool isIPv4 = false;
    // An IPv4-mapped address comes out as plain IPv4, so it can match the IPv4 subnets; other IPv6
    // peers are turned away before loopback is considered.
    const QHostAddress peer(address.toIPv4Address(&isIPv4));
    if (!isIPv4)
        return false;
    return peer.isLoopback() ||
           std::any_of(networks.begin(), networks.end(), [&](const Subnet &network) { return peer.isInSubnet(network); });
}

} // namespace physics
