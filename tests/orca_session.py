# SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Orca itself, headless, listening to the program: what a blind pupil would hear.

Everything runs inside a private D-Bus session (the caller starts this module's user under
dbus-run-session): a bare X server, the accessibility bus, speech-dispatcher speaking to its
dummy module with libao's null driver, Orca with a fresh profile writing its debug log, and the
program with the toolkit's accessibility bridge switched on. Keys go to the window with xdotool.
Orca's "SPEECH OUTPUT" lines in the log are what it said.
"""
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

SKIP = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# Deadlines, not measurements: only a fault runs into them, so they are generous for a loaded
# machine and the sanitized build.
STARTS_WITHIN = 60


class Skip(Exception):
    """What the test needs is not installed here."""


def unavailable(why):
    """Skipped, with the reason; in CI, which installs every test's packages, a failure."""
    if os.environ.get("CI", "") in ("", "0", "false"):
        print(f"SKIPPED: {why}")
        sys.exit(SKIP)
    print(f"FAILED: {why} (CI={os.environ['CI']}: every test must run here; scripts/test installs what they need)")
    sys.exit(1)


def build_name(variable):
    """A name the build states once (the pupil's window's title, the teacher's window's), handed
    to the test by CTest in the environment."""
    value = os.environ.get(variable)
    if not value:
        sys.exit(f"{variable} is not set: run this test through ctest")
    return value


def wait_until(condition, seconds, why):
    """Polls until `condition()` holds; RuntimeError(why) when `seconds` pass first."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise RuntimeError(f"{why} within {seconds} s")
        time.sleep(0.1)


# Orca opens its debug log block-buffered, so a step's speech would arrive only at exit. This is put
# on Orca's own module path: it opens that one file line-buffered.
LINE_BUFFERED_LOG = """
import builtins, os
_open = builtins.open
_log = os.environ.get("ORCA_DEBUG_LOG")
def open(file, mode="r", buffering=-1, *args, **kwargs):
    if _log and file == _log and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = open
"""

SPEECHD_CONF = """
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
DefaultLanguage "ru"
"""

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?\[?\{'established'")
# Orca's record of the object with the focus, as its log gives it each time it consults it: Orca 43
# writes "locusOfFocus: [push button | ввод]", Orca 48 "Locus of focus is [button: 'ввод']".
FOCUS_RECORD = re.compile(r"locusOfFocus: \[[^|\]]*\| ([^\]]*)\]|Locus of focus is \[[^:\]]*: '([^']*)'\]")


def russian_locale(work):
    """The environment a Russian-speaking pupil's programs get; made privately where not installed."""
    environment = {"LANG": "ru_RU.UTF-8", "LANGUAGE": "ru", "LC_ALL": "ru_RU.UTF-8"}
    installed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if not any(name.lower() in ("ru_ru.utf8", "ru_ru.utf-8") for name in installed):
        locales = os.path.join(work, "locales")
        os.makedirs(locales)
        made = subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8", os.path.join(locales, "ru_RU.UTF-8")],
                              capture_output=True, text=True)
        if not os.path.isdir(os.path.join(locales, "ru_RU.UTF-8")):
            raise Skip(f"no Russian locale, and localedef cannot make one: install Debian's locales "
                       f"({made.stderr.strip()})")
        environment["LOCPATH"] = locales
    return environment


