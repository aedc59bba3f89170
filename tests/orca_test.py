#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A whole medium test taken by keys alone, as a blind pupil takes it with Orca.

Orca itself runs headless (tests/orca_session.py) and this checks, key by key, what it says: the
window's name and focus, the level's grade table, each question with its number, text and picture,
each answer chosen by its number key, with its values and units in words as a teacher reads them,
each verdict, the end of the test, the mark, and the way
back to the level choice; that focus never lands on a hidden or disabled control; that flat review
at question 7 finds question 7's picture and no other, and its description from there; and that
nothing the program hands Orca holds punctuation that Orca reads aloud.

    orca_test.py PROGRAM QUESTION_BANK_SOURCE

The questions and their keys are read from the question bank's source. Exits 77 (skipped) where
Orca or its buses cannot run here.
"""
import os
import re
import subprocess
import sys

# The session module is imported from the source tree, which keeps no compiled copy of it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import SKIP, OrcaSession, Skip  # noqa: E402

# Marks Orca reads aloud at its default level of punctuation: the program hands it none of them.
SPOKEN_MARKS = re.compile(r'[:;()\[\]{}<>«»"“”„|\\~`_]|\s[-–—]\s|\d/\d')

# How a teacher reads aloud the printed texts of the medium answers this test chooses that hold a
# value with its unit, one at least for each unit, and the answer letters.
SPOKEN = {
    "A": "а", "B": "бэ", "C": "цэ", "D": "дэ",
    "0,001 с": "ноль целых одна тысячная секунды",
    "2 В": "два вольта",
    "10 мА": "десять миллиампер",
    "0,5 Ом": "ноль целых пять десятых ома",
    "0,5 А": "ноль целых пять десятых ампера",
}

# A unit's letters beside a number, which a synthesiser reads as letters or a preposition.
UNIT_LETTERS = re.compile(r"\d\s*(?:[A-Za-zА-ЯЁ]\w*|мА|мг|с)(?!\w)")


def spoken(printed):
    """What Orca must say for a printed text."""
    return SPOKEN.get(printed, printed)


# The answers given, by number key: question 4 wrong, every other right, which earns a 4 on the
# medium level (8 or more right).
WRONG_QUESTION = 4
EXPECTED_MARK = 4


def medium_questions(source):
    """(text, answers, key letter) of questions 1 to 10 of the medium level."""
    with open(source, encoding="utf-8") as bank:
        text = bank.read()
    found = re.findall(r'Question\{Level::Medium, (\d+), "((?:[^"\\]|\\.)*)",\s*\{(.*?)\}, \'([A-D])\'\}', text, re.S)
    questions = sorted((int(number), question, re.findall(r'"((?:[^"\\]|\\.)*)"', answers), key)
                       for number, question, answers, key in found)
    if [number for number, *_ in questions] != list(range(1, 11)):
        raise SystemExit(f"cannot read the medium questions from {source}")
    return [(question, answers, key) for _, question, answers, key in questions]


def plain(text):
    """Letters and digits only, in lower case: what is compared, whatever the pauses between."""
    return " ".join(re.findall(r"\w+", text.lower()))


class Listener:
    def __init__(self, session):
        self.session = session
        self.transcript = []
        self.failures = []

    def step(self, what, key, *wanted, also=(), focus=None, unwanted=()):
        """Presses the key and checks what Orca says: the wanted phrases in their order, the others
        anywhere, the unwanted nowhere; Orca's echo of the key itself is left out."""
        def missing(spoken):
            heard = plain(" ".join(utterance for utterance in spoken if not utterance.endswith(" ")))
            at = 0
            for phrase in wanted:
                found = heard.find(plain(phrase), at)
                if found < 0:
                    return [f"wanted {phrase!r} (in this order)"]
                at = found + len(plain(phrase))
            lacking = [f"wanted {phrase!r}" for phrase in also if plain(phrase) not in heard]
            # Orca names a button's role in its own words ("нажимаемая кнопка", or "кнопка").
            if focus and not any(plain(said).startswith(plain(focus) + " ") and "кнопка" in said for said in spoken):
                lacking.append(f"wanted the focus on the button {focus!r}")
            return lacking

        if key is None:
            spoken = self.session.focus_window()
        else:
            spoken = self.session.key(key, heard_enough=lambda spoken: not missing(spoken))
        self.transcript.append(f"{what} [{key or 'focus'}]: {spoken}")
        said = [utterance for utterance in spoken if not utterance.endswith(" ")]
        heard = plain(" ".join(said))
        self.failures += [f"{what}: {lack} in {spoken}" for lack in missing(spoken)]
        for phrase in unwanted:
            if plain(phrase) in heard:
                self.failures.append(f"{what}: {phrase!r} is heard in {spoken}")
        for utterance in said:
            if SPOKEN_MARKS.search(utterance):
                self.failures.append(f"{what}: punctuation read aloud in {utterance!r}")
            if UNIT_LETTERS.search(utterance):
                self.failures.append(f"{what}: a unit read as letters in {utterance!r}")
        return said


