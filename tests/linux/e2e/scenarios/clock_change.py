"""The program's clock on the night New York's clock goes forward (libfaketime, TZ America/New_York):
started at 01:59:35 EST, --in 0:00:40 --message runs its box 40 real seconds after 启动, with the
target line naming the local time of that instant (3时0分…, the clock having jumped from 01:59:59 to
03:00:00), and the countdown line counting real seconds through the jump. A --at the clock skips is
refused."""

import calendar
import datetime
import glob
import os
import re
import time

from accessible import name_of
from program import run_alone
from report import Stop, check, note, wait_for
from steps import answer_message_box, countdown_line, leading_number, start, wait_idle

# 2026-03-08 06:59:35 UTC is 01:59:35 EST, 25 seconds before the clock goes from 02:00 to 03:00.
BEFORE_THE_GAP = calendar.timegm((2026, 3, 8, 6, 59, 35))
TEXT = "跨过时钟拨快"


def faked_clock(at):
    """The environment that puts the program's wall clock at `at` (UTC seconds) and lets it run, in New
    York's time zone; its timers keep the real monotonic clock."""
    libraries = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")
    if not check(bool(libraries), "libfaketime is installed"):
        raise Stop
    # A sanitized build's runtime must come first among the libraries; the preloaded one comes first.
    asan = os.environ.get("ASAN_OPTIONS")
    return {"LD_PRELOAD": libraries[0], "FAKETIME": "%+d" % (at - int(time.time())),
            "FAKETIME_DONT_FAKE_MONOTONIC": "1", "FAKETIME_NO_CACHE": "1", "TZ": "America/New_York",
            "ASAN_OPTIONS": (asan + ":" if asan else "") + "verify_asan_link_order=0"}


def scenario(args, tables):
    env = faked_clock(BEFORE_THE_GAP)
    code, _, err, windows = run_alone(args, ["--at", "2026-03-08 02:30:00", "--shutdown"], env=env)
    check(code == 2 and not windows, "--at a moment the clock skips: exit status %s, no window" % code)
    check("本地时间中没有这一时刻" in err, "the refusal says the clock skips it: %r" % err)

    program = start(args, tables, arguments=["--in", "0:00:40", "--message", "--text", TEXT], env=env)
    pressed = time.monotonic()
    line = name_of(program.control("标签_关机时间"))
    shown = re.fullmatch(r"设定操作时间：2026年3月8日3时0分(\d+)秒", line)
    check(shown is not None and 10 <= int(shown.group(1)) <= 25,
          "the target line names the local time after the jump: \"%s\"" % line)
    lines = []

    def watch():
        text = countdown_line(program)
        if text and (not lines or lines[-1] != text):
            lines.append(text)
        return program.message_box() is not None

    wait_for(watch, 50, 0.2)
    real = time.monotonic() - pressed
    note("countdown lines: " + " ".join(lines))
    check(all(0 < leading_number(a) - leading_number(b) <= 2 for a, b in zip(lines, lines[1:])),
          "the countdown line counts down through the jump, a second at a time")
    check(37 <= real <= 43, "the box came %.1f real seconds after 启动 (40 asked)" % real)
    at, _ = answer_message_box(program, TEXT, 2)
    if at is None:
        raise Stop
    wait_idle(program)
    clock = name_of(program.control("标签_当前时间"))
    check(clock.startswith("当前电脑时间：2026年3月8日3时"), "the window's clock shows summer time: \"%s\"" % clock)
