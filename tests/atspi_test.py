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
showing; and that the button that starts the test describes the keys that choose the answers and
read the picture, and no longer once the test is under way.

    atspi_test.py PROGRAM

Where a tool it needs is missing, so that no bus can exist here, it names the Debian package and
exits 77 (skipped), or fails in CI, which installs them all. Anything else that goes wrong fails:
a bus or server that does not start, and a program that never reaches the bus.
"""
import os
import subprocess
import tempfile

from atspi_support import (ANSWERS_WITHIN, accessible_environment, by_name, fail, fill_in, find_application,
                           import_pyatspi, press, run_test, start_accessibility_bus, start_x_server,
                           wait_until, walk, write_school_settings)


def inside_the_session(program):
    pyatspi = import_pyatspi()
    start_accessibility_bus()
    server, display = start_x_server()
    # The journal switched on as a school does, in the system's settings, which Qt looks for in
    # the first folder of XDG_CONFIG_DIRS; the pupil's queue kept out of the home folder.
    school = tempfile.TemporaryDirectory()
    write_school_settings(school.name, f"[journal]\nfolder={os.path.join(school.name, 'class')}\n")
    os.mkdir(os.path.join(school.name, "class"))
    app = subprocess.Popen([program], env=accessible_environment(display, XDG_CONFIG_DIRS=school.name,
                                                                  XDG_DATA_HOME=os.path.join(school.name, "pupil")))
    try:
        check(pyatspi, app)
    finally:
        app.terminate()
        app.wait(10)
        server.terminate()
        server.wait(10)
        school.cleanup()


def answer_who_takes_the_test(pyatspi, application):
    """Fills the dialog's fields, found by the names a screen reader gives them, and starts."""
    for name, typed in (("Класс", "8 А"), ("Фамилия и имя", "Иванова Мария")):
        fill_in(pyatspi, application, name, typed)
    by_name(list(walk(application)), pyatspi.ROLE_PUSH_BUTTON, "Отмена")
    press(pyatspi, application, pyatspi.ROLE_PUSH_BUTTON, "Начать")
    print("PASSED: the dialog's fields are named by their labels and read back what is typed")


# What the description of the button that starts a test must say: the keys 1 to 4, in words, choose
# the answer, and 0 reads the question's picture.
KEYS_TOLD = ("от одного до четырёх", "ответ", "ноль", "рисунок")


def check(pyatspi, app):
    application = find_application(pyatspi, app)
    press(pyatspi, application, pyatspi.ROLE_PUSH_BUTTON, "Ok")
    press(pyatspi, application, pyatspi.ROLE_RADIO_BUTTON, "простой")
    told = by_name(list(walk(application)), pyatspi.ROLE_PUSH_BUTTON, "начать").description
    if not all(phrase in told.lower() for phrase in KEYS_TOLD):
        fail(f"the button начать is described as {told!r}, which does not tell the keys")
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
    step = by_name(list(walk(application)), pyatspi.ROLE_PUSH_BUTTON, "ввод")
    if step.description:
        fail(f"within the test the button ввод still tells {step.description!r}")
    print(f"PASSED: the button начать tells {told!r}, and ввод within the test tells nothing")


if __name__ == "__main__":
    run_test(__file__, inside_the_session, 150)
