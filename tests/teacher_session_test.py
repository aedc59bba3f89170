#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A lesson, as the two real programs live it on one X server: the teacher's window open on the
class folder while a pupil's window, with the journal switched on, takes three whole tests into
it, answering the dialog that asks the class and the name. Each test's row must reach the
teacher's table; then the teacher saves the PDF, which is read back with pdftotext.

Both windows are driven over the real AT-SPI bus, as a screen reader drives them: their controls
are found by role and name, pressed by their own actions, and the dialog's fields are typed into
through their editable text.

    teacher_session_test.py PROGRAM
"""
import os
import shutil
import subprocess
import tempfile
import time

from atspi_support import (ANSWERS_WITHIN, accessible_environment, fail, find_application, import_pyatspi,
                           press, run_test, start_accessibility_bus, start_x_server, take_test, unavailable,
                           wait_until, walk, write_school_settings)

# The tests the pupil takes: level, class, name as typed (the class in Latin letters once, as a
# pupil types it on an English layout; two spaces in a name), the letters chosen ("-": the one
# that stood is left, as a pupil who presses "ввод" at once leaves it), and the score and mark they
# earn by the key.
TESTS = [
    ("простой", "8А", "Иванова Мария", "BCBCADADBA", 9, 3),
    ("средний", "8A", "Петров  Пётр", "ABDCC-----", 5, 3),
    ("сложный", "8а", "O'Нил Шон", "DCABADBCAB", 9, 5),
]
ROW_WITHIN = 10  # a deadline, generous for a loaded machine; bench/run measures the time itself


def cells(pyatspi, teacher):
    return [node.name for node in walk(teacher) if node.getRole() == pyatspi.ROLE_TABLE_CELL]


def save_pdf(pyatspi, teacher, path):
    press(pyatspi, teacher, pyatspi.ROLE_PUSH_BUTTON, "Сохранить PDF…")
    # The toolkit's own file dialog: its file name field, then its accepting button.
    def name_field():
        return next((node for node in walk(teacher) if node.getRole() == pyatspi.ROLE_TEXT
                     and node.getState().contains(pyatspi.STATE_FOCUSED)), None)
    if not wait_until(name_field, ANSWERS_WITHIN):
        fail("the PDF's file dialog has no focused name field")
    name_field().queryEditableText().setTextContents(path)
    saving = next((node for node in walk(teacher) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON
                   and node.name in ("Save", "Сохранить")), None)
    if saving is None:
        fail("the PDF's file dialog has no Save button")
    press(pyatspi, teacher, pyatspi.ROLE_PUSH_BUTTON, saving.name)
    if not wait_until(lambda: os.path.getsize(path) > 0, ANSWERS_WITHIN):
        fail(f"no PDF at {path} after {ANSWERS_WITHIN} s")


def inside_the_session(program):
    pyatspi = import_pyatspi()
    if shutil.which("pdftotext") is None:
        unavailable("no pdftotext: install Debian's poppler-utils")
    start_accessibility_bus()
    server, display = start_x_server()
    work = tempfile.mkdtemp(prefix="teacher_session_test-")
    folder = os.path.join(work, "Журнал 8 А")
    settings = os.path.join(work, "school")
    os.makedirs(folder)
    # The school's setting, where the pupil's program reads it.
    write_school_settings(settings, f"[journal]\nfolder={folder}\n")
    teacher = subprocess.Popen([program, "--teacher", folder],
                               env=accessible_environment(display, HOME=os.path.join(work, "teacher")))
    pupil = subprocess.Popen([program], env=accessible_environment(display, HOME=os.path.join(work, "pupil"),
                                                                    XDG_CONFIG_DIRS=settings))
    try:
        teacher_app = find_application(pyatspi, teacher)
        pupil_app = find_application(pyatspi, pupil)
        press(pyatspi, pupil_app, pyatspi.ROLE_PUSH_BUTTON, "Ok")
        for level, school_class, name, letters, _, _ in TESTS:
            take_test(pyatspi, pupil_app, level, school_class, name, letters)
            graded = time.monotonic()
            shown = " ".join(name.split())
            if not wait_until(lambda: shown in cells(pyatspi, teacher_app), ROW_WITHIN):
                fail(f"{shown}'s test is not in the teacher's table {ROW_WITHIN} s after the mark; it holds: "
                     f"{cells(pyatspi, teacher_app)}")
            print(f"{shown}: the row came {time.monotonic() - graded:.1f} s after the mark")
        pdf = os.path.join(work, "класс 8А.pdf")
        save_pdf(pyatspi, teacher_app, pdf)
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True, check=True).stdout
        wanted = [" ".join(name.split()) for _, _, name, _, _, _ in TESTS] + ["Журнал 8 А", "%"]
        missing = [part for part in wanted if part not in text]
        if missing:
            fail(f"the PDF lacks {missing}; it reads:\n{text}")
        # Each pupil's line of the table holds their score and mark as words apart.
        for _, _, name, _, score, mark in TESTS:
            line = next(line for line in text.splitlines() if " ".join(name.split()) in line)
            if f" {score} " not in f" {line} " or f" {mark} " not in f" {line} ":
                fail(f"the PDF's line of {name} lacks the score {score} or the mark {mark}: {line!r}")
        for folder_file in os.listdir(folder):
            if folder_file.endswith(".part"):
                fail(f"a write was left unfinished in the class folder: {folder_file}")
        print("PASSED: three tests reached the teacher's table as they finished, and its PDF names them")
    finally:
        for app in (pupil, teacher):
            app.terminate()
            app.wait(10)
        server.terminate()
        server.wait(10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    run_test(__file__, inside_the_session, 300)
