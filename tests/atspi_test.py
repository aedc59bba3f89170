#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader receives, read the way Orca reads it: over the real AT-SPI bus.

Starts its own bare X server and a private D-Bus session, runs the program there with the
toolkit's accessibility bridge switched on and a class journal set, and reads the accessibility
tree with pyatspi. It takes the program to question 1 of the simple level by the buttons' own
actions, through the dialog that asks who takes the test (its fields named by their labels, what
is typed in them read back, its buttons named), then checks that the only picture showing is that
question's, as an image with its name and description, and that the covered pictures are not
showing.

    atspi_test.py PROGRAM

Where a tool it needs is missing, so that no bus can exist here, it names the Debian package and
exits 77 (skipped), or fails in CI, which installs them all. Anything else that goes wrong fails:
a bus or server that does not start, and a program that never reaches the bus.
"""
import os
import subprocess
import sys
import tempfile
import time

SKIP = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# Deadlines, not measurements: only a fault runs into them, so they are generous for a loaded
# machine and the sanitized build.
APPEARS_WITHIN = 60
ANSWERS_WITHIN = 30


def fail(why):
    print(f"FAILED: {why}")
    sys.exit(1)


def unavailable(why):
    """A tool is missing: skipped, except in CI, which installs every test's packages."""
    if os.environ.get("CI", "") in ("", "0", "false"):
        print(f"SKIPPED: {why}")
        sys.exit(SKIP)
    fail(f"{why} (CI={os.environ['CI']}: every test must run here; scripts/test installs what they need)")


