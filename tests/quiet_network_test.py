#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The pupil's program sends nothing on the network unless it is started for a lesson. On a host
of a classroom of its own (tests/classroom.py), whose every packet to any address is counted as
it leaves the host, the real program takes a whole test with the journal on, driven over the
accessibility bus as the other tests drive it: not one packet leaves. That the count sees a
packet is shown first, with one datagram broadcast to the room.

    quiet_network_test.py PROGRAM
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from atspi_support import (ANSWERS_WITHIN, accessible_environment, fail, find_application, import_pyatspi,
                           press, run_test, start_accessibility_bus, start_x_server, take_test, unavailable,
                           wait_until, write_school_settings)
from classroom import Classroom, need_a_classroom

HOST = "pupil"


def packets_sent_here():
    with open("/sys/class/net/eth0/statistics/tx_packets", encoding="ascii") as count:
        return int(count.read())


def inside_the_session(program):
    pyatspi = import_pyatspi()
    start_accessibility_bus()
    server, display = start_x_server()
    work = tempfile.mkdtemp(prefix="quiet_network_test-")
    folder = os.path.join(work, "Журнал 8 А")
    settings = os.path.join(work, "school")
    os.makedirs(folder)
    write_school_settings(settings, f"[journal]\nfolder={folder}\n")
    before = packets_sent_here()
    pupil = subprocess.Popen([program], env=accessible_environment(display, HOME=os.path.join(work, "pupil"),
                                                                    XDG_CONFIG_DIRS=settings))
    try:
        application = find_application(pyatspi, pupil)
        press(pyatspi, application, pyatspi.ROLE_PUSH_BUTTON, "Ok")
        take_test(pyatspi, application, "простой", "8А", "Иванова Мария", "BCBCADADBA")
        if not wait_until(lambda: os.listdir(folder), ANSWERS_WITHIN):
            fail("the finished test's result never reached the class folder")
        time.sleep(1)  # anything the mark set off has had its moment to go out
        sent = packets_sent_here() - before
        if sent:
            fail(f"the pupil's program, not started for a lesson, sent {sent} packets while a test was taken")
        print("PASSED: a whole test taken, its result in the class folder, and not one packet sent")
    finally:
        pupil.terminate()
        pupil.wait(10)
        server.terminate()
        server.wait(10)
        shutil.rmtree(work, ignore_errors=True)


def in_a_classroom(session):
    need_a_classroom(unavailable)
    with Classroom([HOST]) as room:
        # To the room's broadcast address: no neighbour need be asked first, so the one datagram
        # is all there is to count, and counted at once.
        before = room.packets_sent(HOST)
        room.run(HOST, [sys.executable, "-c", "import socket, sys; sender = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); "
                        "sender.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1); sender.sendto(b'.', (sys.argv[1], 9))",
                        room.broadcast_address], check=True)
        if not wait_until(lambda: room.packets_sent(HOST) == before + 1, ANSWERS_WITHIN):
            fail(f"the host's count of packets sent went from {before} to {room.packets_sent(HOST)} "
                 "for one datagram to the room's broadcast address")
        return session(room.command(HOST, []))


if __name__ == "__main__":
    run_test(__file__, inside_the_session, 240, outside=in_a_classroom)
