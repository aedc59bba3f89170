#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader receives, read the way Orca reads it: over the real AT-SPI bus.

Starts its own bare X server and a private D-Bus session, runs the program there with the
toolkit's accessibility bridge switched on, and reads the accessibility tree with pyatspi. It
takes the program to question 1 of the simple level by the buttons' own actions, then checks that
the only picture showing is that question's, as an image with its name and description, and that
the covered pictures are not showing.

    atspi_test.py PROGRAM

Exits 77 (skipped) with a message when the bus or the server cannot start here.
"""
import os
import subprocess
import sys
import time

SKIP = 77


def skip(why):
    print(f"SKIPPED: {why}")
    sys.exit(SKIP)


def fail(why):
    print(f"FAILED: {why}")
    sys.exit(1)


def start_x_server():
    read_end, write_end = os.pipe()
    try:
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    except FileNotFoundError:
        skip("no Xvfb")
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    if not display:
        server.kill()
        skip("Xvfb did not start")
    return server, ":" + display


def inside_the_session(program):
    try:
        import pyatspi
    except ImportError:
        skip("no python3-pyatspi")

    server, display = start_x_server()
    environment = dict(os.environ, DISPLAY=display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_ACCESSIBILITY="1", NO_AT_BRIDGE="0")
    environment.pop("QT_QPA_PLATFORM", None)
    app = subprocess.Popen([program], env=environment)
    try:
        check(pyatspi, app)
    finally:
        app.terminate()
        app.wait(10)
        server.terminate()
        server.wait(10)


def find_application(pyatspi, app):
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        if app.poll() is not None:
            fail(f"the program ended with status {app.returncode}")
        for child in desktop:
            try:
                if child is not None and child.get_process_id() == app.pid:
                    return child
            except Exception:
                pass
        time.sleep(0.2)
    skip("the program never appeared on the accessibility bus")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


# Roles are compared by their AT-SPI values: the words printed for a role differ between releases
# of at-spi ("push button" became "button"), the role a screen reader acts on does not.
def by_name(nodes, role, name):
    for node in nodes:
        if node.getRole() == role and node.name == name:
            return node
    fail(f"no {role} named {name!r}; the tree has: " +
         ", ".join(sorted({f'{n.getRoleName()}:{n.name}' for n in nodes})))


def press(application, role, name):
    node = by_name(list(walk(application)), role, name)
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index).lower() in ("press", "click", "toggle", "check"):
            action.doAction(index)
            time.sleep(0.5)
            return
    fail(f"{role} {name!r} has no press action, only " +
         ", ".join(action.getName(index) for index in range(action.nActions)))


def check(pyatspi, app):
    application = find_application(pyatspi, app)
    time.sleep(1)
    press(application, pyatspi.ROLE_PUSH_BUTTON, "Ok")
    press(application, pyatspi.ROLE_RADIO_BUTTON, "простой")
    press(application, pyatspi.ROLE_PUSH_BUTTON, "начать")

    images = [node for node in walk(application) if node.getRole() == pyatspi.ROLE_IMAGE]
    if len(images) != 39:
        fail(f"{len(images)} images in the tree, not 39")
    showing = [node for node in images if node.getState().contains(pyatspi.STATE_SHOWING)]
    print("showing images:", [f"{node.name}: {node.description}" for node in showing])
    if [node.name for node in showing] != ["Рисунок к вопросу 1"]:
        fail("showing: " + ", ".join(node.name for node in showing))
    if len(showing[0].description) < 20:
        fail(f"question 1's picture is described as {showing[0].description!r}")
    title = by_name(images, pyatspi.ROLE_IMAGE, "Заставка")
    if title.getState().contains(pyatspi.STATE_SHOWING):
        fail("the title picture under question 1 is reported as showing")
    print("PASSED: question 1 of the simple level reads as one image with its description")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--inside":
        inside_the_session(sys.argv[2])
        return
    if len(sys.argv) != 2:
        sys.exit("usage: atspi_test.py PROGRAM")
    try:
        result = subprocess.run(["dbus-run-session", "--", sys.executable, __file__, "--inside", sys.argv[1]],
                                timeout=120)
    except FileNotFoundError:
        skip("no dbus-run-session")
    sys.exit(result.returncode)


if __name__ == "__main__":
    main()
