#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A lesson in a classroom of network namespaces (tests/classroom.py): the real teacher's window on
one host, three real pupil's programs started for a lesson on three others, all on one X server
and driven over the accessibility bus as a screen reader drives them. The teacher opens a lesson
and the code is read off its window; each pupil types it into the dialog, the program finds the
window by broadcast, and takes a whole test by clicks. Each pupil reads the teacher's receipt off
its own window's title. Halfway through the third test the teacher's window is killed (SIGKILL)
and started again, going on with the same lesson. At the end the teacher's folder must hold each
finished test exactly once, byte for byte as each pupil's program itself wrote it into a folder
of its own (the pupil's own record, not the teacher's count). Then a pupil behind a router, whose
packets do reach the teacher's host (as its lesson log shows), finds no lesson until the school
names its network in the teacher's settings.

    lesson_classroom_test.py PROGRAM
"""
import hashlib
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

from atspi_support import (ANSWERS_WITHIN, accessible_environment, answer_questions, fail, find_application,
                           fill_in, grade, import_pyatspi, press, run_test, start_accessibility_bus, start_test,
                           start_x_server, take_test, unavailable, wait_until, walk, write_school_settings)
from classroom import Classroom, need_a_classroom

PUPILS = [
    ("pupil-1", "8А", "Иванова Мария", "простой", "BCBCADADBA"),
    ("pupil-2", "8А", "Петров Пётр", "средний", "ABDCCABDCA"),
    ("pupil-3", "8А", "Сидоров Иван", "сложный", "DCABADBCAB"),
]
RECEIPT = re.compile(r"Результат у учителя: (.+), \d\d:\d\d$")
FAR_PUPIL = ("far-pupil", "8А", "Кузнецов Дмитрий", "простой", "CCCCCCCCCC")


def files_and_hashes(folder):
    found = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json"):
            with open(os.path.join(folder, name), "rb") as file:
                found[name] = hashlib.sha256(file.read()).hexdigest()
    return found


def title(application):
    """The pupil's window's title, as a screen reader reads the window."""
    return next((node.name for node in application if node is not None and node.name), "")


class Teacher:
    def __init__(self, pyatspi, room, program, display, work, folder):
        self.pyatspi, self.room, self.program, self.display = pyatspi, room, program, display
        self.home = os.path.join(work, "teacher")
        self.settings = os.path.join(work, "teacher-school")
        write_school_settings(self.settings, "")
        self.folder = folder
        self.process = None

    def start(self):
        environment = accessible_environment(self.display, HOME=self.home, XDG_CONFIG_DIRS=self.settings)
        self.process = subprocess.Popen(self.room.command("teacher", [self.program, "--teacher", self.folder]),
                                        env=environment)
        self.window = find_application(self.pyatspi, self.process)

    def open_lesson(self, school_class):
        press(self.pyatspi, self.window, self.pyatspi.ROLE_PUSH_BUTTON, "Начать урок")
        fill_in(self.pyatspi, self.window, "Другой класс:", school_class)
        press(self.pyatspi, self.window, self.pyatspi.ROLE_PUSH_BUTTON, "Открыть урок")
        return self.code()

    def go_on(self):
        press(self.pyatspi, self.window, self.pyatspi.ROLE_PUSH_BUTTON, "Начать урок")
        press(self.pyatspi, self.window, self.pyatspi.ROLE_PUSH_BUTTON, "Продолжить")
        return self.code()

    def code(self):
        def shown():
            return next((match.group(1) for node in walk(self.window)
                         if (match := re.search(r"код (\d{4})", node.name or ""))), None)
        if not wait_until(shown, ANSWERS_WITHIN):
            fail("the teacher's window shows no lesson's code after opening a lesson")
        return shown()

    def ignored(self):
        """The addresses the lesson log says were ignored."""
        log = os.path.join(self.home, ".config", os.environ["SETTINGS_NAME"], "lesson-log.jsonl")
        with open(log, encoding="utf-8") as lines:
            return {entry.get("address") for entry in map(json.loads, lines) if entry.get("event") == "ignored"}

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait(10)


def start_pupil(pyatspi, room, host, program, display, work, lesson=""):
    """A pupil's program started for a lesson, with a class folder of its own beside it: what its
    program writes there is the pupil's own record of each finished test."""
    own = os.path.join(work, host, "own-record")
    os.makedirs(own)
    settings = os.path.join(work, host, "school")
    write_school_settings(settings, f"[journal]\nfolder={own}\n{lesson}")
    process = subprocess.Popen(room.command(host, [program, "--lesson"]),
                               env=accessible_environment(display, HOME=os.path.join(work, host, "home"),
                                                          XDG_CONFIG_DIRS=settings))
    window = find_application(pyatspi, process)
    press(pyatspi, window, pyatspi.ROLE_PUSH_BUTTON, "Ok")
    return process, window, own


