#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A whole test of each level taken by keys alone, as a blind pupil takes it with Orca.

Orca itself runs headless (tests/orca_session.py) and this checks, key by key, what it says: the
window's name and focus, the level's grade table, each question with its number and text,
each answer chosen by its number key, with its values and units in words as a teacher reads them,
each verdict, the end of the test, the mark, and the way back to the level choice; that the keys
which choose the answers and read the picture are told on the way into each test, on the button
that starts it, and not again within the test; that focus never
lands on a hidden or disabled control; that Orca's own idea of the focused step button follows its
caption from "начать" to "ввод"; that flat review at medium question 7 finds question 7's picture
and no other, and its description from there; and that nothing the program hands Orca holds
punctuation that Orca reads aloud. It prints how many seconds Orca's speech of each whole test
lasts, and of the keys told, as espeak-ng's Russian voice says it.

    orca_test.py PROGRAM QUESTION_BANK_SOURCE

The questions and their keys are read from the question bank's source. Where a tool it needs is
missing it names the Debian package and exits 77 (skipped), or fails in CI, which installs them all;
a bus, server or program that does not start, or does not reach the accessibility bus, fails.
ORCA_TEST_LOG=FILE keeps a copy of Orca's debug log.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The session module is imported from the source tree, which keeps no compiled copy of it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import OrcaSession, Skip, build_name, unavailable  # noqa: E402


def heard_marks(name):
    """A list of marks of the program's own rule of what Orca hears as words: pauseMarks, wordJoiners."""
    rule = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "heard_marks.h")
    with open(rule, encoding="utf-8") as header:
        found = re.search(name + r'\[\] = u"([^"\\]*)"', header.read())
    if not found:
        raise SystemExit(f"cannot read {name} from {rule}")
    return found.group(1)


PAUSE_MARKS = heard_marks("pauseMarks")
WORD_JOINERS = heard_marks("wordJoiners")


def mark_read_aloud(utterance):
    """The first mark in an utterance that Orca speaks as a word of its own, or None: anything but
    letters, digits, spaces, the pause marks and a mark that joins a word. The same rule as the
    program's firstMarkReadAloud()."""
    for at, char in enumerate(utterance):
        if char.isalnum() or char.isspace() or char in PAUSE_MARKS:
            continue
        if char in WORD_JOINERS and 0 < at < len(utterance) - 1 and utterance[at - 1].isalpha() and utterance[at + 1].isalpha():
            continue
        return char
    return None

# The answers given, by number key: on the medium level question 4 wrong, every other right, which
# earns a 4 there (8 or more right); on the others every answer right, which earns their best mark.
WRONG_QUESTION = {"Medium": 4}
EXPECTED_MARK = {"Simple": 3, "Medium": 4, "Hard": 5}

# How a teacher reads aloud the answer letters, and the printed texts of the questions and chosen
# answers this test meets that hold a value, a unit or letters a synthesiser reads otherwise: one
# answer at least for each unit of the medium and hard levels.
SPOKEN = {
    "A": "а", "B": "бэ", "C": "цэ", "D": "дэ",
    "0,001 с": "ноль целых одна тысячная секунды",
    "2 В": "два вольта",
    "10 мА": "десять миллиампер",
    "0,5 Ом": "ноль целых пять десятых ома",
    "0,5 А": "ноль целых пять десятых ампера",
    "В источнике тока произошло разделение заряда 10 Кл. Какова ЭДС?":
        "В источнике тока произошло разделение заряда десять кулонов. Какова э дэ эс?",
    "1,5 В": "одна целая пять десятых вольта",
    "1 Ом": "один ом",
    "10 Вт": "десять ватт",
    "Какова масса серебра (Ag), выделившаяся при электролизе? ":
        "Какова масса серебра аргентум, выделившаяся при электролизе?",
    "1,1 мг": "одна целая одна десятая миллиграмма",
    "1,75 Вт": "одна целая семьдесят пять сотых ватта",
    "10 кОм": "десять килоом",
}

# A unit's letters beside a number, which a synthesiser reads as letters or a preposition.
UNIT_LETTERS = re.compile(r"\d\s*(?:[A-Za-zА-ЯЁ]\w*|мА|мг|с)(?!\w)")


def spoken(printed):
    """What Orca must say for a printed text."""
    return SPOKEN.get(printed, printed)


LEVELS = {"Simple": "простой", "Medium": "средний", "Hard": "сложный"}

# What the keys told before a test must say, whatever Orca's wording around it: the keys 1 to 4
# (in words, which a synthesiser says in the right case) choose the answer, and 0 reads the
# question's picture, which nothing else says is there.
KEYS_TOLD = ("от одного до четырёх", "ответ", "ноль", "рисунок")


