"""The screen reader a Linux user listens with (Orca), run in the test's own session: it speaks through
speech-dispatcher, and what it says is read from its debug log, so no sound device is needed."""

import datetime
import os
import re
import shutil
import signal
import subprocess
import time

import pyatspi

# "10:42:07.123456 - SPEECH OUTPUT: '剩余时间：10秒 执行任务.'{'established': False}": the moment, the
# utterance, and the state of the speech server in braces.
SPEECH = re.compile(r"^(?:(\d\d:\d\d:\d\d(?:\.\d+)?) - )?SPEECH OUTPUT: '(.*)'(?:\s*\{.*\})?\s*$")


def _other_orcas():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return [int(p) for p in found.stdout.split()]


class ScreenReader:
    """Orca with a preferences folder and a debug file of its own in `work`."""

    def __init__(self, work):
        self.log_path = os.path.join(work, "orca-debug.log")
        self.prefs = os.path.join(work, "orca-prefs")
        os.makedirs(self.prefs, exist_ok=True)
        self.process = None
        self.failure = None
        orca = shutil.which("orca")
        if orca is None:
            self.failure = "orca is not installed"
            return
        # Orca refuses to start beside another of the same user (one at a time, as ctest runs them).
        deadline = time.monotonic() + 60
        while _other_orcas() and time.monotonic() < deadline:
            time.sleep(0.5)
        if _other_orcas():
            self.failure = "another Orca of this user kept running"
            return
        self.output = open(os.path.join(work, "orca.out"), "wb")
        self.process = subprocess.Popen([orca, "--debug-file", self.log_path, "-u", self.prefs],
                                        stdout=self.output, stderr=subprocess.STDOUT)

    def _on_bus(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    return True
            except Exception:  # an application leaving the bus as we read it
                continue
        return False

    def ready(self, timeout=30):
        """Whether Orca runs and listens: it joined the accessibility bus and then settled for a moment."""
        if self.process is None:
            return False
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                self.failure = "Orca ended with status %d" % self.process.returncode
                return False
            if self._on_bus():
                time.sleep(2)  # its event listeners are registered after it joins
                return True
            time.sleep(0.2)
        self.failure = "Orca did not join the accessibility bus in %d s" % timeout
        return False

    def why_not(self):
        tail = ""
        try:
            with open(os.path.join(os.path.dirname(self.log_path), "orca.out"), errors="replace") as f:
                tail = f.read()[-1500:]
        except OSError:
            pass
        return "%s%s" % (self.failure or "Orca is not ready", ("; its output: " + tail) if tail else "")

    def end(self):
        """Stops Orca; every utterance as (moment, text), the moment today's local time."""
        if self.process is not None and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        return self.utterances()

    def utterances(self):
        spoken = []
        today = datetime.date.today()
        try:
            with open(self.log_path, errors="replace") as log:
                for line in log:
                    match = SPEECH.match(line.strip())
                    if not match:
                        continue
                    at = None
                    if match.group(1):
                        at = datetime.datetime.combine(today, datetime.time.fromisoformat(match.group(1)))
                    # Orca ends an utterance that has no closing punctuation of its own with a full stop.
                    spoken.append((at, match.group(2).removesuffix(".")))
        except OSError:
            pass
        return spoken