def wait_until(condition, seconds):
    """Polls until `condition()` holds, for at most `seconds`; whether it came to hold."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            if condition():
                return True
        except Exception:
            pass  # the tree changes under the reader as the window changes; asked again
        if time.monotonic() > deadline:
            return False
        time.sleep(0.1)


def start_x_server():
    read_end, write_end = os.pipe()
    try:
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    except FileNotFoundError:
        unavailable("no Xvfb: install Debian's xvfb")
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    if not display:
        server.kill()
        fail(f"Xvfb ended with status {server.wait()} before it took connections")
    return server, ":" + display


def start_accessibility_bus():
    """Asks the session bus for the accessibility bus, which starts it."""
    from gi.repository import Gio, GLib
    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION)
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                  GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, ANSWERS_WITHIN * 1000)
    except GLib.Error as error:
        fail(f"the accessibility bus did not start: {error.message}")
    address = reply.unpack()[0]
    if not address:
        fail("the accessibility bus did not start: it has no address")


def inside_the_session(program):
    try:
        import pyatspi
    except ImportError:
        unavailable("no pyatspi for Debian's python3: install Debian's python3-pyatspi")
    if not os.path.exists(LAUNCHER):
        unavailable(f"no {LAUNCHER}: install Debian's at-spi2-core")

    start_accessibility_bus()
    server, display = start_x_server()
    # The journal switched on as a school does, in the system's settings, which Qt looks for in
    # the first folder of XDG_CONFIG_DIRS; the pupil's queue kept out of the home folder.
    school = tempfile.TemporaryDirectory()
    with open(os.path.join(school.name, "electrical-phenomena.conf"), "w", encoding="utf-8") as setting:
        setting.write(f"[journal]\nfolder={os.path.join(school.name, 'class')}\n")
    os.mkdir(os.path.join(school.name, "class"))
    environment = dict(os.environ, DISPLAY=display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_ACCESSIBILITY="1", NO_AT_BRIDGE="0", XDG_CONFIG_DIRS=school.name,
                       XDG_DATA_HOME=os.path.join(school.name, "pupil"))
    environment.pop("QT_QPA_PLATFORM", None)
    app = subprocess.Popen([program], env=environment)
    try:
        check(pyatspi, app)
    finally:
        app.terminate()
        app.wait(10)
        server.terminate()
        server.wait(10)
        school.cleanup()


def find_application(pyatspi, app):
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + APPEARS_WITHIN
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
    fail(f"the program never appeared on the accessibility bus: not among its applications after {APPEARS_WITHIN} s")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


# Roles are compared by their AT-SPI values: the words printed for a role differ between releases
# of at-spi ("push button" became "button"), the role a screen reader acts on does not.
def find(nodes, role, name):
    return next((node for node in nodes if node.getRole() == role and node.name == name), None)


def by_name(nodes, role, name):
    node = find(nodes, role, name)
    if node is None:
        fail(f"no {role} named {name!r}; the tree has: " +
             ", ".join(sorted({f'{n.getRoleName()}:{n.name}' for n in nodes})))
    return node


def press(pyatspi, application, role, name):
    """Presses the control by its own action once a pupil could: on screen and enabled."""
    def ready():
        node = find(list(walk(application)), role, name)
        states = node.getState() if node else None
        return states and states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_ENABLED)
    if not wait_until(ready, ANSWERS_WITHIN):
        nodes = list(walk(application))
        node = by_name(nodes, role, name)
        fail(f"{role} {name!r} is not both showing and enabled after {ANSWERS_WITHIN} s: " +
             ", ".join(pyatspi.stateToString(state) for state in node.getState().getStates()))
    node = by_name(list(walk(application)), role, name)
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index).lower() in ("press", "click", "toggle", "check"):
            action.doAction(index)
            return
    fail(f"{role} {name!r} has no press action, only " +
         ", ".join(action.getName(index) for index in range(action.nActions)))


def answer_who_takes_the_test(pyatspi, application):
    """Fills the dialog's fields, found by the names a screen reader gives them, and starts."""
    entry_roles = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)

    def field(name):
        return next((node for node in walk(application)
                     if node.getRole() in entry_roles and node.name == name
                     and node.getState().contains(pyatspi.STATE_SHOWING)), None)
    if not wait_until(lambda: field("Класс") is not None, ANSWERS_WITHIN):
        by_name(list(walk(application)), pyatspi.ROLE_TEXT, "Класс")
    for name, typed in (("Класс", "8 А"), ("Фамилия и имя", "Иванова Мария")):
        node = field(name)
        if node is None:
            by_name(list(walk(application)), pyatspi.ROLE_TEXT, name)
        node.queryEditableText().setTextContents(typed)
        heard = node.queryText().getText(0, -1)
        if heard != typed:
            fail(f"the field {name!r} reads {heard!r} after {typed!r} was typed")
    by_name(list(walk(application)), pyatspi.ROLE_PUSH_BUTTON, "Отмена")
    press(pyatspi, application, pyatspi.ROLE_PUSH_BUTTON, "Начать")
    print("PASSED: the dialog's fields are named by their labels and read back what is typed")


def check(pyatspi, app):
    application = find_application(pyatspi, app)
    press(pyatspi, application, pyatspi.ROLE_PUSH_BUTTON, "Ok")
    press(pyatspi, application, pyatspi.ROLE_RADIO_BUTTON, "простой")
    press(pyatspi, application, pyatspi.ROLE_PUSH_BUTTON, "начать")
    answer_who_takes_the_test(pyatspi, application)

    def question_1_on_top():
        return [node.name for node in walk(application)
                if node.getRole() == pyatspi.ROLE_IMAGE and node.getState().contains(pyatspi.STATE_SHOWING)
                ] == ["Рисунок к вопросу 1"]
    # Checked below, with what shows instead when it never comes to hold.
    wait_until(question_1_on_top, ANSWERS_WITHIN)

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
                                timeout=150)
    except FileNotFoundError:
        unavailable("no dbus-run-session: install Debian's dbus")
    except subprocess.TimeoutExpired:
        fail("the test did not end within 150 s")
    sys.exit(result.returncode)


if __name__ == "__main__":
    main()
