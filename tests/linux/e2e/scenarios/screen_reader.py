"""With Orca listening, --in 0:00:30 --message --text 测试 --warn 15: the user hears the countdown at the
announced seconds only (the first line, then 10, 5, 4, 3, 2 and 1), what the warning window is when it
appears ("禾舟定时关机1.0：15秒后自动执行任务"), and the message box's text."""

import datetime
import re

from program import finish
from report import Stop, check, note, wait_for
from screen_reader import ScreenReader
from steps import answer_message_box, now, pending_target, seconds_named, start, wait_idle
from x11 import x_window_for, xdotool


def scenario(args, tables):
    reader = ScreenReader(args.work)
    if not check(reader.ready(), "Orca runs and listens"):
        note(reader.why_not())
        reader.end()
        raise Stop
    launched = now()
    try:
        program = start(args, tables, arguments=["--in", "0:00:30", "--message", "--text", "测试", "--warn", "15"])
    except Stop:
        reader.end()
        raise
    target = pending_target(program, launched + datetime.timedelta(seconds=30), now() + datetime.timedelta(seconds=30))
    wid = x_window_for(program.process.pid, program.main)
    if wid is not None:
        xdotool("windowactivate", "--sync", wid)  # the user is in the main window
    box = wait_for(program.message_box, 45)
    wait_for(lambda: False, 3)  # Orca reads the box
    if check(box is not None, "the message box appears"):
        answer_message_box(program, "测试", 2)
    wait_idle(program)
    finish(program)
    spoken = reader.end()
    note("Orca said: " + " | ".join(text for _, text in spoken))
    if target is None:
        raise Stop

    title = program.title
    warned = [(at, text) for at, text in spoken if re.search(re.escape(title) + r"：1[45]秒后自动执行任务", text)]
    check(warned, "the warning window is announced by its name (\"%s：15秒后自动执行任务\")" % title)
    counted = [(at, seconds_named(text)) for at, text in spoken if text.removeprefix("通知").strip().startswith("剩余时间：")]
    heard = [left for _, left in counted]
    check(len(heard) == 7 and heard[0] in (28, 29, 30) and heard[1:] == [10, 5, 4, 3, 2, 1],
          "the seconds spoken are the first line's, 10, 5, 4, 3, 2 and 1: %s" % heard)
    # What names the time left: the countdown line, the warning's digits or its window. (The lead list's
    # item "15秒", read as --warn 15 sets it, names no time left.)
    others = [text for _, text in spoken
              if re.search(r"剩余|秒后自动执行任务", text)
              and not text.removeprefix("通知").strip().startswith("剩余时间：")
              and not re.search(re.escape(title) + r"：1[45]秒后自动执行任务", text)]
    check(not others, "no other time left is spoken: %s" % others)
    # The line says N seconds from N + 1 seconds left on; Orca speaks it after what it is saying already
    # (at the first line, the window it has just read out).
    for index, (at, left) in enumerate(counted):
        if at is None or left is None:
            continue
        remaining = (target - at).total_seconds()
        after = left + 1 - remaining
        check(-0.5 <= after <= (4 if index == 0 else 2.5),
              "\"%d秒\" spoken %.1f s after the line showed it (%.1f s left)" % (left, after, remaining))
    check(any(text == "测试" for _, text in spoken), "the message box's text is read")