def level_questions(source, level):
    """(text, answers, key letter) of questions 1 to 10 of a level."""
    with open(source, encoding="utf-8") as bank:
        text = bank.read()
    found = re.findall(r'Question\{Level::' + level + r', (\d+), "((?:[^"\\]|\\.)*)",\s*\{(.*?)\}, \'([A-D])\'\}', text, re.S)
    questions = sorted((int(number), question, re.findall(r'"((?:[^"\\]|\\.)*)"', answers), key)
                       for number, question, answers, key in found)
    if [number for number, *_ in questions] != list(range(1, 11)):
        raise SystemExit(f"cannot read the {level} questions from {source}")
    return [(question, answers, key) for _, question, answers, key in questions]


def plain(text):
    """Letters and digits only, in lower case: what is compared, whatever the pauses between."""
    return " ".join(re.findall(r"\w+", text.lower()))


class Listener:
    def __init__(self, session):
        self.session = session
        self.transcript = []
        self.failures = []
        # Everything Orca said in each whole test, by level, its own words included; a step aside
        # that a pupil need not take (flat review, a look at an answer) is left out.
        self.test_speech = {}
        self.level = None
        # Orca's utterances that told the keys, each time it told them.
        self.keys_told = []

    def step(self, what, key, *wanted, also=(), focus=None, unwanted=(), aside=False):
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
        if self.level and not aside:
            self.test_speech.setdefault(self.level, []).extend(spoken)
        said = [utterance for utterance in spoken if not utterance.endswith(" ")]
        heard = plain(" ".join(said))
        self.failures += [f"{what}: {lack} in {spoken}" for lack in missing(spoken)]
        for phrase in unwanted:
            if plain(phrase) in heard:
                self.failures.append(f"{what}: {phrase!r} is heard in {spoken}")
        for utterance in said:
            if mark := mark_read_aloud(utterance):
                self.failures.append(f"{what}: {mark!r} read aloud in {utterance!r}")
            if UNIT_LETTERS.search(utterance):
                self.failures.append(f"{what}: a unit read as letters in {utterance!r}")
        return said


def flat_review_lines(listener, most=20):
    """Every line flat review reads, top to bottom (it says the last one again at the bottom)."""
    listener.step("flat review on", "KP_Subtract", aside=True)
    lines = [listener.step("flat review to the top", "Insert+KP_Home", aside=True)]
    while len(lines) < most:
        line = listener.step("flat review next line", "KP_Page_Up", aside=True)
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
            listener.step("flat review previous line", "KP_Home", aside=True)
        said = listener.step("the picture under flat review", "Insert+KP_Begin", "Рисунок к вопросу 7", aside=True)
        if not any(len(utterance) > 60 for utterance in said):
            listener.failures.append(f"the picture under flat review is not described: {said}")
    listener.step("flat review off", "KP_Subtract", aside=True)


def choose(listener, level):
    """From the level choice, with the focus on its first level: the level chosen by Tab and Space,
    then Tab on to the step button."""
    names = list(LEVELS.values())
    at = list(LEVELS).index(level)
    listener.level = level
    for name in names[1:at + 1]:
        listener.step(f"Tab to the {name} level", "Tab", name)
    listener.step(f"Space on the {names[at]} level", "space", "выбрано", "Таблица оценок", f"{names[at]} уровень")
    for name in names[at + 1:]:
        listener.step(f"Tab to the {name} level", "Tab", name)
    said = listener.step("Tab to the step button", "Tab", "начать", also=KEYS_TOLD)
    listener.keys_told.append([utterance for utterance in said if plain(KEYS_TOLD[0]) in plain(utterance)])


def take_a_test(listener, level, questions, aside_at=None):
    """A whole test of the level from the level choice back to it; `aside_at(number)` takes the
    steps aside a pupil may take at a question before choosing its answer."""
    choose(listener, level)
    listener.step("Space on начать", "space", "вопрос 1 из десяти", spoken(questions[0][0]), unwanted=KEYS_TOLD[:1])
    # Orca's own record of the focused button follows its caption, and "where am I" gives the new word.
    if listener.session.focus_record() != "ввод":
        listener.failures.append(f"after the first press Orca records the focus on {listener.session.focus_record()!r}")
    listener.step("where am I on the step button", "KP_Enter", "ввод", unwanted=("начать", KEYS_TOLD[0]), aside=True)
    wrong = WRONG_QUESTION.get(level)
    for number, (_, answers, key) in enumerate(questions, start=1):
        letter = key if number != wrong else "A" if key != "A" else "B"
        index = "ABCD".index(letter)
        if aside_at:
            aside_at(number, questions)
        listener.step(f"key {index + 1} at question {number}", str(index + 1), spoken(letter), spoken(answers[index]),
                      "выбрано")
        verdict = f"{number} {'неверно' if number == wrong else 'верно'}"
        if number < 10:
            following = questions[number]
            listener.step(f"Space on ввод after question {number}", "space", verdict,
                          f"вопрос {number + 1} из десяти", spoken(following[0]))
        else:
            listener.step("Space on ввод after question 10", "space", verdict, "Тест окончен", "Нажмите кнопку оценка",
                          focus="оценка", unwanted=("неактивно", "варианты ответов"))

    listener.step("Space on оценка", "space", f"Ваша оценка {EXPECTED_MARK[level]}", focus="Ok")
    listener.step("Space on Ok after the mark", "space", "выбор уровня сложности", "простой")
    listener.level = None