class OrcaSession:
    """Starts everything on entry and stops all of it on exit, whatever happened in between."""

    def __init__(self, program, keep_log=None, arguments=(), app_environment=None):
        self.program = program
        self.arguments = list(arguments)
        self.app_extra = dict(app_environment or {})
        self.keep_log = keep_log
        self.processes = []
        self.work = tempfile.mkdtemp(prefix="orca-test-")
        self.log_path = os.path.join(self.work, "orca.log")
        self.read_upto = 0
        self.window = None

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if self.keep_log and os.path.exists(self.log_path):
            shutil.copyfile(self.log_path, self.keep_log)
        shutil.rmtree(self.work, ignore_errors=True)
        return False

    def spawn(self, command, **kwargs):
        try:
            process = subprocess.Popen(command, env=self.environment, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs)
        except FileNotFoundError:
            raise Skip(f"no {command[0]}")
        self.processes.append(process)
        return process

    def start(self):
        missing = [(tool, package) for tool, package in (
            ("Xvfb", "xvfb"), ("orca", "orca"), ("speech-dispatcher", "speech-dispatcher"), ("xdotool", "xdotool"),
            ("pgrep", "procps"), (LAUNCHER, "at-spi2-core")) if not shutil.which(tool)]
        if missing:
            raise Skip(f"no {' '.join(tool for tool, _ in missing)}: "
                       f"install Debian's {' '.join(package for _, package in missing)}")
        # Orca runs once per user: another is refused, and replacing it would silence a real one.
        if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True).returncode == 0:
            raise Skip("Orca is already running for this user, and this test would hear it too")
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "run")
        profile = os.path.join(self.work, "orca-profile")
        site = os.path.join(self.work, "site")
        for folder in (home, runtime, profile, site, os.path.join(home, ".config", "speech-dispatcher")):
            os.makedirs(folder, exist_ok=True)
        os.chmod(runtime, 0o700)
        with open(os.path.join(home, ".config", "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        with open(os.path.join(home, ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        with open(os.path.join(site, "sitecustomize.py"), "w") as custom:
            custom.write(LINE_BUFFERED_LOG)

        self.environment = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                                XDG_CONFIG_HOME=os.path.join(home, ".config"),
                                XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                                GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="0")
        self.environment.update(russian_locale(self.work))
        for name in ("QT_QPA_PLATFORM", "PYTHONHOME", "PYTHONPATH", "VIRTUAL_ENV"):
            self.environment.pop(name, None)
        self.environment["DISPLAY"] = self.start_x_server()

        launcher = self.spawn([LAUNCHER, "--launch-immediately"])
        wait_until(lambda: self.alive(launcher, "at-spi-bus-launcher") and self.accessibility_bus_up(), STARTS_WITHIN,
                   "the accessibility bus did not start")
        speechd = self.spawn(["speech-dispatcher", "-s", "-t", "0"])
        socket_path = os.path.join(runtime, "speech-dispatcher", "speechd.sock")
        wait_until(lambda: self.alive(speechd, "speech-dispatcher") and self.accepts(socket_path), STARTS_WITHIN,
                   f"speech-dispatcher did not take connections on {socket_path}")
        orca_environment = dict(self.environment, PYTHONPATH=site, ORCA_DEBUG_LOG=self.log_path)
        self.processes.append(subprocess.Popen(
            ["orca", "-u", profile, "--debug-file", self.log_path], env=orca_environment,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.wait_for(lambda text: "SPEECH OUTPUT" in text or "Orca:" in text, STARTS_WITHIN,
                      "Orca did not start: its log holds no word of it")
        self.wait_quiet()

        app_environment = dict(self.environment, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                               **self.app_extra)
        self.app = subprocess.Popen([self.program, *self.arguments], env=app_environment, stdin=subprocess.DEVNULL)
        self.processes.append(self.app)
        self.window = self.find_window()
        # Orca hears only a program on the accessibility bus.
        wait_until(self.program_on_the_bus, STARTS_WITHIN, "the program never appeared on the accessibility bus")

    def alive(self, process, name):
        if process.poll() is not None:
            raise RuntimeError(f"{name} ended with status {process.returncode}")
        return True

    @staticmethod
    def accepts(path):
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as client:
            try:
                client.connect(path)
                return True
            except OSError:
                return False

    def accessibility_bus_up(self):
        """Whether the session bus hands out the accessibility bus's address (the launcher has it up)."""
        from gi.repository import Gio, GLib
        try:
            session = Gio.bus_get_sync(Gio.BusType.SESSION)
            reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                      GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 5000)
        except GLib.Error:
            return False
        return bool(reply.unpack()[0])

    def program_on_the_bus(self):
        import pyatspi
        if self.app.poll() is not None:
            raise RuntimeError(f"the program ended with status {self.app.returncode}")
        for child in pyatspi.Registry.getDesktop(0):
            try:
                if child is not None and child.get_process_id() == self.app.pid:
                    return True
            except Exception:
                pass  # an application leaving the bus as it is asked
        return False

    def start_x_server(self):
        read_end, write_end = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(server)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            display = pipe.readline().strip()
        if not display:
            raise RuntimeError(f"Xvfb ended with status {server.wait()} before it took connections")
        return ":" + display

    def find_window(self):
        deadline = time.monotonic() + STARTS_WITHIN
        while time.monotonic() < deadline:
            if self.app.poll() is not None:
                raise RuntimeError(f"the program ended with status {self.app.returncode}")
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.app.pid)],
                                   env=self.environment, capture_output=True, text=True).stdout.split()
            if found:
                return found[-1]
            time.sleep(0.2)
        raise RuntimeError(f"the program's window never appeared within {STARTS_WITHIN} s")

    def log_text(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def wait_for(self, seen, seconds, why):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if seen(self.log_text()):
                return
            time.sleep(0.2)
        raise RuntimeError(why)

    def wait_quiet(self, quiet=1.2, longest=20):
        """Until Orca's log has not grown for `quiet` seconds: it has said all it will of the last step."""
        size, still_since = -1, time.monotonic()
        deadline = time.monotonic() + longest
        while time.monotonic() < deadline:
            now = os.path.getsize(self.log_path) if os.path.exists(self.log_path) else 0
            if now != size:
                size, still_since = now, time.monotonic()
            elif time.monotonic() - still_since >= quiet:
                return
            time.sleep(0.1)

    def new_speech(self):
        """What Orca has said since the last call, utterance by utterance."""
        text = self.log_text()
        fresh, self.read_upto = text[self.read_upto:], len(text)
        return [match.group(1) for match in SPOKEN.finditer(fresh)]

    def focus_record(self):
        """The name of the focused object as Orca last recorded it, or None."""
        records = FOCUS_RECORD.findall(self.log_text())
        return next((name for name in records[-1] if name), "") if records else None

    def focus_window(self, window=None):
        """Gives the keyboard to the program's window, or another of its windows, as a window
        manager would, and returns what Orca said of it."""
        self.new_speech()
        subprocess.run(["xdotool", "windowfocus", "--sync", window or self.window], env=self.environment, check=True)
        self.wait_quiet()
        return self.new_speech()

    def window_named(self, title):
        """The program's shown window of that title, once there (a dialog it opened)."""
        def found():
            return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
                                  env=self.environment, capture_output=True, text=True).stdout.split()
        wait_until(found, STARTS_WITHIN, f"no window {title!r}")
        return found()[-1]

    def type(self, text):
        """Types the text into the focused window, and returns what Orca said meanwhile."""
        self.new_speech()
        subprocess.run(["xdotool", "type", "--delay", "60", text], env=self.environment, check=True)
        self.wait_quiet()
        return self.new_speech()

    def key(self, name, heard_enough=None, longest=20):
        """Presses one key in the window and returns what Orca said in answer: once it has been
        quiet for a moment and, where `heard_enough` is given, once that holds of what it said
        (a key can reach the program late when the accessibility bus is slow to answer)."""
        self.new_speech()
        subprocess.run(["xdotool", "key", name], env=self.environment, check=True)
        spoken, deadline = [], time.monotonic() + longest
        while True:
            self.wait_quiet()
            spoken += self.new_speech()
            if heard_enough is None or heard_enough(spoken) or time.monotonic() > deadline:
                return spoken
