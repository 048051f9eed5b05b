"""A 70-second countdown with the warning from 59 seconds: AT-SPI clients are told (the name-change
signal) when the schedule starts, when the warning appears (its digits), and at 30, 10, 5, 4, 3, 2 and
1 seconds left; never at the other seconds, though the line changes every second."""

import pyatspi

from accessible import name_of
from report import Stop, check, note, wait_for
from steps import choose_countdown, choose_message_task, is_idle, now, seconds_named, start, start_schedule


def scenario(args, tables):
    heard = []  # (L or D, the name a screen reader reads with the signal, the moment)

    def on_name(event):
        # What a screen reader reads on the signal: the source's name (the signal carries no text here).
        name = event.any_data if isinstance(event.any_data, str) else name_of(event.source)
        for mark, prefix in (("L", "剩余时间"), ("D", "剩余秒数")):
            if name.startswith(prefix):
                heard.append((mark, name, now()))

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    program = start(args, tables)
    choose_message_task(program, "")
    choose_countdown(program, 0, 1, 10)
    target = start_schedule(program, 70)
    if target is None:
        raise Stop
    wait_for(lambda: is_idle(program), 80, interval=0.02)
    wait_for(lambda: False, 0.5)  # signals still on their way
    pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")

    moments = ["%s%s" % (mark, seconds_named(name)) for mark, name, _ in heard]
    note("heard: " + " ".join(moments))
    for mark, name, _ in heard:
        check(name.startswith("剩余时间：" if mark == "L" else "剩余秒数："), "heard \"%s\"" % name)
    rest = ["D59", "L30", "L10", "L5", "L4", "L3", "L2", "L1"]
    check(len(moments) == len(rest) + 1, "%d signals over 70 seconds, 9 by the rule" % len(moments))
    if moments:
        # The first tick comes a second after 启动: 69 seconds left, 68 if that tick came late.
        check(moments[0] in ("L68", "L69", "L70"), "the start is announced: " + moments[0])
        check(moments[1:] == rest, "then the warning at 59 and the last seconds: " + " ".join(rest))
    # Each signal came at the moment its text names (the clock and the name agree to a second).
    for _, name, at in heard:
        left = (target - at).total_seconds()
        named = seconds_named(name)
        check(named is not None and left - 2 <= named <= left + 1, "\"%s\" heard with %.1f s left" % (name, left))
