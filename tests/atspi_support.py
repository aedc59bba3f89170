#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the tests that read the program over the real AT-SPI bus share: a bare X server of their
own, the accessibility bus, the program found among the bus's applications, and its controls
found and pressed as a screen reader finds and presses them.

Where a tool is missing, so that no bus can exist here, `unavailable` names the Debian package
and exits 77 (skipped), or fails in CI, which installs them all.
"""
import os
import re
import subprocess
import sys
import time

SKIP = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# Deadlines, not measurements: only a fault runs into them, so they are generous for a loaded
# machine and the sanitized build.
APPEARS_WITHIN = 60
ANSWERS_WITHIN = 30
LEVELS = ("простой", "средний", "сложный")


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


def import_pyatspi():
    """pyatspi, once the tools the bus needs are known to be here."""
    try:
        import pyatspi
    except ImportError:
        unavailable("no pyatspi for Debian's python3: install Debian's python3-pyatspi")
    if not os.path.exists(LAUNCHER):
        unavailable(f"no {LAUNCHER}: install Debian's at-spi2-core")
    return pyatspi


def accessible_environment(display, **extra):
    """The environment of a program on `display` with the toolkit's accessibility bridge on."""
    environment = dict(os.environ, DISPLAY=display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_ACCESSIBILITY="1", NO_AT_BRIDGE="0", **extra)
    environment.pop("QT_QPA_PLATFORM", None)
    return environment


def run_test(script, inside_the_session, seconds, outside=None):
    """The test's command line, `SCRIPT PROGRAM`: runs `inside_the_session(PROGRAM)` in a private
    D-Bus session of its own, for at most `seconds`, and exits with its status. `outside`, where
    given, prepares what the session runs within: called with a function that runs the session
    under a command prefix (`within`) and returns its status."""
    if len(sys.argv) == 3 and sys.argv[1] == "--inside":
        inside_the_session(sys.argv[2])
        return
    if len(sys.argv) != 2:
        sys.exit(f"usage: {os.path.basename(script)} PROGRAM")

    def session(within=()):
        try:
            return subprocess.run([*within, "dbus-run-session", "--", sys.executable, script, "--inside", sys.argv[1]],
                                  timeout=seconds).returncode
        except FileNotFoundError:
            unavailable("no dbus-run-session: install Debian's dbus")
        except subprocess.TimeoutExpired:
            fail(f"the test did not end within {seconds} s")
    sys.exit(outside(session) if outside else session())


def fill_in(pyatspi, root, name, typed):
    """Types into the text field a screen reader names `name`, through its editable text, and
    checks that it reads back what was typed."""
    entry_roles = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)

    def field():
        return next((node for node in walk(root) if node.getRole() in entry_roles and node.name == name
                     and node.getState().contains(pyatspi.STATE_SHOWING)), None)
    if not wait_until(lambda: field() is not None, ANSWERS_WITHIN):
        by_name(list(walk(root)), pyatspi.ROLE_TEXT, name)
    node = field()
    node.queryEditableText().setTextContents(typed)
    heard = node.queryText().getText(0, -1)
    if heard != typed:
        fail(f"the field {name!r} reads {heard!r} after {typed!r} was typed")


def choose(pyatspi, application, letter):
    """Selects answer `letter` by its own action: the answers' buttons stand A to D from the top,
    each named as it is spoken, so they are told apart by where they stand."""
    def answers():
        found = [node for node in walk(application)
                 if node.getRole() == pyatspi.ROLE_RADIO_BUTTON and node.name not in LEVELS
                 and node.getState().contains(pyatspi.STATE_SHOWING)
                 and node.getState().contains(pyatspi.STATE_ENABLED)]
        return sorted(found, key=lambda node: node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y)
    if not wait_until(lambda: len(answers()) == 4, ANSWERS_WITHIN):
        fail(f"not four answers to choose from, but: {[node.name for node in answers()]}")
    button = answers()["ABCD".index(letter)]
    action = button.queryAction()
    action.doAction(next(index for index in range(action.nActions)
                         if action.getName(index).lower() in ("press", "click", "toggle", "check")))
    if not wait_until(lambda: button.getState().contains(pyatspi.STATE_CHECKED), ANSWERS_WITHIN):
        fail(f"the answer {letter} ({button.name}) is not selected after its press")


def verdicts_shown(pyatspi, pupil):
    """The markers showing, each named by its number and verdict ("3 верно")."""
    return sum(1 for node in walk(pupil) if re.fullmatch(r"\d+ (не)?верно", node.name or "")
               and node.getState().contains(pyatspi.STATE_SHOWING))


def start_test(pyatspi, pupil, level, school_class, name, code=None):
    """Chooses the level, presses "начать" and answers the dialog: the lesson's code too, where
    `code` is given, which the dialog then searches for before it closes."""
    press(pyatspi, pupil, pyatspi.ROLE_RADIO_BUTTON, level)
    press(pyatspi, pupil, pyatspi.ROLE_PUSH_BUTTON, "начать")
    fill_in(pyatspi, pupil, "Класс", school_class)
    fill_in(pyatspi, pupil, "Фамилия и имя", name)
    if code is not None:
        fill_in(pyatspi, pupil, "Код урока", code)
    press(pyatspi, pupil, pyatspi.ROLE_PUSH_BUTTON, "Начать")


def answer_questions(pyatspi, pupil, letters, first=1):
    """Answers questions `first` onwards with `letters`, each pressed "ввод" and seen judged."""
    for answered, letter in enumerate(letters, start=first):
        if letter != "-":
            choose(pyatspi, pupil, letter)
        press(pyatspi, pupil, pyatspi.ROLE_PUSH_BUTTON, "ввод")
        # One press at a time, as a pupil sees each land: the answered question's marker shows.
        if not wait_until(lambda: verdicts_shown(pyatspi, pupil) == answered, ANSWERS_WITHIN):
            fail(f"{verdicts_shown(pyatspi, pupil)} markers show after the answer to question {answered}")


def grade(pyatspi, pupil):
    press(pyatspi, pupil, pyatspi.ROLE_PUSH_BUTTON, "оценка")
    press(pyatspi, pupil, pyatspi.ROLE_PUSH_BUTTON, "Ok")


def take_test(pyatspi, pupil, level, school_class, name, letters, code=None):
    start_test(pyatspi, pupil, level, school_class, name, code)
    answer_questions(pyatspi, pupil, letters)
    grade(pyatspi, pupil)


def write_school_settings(folder, text):
    """The school's settings file in `folder`, named as the build names it, for XDG_CONFIG_DIRS."""
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, os.environ["SETTINGS_NAME"] + ".conf"), "w", encoding="utf-8") as conf:
        conf.write(text)