def receipt_shown(application, name):
    match = RECEIPT.search(title(application))
    return match is not None and match.group(1) == name


def inside_the_session(program):
    pyatspi = import_pyatspi()
    start_accessibility_bus()
    server, display = start_x_server()
    work = tempfile.mkdtemp(prefix="lesson_classroom_test-")
    folder = os.path.join(work, "Журнал 8 А")
    os.makedirs(folder)
    processes = []
    hosts = ["teacher"] + [host for host, *_ in PUPILS]
    try:
        with Classroom(hosts, behind_router=[FAR_PUPIL[0]]) as room:
            teacher = Teacher(pyatspi, room, program, display, work, folder)
            teacher.start()
            processes.append(teacher)
            code = teacher.open_lesson("8А")
            records = {}
            pupils = {}
            for host, *_ in PUPILS:
                process, window, own = start_pupil(pyatspi, room, host, program, display, work)
                processes.append(process)
                pupils[host] = window
                records[host] = own

            for host, school_class, name, level, letters in PUPILS[:2]:
                take_test(pyatspi, pupils[host], level, school_class, name, letters, code=code)
                if not wait_until(lambda: receipt_shown(pupils[host], name), ANSWERS_WITHIN):
                    fail(f"{name}'s window shows no receipt: its title reads {title(pupils[host])!r}")

            # The third pupil is halfway through when the teacher's window dies without a word.
            host, school_class, name, level, letters = PUPILS[2]
            start_test(pyatspi, pupils[host], level, school_class, name, code)
            answer_questions(pyatspi, pupils[host], letters[:5])
            teacher.kill()
            answer_questions(pyatspi, pupils[host], letters[5:], first=6)
            grade(pyatspi, pupils[host])
            if "не у учителя" not in title(pupils[host]):
                fail(f"with the teacher's window gone the pupil's title reads {title(pupils[host])!r}")
            teacher.start()
            if teacher.go_on() != code:
                fail("the teacher's window, started again, did not go on with the lesson's code")
            if not wait_until(lambda: receipt_shown(pupils[host], name), ANSWERS_WITHIN):
                fail(f"{name}'s result never reached the restarted window: its title reads {title(pupils[host])!r}")

            # Every finished test once, byte for byte as each pupil's program wrote it.
            expected = {}
            for own in records.values():
                mine = files_and_hashes(own)
                if len(mine) != 1:
                    fail(f"a pupil's own record holds {len(mine)} tests, not 1: {sorted(mine)}")
                expected.update(mine)
            if not wait_until(lambda: files_and_hashes(folder) == expected, ANSWERS_WITHIN):
                fail(f"the teacher's folder holds {files_and_hashes(folder)}, the pupils finished {expected}")

            # Behind a router broadcasts do not pass: the pupil's school names the teacher's machine.
            host, school_class, name, level, letters = FAR_PUPIL
            process, window, own = start_pupil(pyatspi, room, host, program, display, work,
                                               f"[lesson]\nteacher={room.addresses['teacher']}\n")
            processes.append(process)
            start_test(pyatspi, window, level, school_class, name, code)
            not_found = f"Урок {code} не найден: проверьте код на доске"
            if not wait_until(lambda: any(node.name == not_found for node in walk(window)), ANSWERS_WITHIN):
                fail("a pupil outside the teacher's networks was not told that no lesson answered")
            if room.addresses[host] not in teacher.ignored():
                fail(f"the lesson log names no probe ignored from {room.addresses[host]}: {teacher.ignored()}")
            # The school names the pupil's network: the window, started again, takes it in.
            teacher.kill()
            write_school_settings(teacher.settings, f"[lesson]\nnetworks={room.far_network}\n")
            teacher.start()
            teacher.go_on()
            press(pyatspi, window, pyatspi.ROLE_PUSH_BUTTON, "Начать")
            answer_questions(pyatspi, window, letters)
            grade(pyatspi, window)
            if not wait_until(lambda: receipt_shown(window, name), ANSWERS_WITHIN):
                fail(f"the pupil behind the router got no receipt once its network was named: {title(window)!r}")
            expected.update(files_and_hashes(own))
            if not wait_until(lambda: files_and_hashes(folder) == expected, ANSWERS_WITHIN):
                fail(f"the teacher's folder holds {files_and_hashes(folder)}, the pupils finished {expected}")
            print(f"PASSED: three pupils linked by code {code}, each result saved once and receipted, "
                  "the third across the teacher's window killed and started again; a pupil behind a router "
                  "ignored, then taken in once its network was named")
    finally:
        for each in processes:
            process = each.process if isinstance(each, Teacher) else each
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
        server.terminate()
        server.wait(10)
        shutil.rmtree(work, ignore_errors=True)


def as_root(session):
    need_a_classroom(unavailable)
    return session()


if __name__ == "__main__":
    run_test(__file__, inside_the_session, 420, outside=as_root)
