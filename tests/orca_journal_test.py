#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What Orca itself says where the class journal meets a blind user: the pupil's dialog that asks
who takes the test (its labels, the field's name as the focus reaches it, its buttons), and in the
teacher's window a row of the class table, with its pupil, score and mark.

    orca_journal_test.py PROGRAM QUESTION_BANK_SOURCE
"""
import json
import os
import subprocess
import sys
import tempfile

from orca_session import OrcaSession, Skip, build_name, unavailable
from orca_test import Listener, choose, level_questions

DIALOG = "Кто проходит тест"
PUPIL = "Иванова Мария"


def journal_settings(work):
    """The school's setting of a class folder, as XDG_CONFIG_DIRS finds it; the folder."""
    folder = os.path.join(work, "class")
    os.makedirs(folder)
    with open(os.path.join(work, os.environ["SETTINGS_NAME"] + ".conf"), "w", encoding="utf-8") as conf:
        conf.write(f"[journal]\nfolder={folder}\n")
    return folder


def open_the_dialog(listener):
    """The dialog takes the keyboard as it opens, with the focus in its first field, and Orca names
    both. On a busy machine Orca 48 has named the dialog and then dropped the field's focus event,
    so the dialog is closed and opened once more before that counts: a field never named as the
    dialog opens still fails, on the second opening."""
    before = len(listener.failures)
    listener.step("Space on начать", "space", DIALOG, "Класс")
    if len(listener.failures) == before:
        return
    listener.transcript.append("missed, so opened once more: " + "; ".join(listener.failures[before:]))
    del listener.failures[before:]
    # Escape is back at the level choice as before the press, the focus on начать.
    listener.step("Escape from the dialog", "Escape")
    listener.step("Space on начать again", "space", DIALOG, "Класс")


def hear_the_dialog(program, work):
    listener = None
    with OrcaSession(program, app_environment={"XDG_CONFIG_DIRS": work}) as session:
        listener = Listener(session)
        listener.step("the window", None, "Ok")
        listener.step("Space on Ok", "space", "выбор уровня сложности", "простой")
        choose(listener, "Simple")
        listener.level = None
        open_the_dialog(listener)
        spoken = session.type("8A")
        listener.transcript.append(f"typed 8A: {spoken}")
        # Orca 43 says nothing but the key when the focus moves from one of the dialog's fields to
        # the other (only the first, as the dialog opens, is announced); "where am I" names it.
        listener.step("Tab to the name", "Tab")
        listener.step("where am I in the name", "KP_Enter", "Фамилия и имя")
        listener.step("Tab to the start", "Tab", "Начать")
        listener.step("Tab to the cancel", "Tab", "Отмена")
    return listener


def result_file(folder, bank):
    """A simple test answered right throughout, as the pupil's program writes it."""
    keys = [key for _, _, key in level_questions(bank, "Simple")]
    result = {"format": "electrical-phenomena result", "formatVersion": 1, "programVersion": "1.0",
              "machine": "pc-07", "login": "pupil", "pupil": PUPIL, "class": "8А",
              "started": "2026-03-02T10:15:03.120+03:00", "finished": "2026-03-02T10:22:41.800+03:00",
              "level": "simple", "answers": keys, "verdicts": [True] * 10, "score": 10, "mark": 3}
    with open(os.path.join(folder, "20260302-072241.800Z_pc-07_0123456789abcdef.json"), "w", encoding="utf-8") as file:
        json.dump(result, file, ensure_ascii=False)


class Transcript:
    """What Orca said at each step, and what it should have said and did not. The rules of the
    pupil's window (no mark read aloud, units as words) are not the teacher's: a table's "+" is
    heard as "плюс", which is what it means."""

    def __init__(self):
        self.transcript = []
        self.failures = []


def hear_a_row(program, folder):
    heard = Transcript()
    with OrcaSession(program, arguments=["--teacher", folder]) as session:
        spoken = session.focus_window()
        heard.transcript.append(f"the teacher's window [focus]: {spoken}")
        if not any(build_name("TEACHER_ENTRY_TITLE") in utterance for utterance in spoken):
            heard.failures.append(f"the window's name is not heard: {spoken}")
        # Tab through the filters and buttons to the table, where the row is read whole.
        for _ in range(12):
            spoken = session.key("Tab")
            heard.transcript.append(f"Tab: {spoken}")
            if any(PUPIL in utterance for utterance in spoken):
                # The row read whole, as Orca reads a table's row: its score and mark among its
                # cells, whether or not Orca puts the columns' headings before them.
                words = [word.strip(".,;") for utterance in spoken for word in utterance.split()]
                if "10" not in words or "3" not in words:
                    heard.failures.append(f"the row is not heard with its score 10 and mark 3: {spoken}")
                return heard
        heard.failures.append(f"no row of the table with {PUPIL!r} heard after 12 Tabs")
    return heard


def inside_the_session(part, program, bank):
    """One part, in a D-Bus session of its own: the accessibility bus is one per session."""
    work = tempfile.mkdtemp(prefix="orca-journal-test-")
    listener = None
    try:
        folder = journal_settings(work)
        if part == "dialog":
            listener = hear_the_dialog(program, work)
        else:
            result_file(folder, bank)
            listener = hear_a_row(program, folder)
    except Skip as why:
        unavailable(why)
    except RuntimeError as why:
        if listener:
            print("\n".join(listener.transcript))
        print(f"FAILED: {why}")
        sys.exit(1)
    print("\n".join(listener.transcript))
    if listener.failures:
        print("FAILED:\n  " + "\n  ".join(listener.failures))
        sys.exit(1)


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--inside":
        inside_the_session(*sys.argv[2:])
        return
    if len(sys.argv) != 3:
        sys.exit("usage: orca_journal_test.py PROGRAM QUESTION_BANK_SOURCE")
    for part in ("dialog", "row"):
        try:
            result = subprocess.run(["dbus-run-session", "--", sys.executable, __file__, "--inside", part, *sys.argv[1:]],
                                    timeout=300)
        except FileNotFoundError:
            unavailable("no dbus-run-session: install Debian's dbus")
        except subprocess.TimeoutExpired:
            print(f"FAILED: the {part} did not end within 300 s")
            sys.exit(1)
        if result.returncode != 0:
            sys.exit(result.returncode)
    print("PASSED: Orca reads the pupil's dialog and a row of the teacher's table")


if __name__ == "__main__":
    main()
