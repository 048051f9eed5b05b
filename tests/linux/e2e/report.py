"""What a scenario reports and how it waits: "ok"/"FAIL"/"note" lines, the count of failed checks, and
polling for a condition with a bounded timeout (the accessibility bus's events pumped meanwhile)."""

import time

from gi.repository import GLib

failures = 0


class Stop(Exception):
    """Ends a scenario early: a check it needs failed (and said so). The driver still closes the
    program and checks its exit status."""


def check(condition, what):
    global failures
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures += 1
    return bool(condition)


def note(what):
    print("note " + what, flush=True)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, timeout, interval=0.05):
    """Polls `condition` until it gives a true value or `timeout` seconds pass; returns the last value."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = condition()
        except GLib.Error:
            value = None
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


def holds_for(condition, seconds):
    """True when `condition` stays true for `seconds` (polled)."""
    return not wait_for(lambda: not condition(), seconds)