def flat_review_lines(listener, most=20):
    """Every line flat review reads, top to bottom (it says the last one again at the bottom)."""
    listener.step("flat review on", "KP_Subtract")
    lines = [listener.step("flat review to the top", "Insert+KP_Home")]
    while len(lines) < most:
        line = listener.step("flat review next line", "KP_Page_Up")
        if not line or line == lines[-1]:
            break
        lines.append(line)
    return [" ".join(line) for line in lines]


def check_flat_review_at_question_7(listener):
    """Flat review finds question 7's picture and no other, and reads its description from there."""
    lines = flat_review_lines(listener)
    pictures = [line for line in lines if "Рисунок" in line or "Таблица" in line or "Заставка" in line]
    if [plain(line) for line in pictures] != [plain("Рисунок к вопросу 7")]:
        listener.failures.append(f"flat review at question 7 reads these pictures: {pictures}; all lines: {lines}")
    else:
        # Back up to the picture's line, then ask for the object under review in full.
        for _ in range(len(lines) - lines.index(pictures[0]) - 1):
            listener.step("flat review previous line", "KP_Home")
        said = listener.step("the picture under flat review", "Insert+KP_Begin", "Рисунок к вопросу 7")
        if not any(len(utterance) > 60 for utterance in said):
            listener.failures.append(f"the picture under flat review is not described: {said}")
    listener.step("flat review off", "KP_Subtract")


def take_the_medium_test(listener, questions):
    listener.step("the window gets focus", None, "Электрические явления", "Ok")
    listener.step("Space on Ok", "space", "выбор уровня сложности", "простой")
    listener.step("Tab to the medium level", "Tab", "средний")
    listener.step("Space on the medium level", "space", "выбрано", "Таблица оценок", "средний уровень")
    listener.step("Tab to the hard level", "Tab", "сложный")
    listener.step("Tab to the step button", "Tab", "начать")

    listener.step("Space on начать", "space", "вопрос 1 из 10", questions[0][0], "Рисунок к вопросу 1")
    for number, (_, answers, key) in enumerate(questions, start=1):
        letter = key if number != WRONG_QUESTION else "A" if key != "A" else "B"
        index = "ABCD".index(letter)
        if number == 2:
            # The answer chosen at question 1 stays selected, and a listener moving to it is told so.
            if questions[0][2] == "A":
                listener.step("Tab to answer A at question 2", "Tab", answers[0], spoken("A"), "выбрано",
                              unwanted=("не выбрано",))
            else:
                listener.step("Tab to answer A at question 2", "Tab", answers[0], spoken("A"), "не выбрано")
            listener.step("Shift+Tab back to ввод", "shift+Tab", "ввод")
        listener.step(f"key {index + 1} at question {number}", str(index + 1), spoken(letter), spoken(answers[index]),
                      "выбрано")
        if number == 7:
            check_flat_review_at_question_7(listener)
        verdict = f"вопрос {number} {'неверно' if number == WRONG_QUESTION else 'верно'}"
        if number < 10:
            following = questions[number]
            listener.step(f"Space on ввод after question {number}", "space", verdict,
                          f"вопрос {number + 1} из 10", following[0], f"Рисунок к вопросу {number + 1}")
        else:
            listener.step("Space on ввод after question 10", "space", verdict, "Тест окончен", "Нажмите кнопку оценка",
                          focus="оценка", unwanted=("неактивно", "варианты ответов"))

    listener.step("Space on оценка", "space", f"Ваша оценка {EXPECTED_MARK}", focus="Ok")
    listener.step("Space on Ok after the mark", "space", "выбор уровня сложности", "простой")


def inside_the_session(program, bank):
    questions = medium_questions(bank)
    try:
        with OrcaSession(program) as session:
            listener = Listener(session)
            take_the_medium_test(listener, questions)
    except Skip as why:
        print(f"SKIPPED: {why}")
        sys.exit(SKIP)
    print("\n".join(listener.transcript))
    if listener.failures:
        print("FAILED:\n  " + "\n  ".join(listener.failures))
        sys.exit(1)
    print("PASSED: Orca speaks every step of a whole medium test")


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--inside":
        inside_the_session(sys.argv[2], sys.argv[3])
        return
    if len(sys.argv) != 3:
        sys.exit("usage: orca_test.py PROGRAM QUESTION_BANK_SOURCE")
    try:
        result = subprocess.run(["dbus-run-session", "--", sys.executable, __file__, "--inside", *sys.argv[1:]],
                                timeout=600)
    except FileNotFoundError:
        print("SKIPPED: no dbus-run-session")
        sys.exit(SKIP)
    sys.exit(result.returncode)


if __name__ == "__main__":
    main()
