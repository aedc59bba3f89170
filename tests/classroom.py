#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A classroom's network on one machine: a switch (a bridge in a network namespace of its own)
and hosts (a namespace each, linked to the switch by a virtual cable), with no end in the
machine's own namespace, so that nothing sent in the room can leave it. Names are unique to the
run, and the room is taken down however the run ends.

    with Classroom(["teacher", "pupil-1"]) as room:
        room.run("pupil-1", ["program", ...])

Each host has one interface, eth0, with an IPv4 address of the room's subnet and its broadcast
address set, the switch as its way to every other address, and no IPv6, whose router and neighbour messages would otherwise leave a quiet host
on their own. Hosts named `behind_router` sit on a second subnet of their own, reached through a
router (a namespace forwarding between the two subnets only): their packets reach the room's hosts,
their broadcasts do not. Needs root and `ip` (Debian's iproute2).
"""
import os
import shutil
import signal
import subprocess

SUBNET = "10.77.0"  # the room's /24; the switch itself answers at .1, the router at .254
FAR_SUBNET = "10.78.0"  # the /24 behind the router, which answers there at .1
PREFIX = 24


def need_a_classroom(unavailable):
    """Says through `unavailable` what this machine lacks to make a classroom, if anything."""
    if os.geteuid() != 0:
        unavailable("a classroom of network namespaces needs root")
    if shutil.which("ip") is None:
        unavailable("no ip: install Debian's iproute2")


def _leave(number, _frame):
    raise SystemExit(128 + number)


class Classroom:
    def __init__(self, hosts, behind_router=()):
        tag = f"ep{os.getpid()}"
        self.switch = f"{tag}-switch"
        self.router = f"{tag}-router"
        self.namespaces = {host: f"{tag}-{host}" for host in [*hosts, *behind_router]}
        self.addresses = {host: f"{SUBNET}.{number}" for number, host in enumerate(hosts, start=2)}
        self.far_addresses = {host: f"{FAR_SUBNET}.{number}" for number, host in enumerate(behind_router, start=2)}
        self.addresses.update(self.far_addresses)
        self.far_network = f"{FAR_SUBNET}.0/{PREFIX}"
        self.switch_address = f"{SUBNET}.1"
        self.broadcast_address = f"{SUBNET}.255"
        self.made = []

    def __enter__(self):
        # A run ended by a signal takes the room down too.
        for caught in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(caught, _leave)
        try:
            self._ip("netns", "add", self.switch)
            self.made.append(self.switch)
            self._in(self.switch, "sysctl", "-qw", "net.ipv6.conf.all.disable_ipv6=1", "net.ipv6.conf.default.disable_ipv6=1")
            self._in(self.switch, "ip", "link", "add", "room", "type", "bridge")
            self._in(self.switch, "ip", "address", "add", f"{self.switch_address}/{PREFIX}", "brd", "+", "dev", "room")
            self._in(self.switch, "ip", "link", "set", "room", "up")
            near = [host for host in self.namespaces if host not in self.far_addresses]
            for number, host in enumerate(near, start=1):
                # Whatever a host sends, to any address, goes onto the room and is counted there;
                # the switch forwards nothing further.
                self._add_host(host, self.switch, "room", f"port{number}", self.switch_address)
                if self.far_addresses:
                    self._in(self.namespaces[host], "ip", "route", "add", self.far_network, "via", f"{SUBNET}.254")
            if self.far_addresses:
                self._make_router()
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *_):
        for namespace in reversed(self.made):
            subprocess.run(["ip", "netns", "delete", namespace], stderr=subprocess.DEVNULL)
        self.made.clear()

    def _make_router(self):
        """One leg on the room, one on a bridge of the far subnet, forwarding between them only."""
        self._ip("netns", "add", self.router)
        self.made.append(self.router)
        self._in(self.router, "sysctl", "-qw", "net.ipv6.conf.all.disable_ipv6=1", "net.ipv6.conf.default.disable_ipv6=1",
                 "net.ipv4.ip_forward=1")
        self._in(self.switch, "ip", "link", "add", "port-router", "type", "veth", "peer", "name", "room0", "netns", self.router)
        self._in(self.switch, "ip", "link", "set", "port-router", "master", "room", "up")
        self._in(self.router, "ip", "address", "add", f"{SUBNET}.254/{PREFIX}", "brd", "+", "dev", "room0")
        self._in(self.router, "ip", "link", "add", "far", "type", "bridge")
        self._in(self.router, "ip", "address", "add", f"{FAR_SUBNET}.1/{PREFIX}", "brd", "+", "dev", "far")
        for link in ("lo", "room0", "far"):
            self._in(self.router, "ip", "link", "set", link, "up")
        for number, host in enumerate(self.far_addresses, start=1):
            self._add_host(host, self.router, "far", f"far{number}", f"{FAR_SUBNET}.1")

    def _add_host(self, host, bridge_namespace, bridge, port, gateway):
        """`host`'s namespace, its eth0 cabled to `port` of `bridge`, every address by `gateway`."""
        namespace = self.namespaces[host]
        self._ip("netns", "add", namespace)
        self.made.append(namespace)
        self._in(namespace, "sysctl", "-qw", "net.ipv6.conf.all.disable_ipv6=1", "net.ipv6.conf.default.disable_ipv6=1")
        # Made in the bridge's namespace, its other end moved straight into the host's.
        self._in(bridge_namespace, "ip", "link", "add", port, "type", "veth", "peer", "name", "eth0", "netns", namespace)
        self._in(bridge_namespace, "ip", "link", "set", port, "master", bridge, "up")
        self._in(namespace, "ip", "address", "add", f"{self.addresses[host]}/{PREFIX}", "brd", "+", "dev", "eth0")
        self._in(namespace, "ip", "link", "set", "lo", "up")
        self._in(namespace, "ip", "link", "set", "eth0", "up")
        self._in(namespace, "ip", "route", "add", "default", "via", gateway)

    def command(self, host, argv):
        """`argv` as run on `host`."""
        return ["ip", "netns", "exec", self.namespaces[host]] + list(argv)

    def run(self, host, argv, **options):
        return subprocess.run(self.command(host, argv), **options)

    def packets_sent(self, host):
        """How many packets `host` has sent onto the room."""
        return int(self.run(host, ["cat", "/sys/class/net/eth0/statistics/tx_packets"], capture_output=True, text=True,
                            check=True).stdout)

    def _ip(self, *argv):
        subprocess.run(["ip", *argv], check=True)

    def _in(self, namespace, *argv):
        subprocess.run(["ip", "netns", "exec", namespace, *argv], check=True)