def medium_asides(listener):
    """At question 2, a look at an answer chosen before; at question 7, flat review."""
    def aside(number, questions):
        if number == 2:
            # The answer chosen at question 1 stays selected, and a listener moving to it is told so.
            answer = (spoken(questions[1][1][0]), spoken("A"))
            if questions[0][2] == "A":
                listener.step("Tab to answer A at question 2", "Tab", *answer, "выбрано", unwanted=("не выбрано",),
                              aside=True)
            else:
                listener.step("Tab to answer A at question 2", "Tab", *answer, "не выбрано", aside=True)
            listener.step("Shift+Tab back to ввод", "shift+Tab", "ввод", unwanted=KEYS_TOLD[:1], aside=True)
        if number == 7:
            check_flat_review_at_question_7(listener)
    return aside


def take_every_test(listener, bank):
    listener.step("the window gets focus", None, build_name("PROGRAM_TITLE"), "Ok")
    listener.step("Space on Ok", "space", "выбор уровня сложности", "простой")
    take_a_test(listener, "Medium", level_questions(bank, "Medium"), medium_asides(listener))
    take_a_test(listener, "Hard", level_questions(bank, "Hard"))
    take_a_test(listener, "Simple", level_questions(bank, "Simple"))


def speech_seconds(utterances):
    """How long espeak-ng's Russian voice, Orca's default, takes to say them all; None without it."""
    if not (shutil.which("espeak-ng") and shutil.which("soxi")):
        return None
    total = 0.0
    with tempfile.TemporaryDirectory(prefix="orca-speech-") as work:
        wave = os.path.join(work, "said.wav")
        for utterance in utterances:
            subprocess.run(["espeak-ng", "-v", "ru", "-w", wave, utterance], check=True)
            total += float(subprocess.run(["soxi", "-D", wave], capture_output=True, text=True, check=True).stdout)
    return total


def print_speech_seconds(listener):
    for level in LEVELS:
        seconds = speech_seconds(listener.test_speech.get(level, []))
        if seconds is None:
            print("seconds of speech: not measured, espeak-ng or soxi (sox) is not installed")
            return
        print(f"seconds of speech, a whole {LEVELS[level]} test: {seconds:.1f} s "
              f"in {len(listener.test_speech.get(level, []))} utterances")
    if listener.keys_told and listener.keys_told[0]:
        print(f"seconds of speech, the keys told on the button that starts a test (once a test): "
              f"{speech_seconds(listener.keys_told[0]):.1f} s in {listener.keys_told[0]}")


def inside_the_session(program, bank):
    listener = None
    try:
        with OrcaSession(program, keep_log=os.environ.get("ORCA_TEST_LOG")) as session:
            listener = Listener(session)
            take_every_test(listener, bank)
    except Skip as why:
        unavailable(why)
    except RuntimeError as why:
        if listener:
            print("\n".join(listener.transcript))
        print(f"FAILED: {why}")
        sys.exit(1)
    print("\n".join(listener.transcript))
    print_speech_seconds(listener)
    if listener.failures:
        print("FAILED:\n  " + "\n  ".join(listener.failures))
        sys.exit(1)
    print("PASSED: Orca speaks every step of a whole test of each level")


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--inside":
        inside_the_session(sys.argv[2], sys.argv[3])
        return
    if len(sys.argv) != 3:
        sys.exit("usage: orca_test.py PROGRAM QUESTION_BANK_SOURCE")
    try:
        result = subprocess.run(["dbus-run-session", "--", sys.executable, __file__, "--inside", *sys.argv[1:]],
                                timeout=870)
    except FileNotFoundError:
        unavailable("no dbus-run-session: install Debian's dbus")
    except subprocess.TimeoutExpired:
        print("FAILED: the test did not end within 870 s")
        sys.exit(1)
    sys.exit(result.returncode)


if __name__ == "__main__":
    main()
