"""Esc in the warning window makes it disappear at once; the task still runs at its second."""

from report import Stop, check, holds_for, note, wait_for
from steps import (MESSAGE, answer_message_box, check_ran_at, choose_countdown, choose_message_task, now, start,
                   start_schedule, wait_idle)
from x11 import key, run, x_window_for, xdotool


def scenario(args, tables):
    program = start(args, tables)
    choose_message_task(program, MESSAGE)
    choose_countdown(program, 0, 0, 8)
    target = start_schedule(program, 8)
    warning = wait_for(program.warning, 5) if target is not None else None
    if not check(warning is not None, "the warning window comes up"):
        raise Stop
    wid = x_window_for(program.process.pid, warning)
    if wid is not None and run("xdotool", "getactivewindow").strip() != str(wid):
        note("the warning window is not active: activating it")
        xdotool("windowactivate", "--sync", wid)
    key("Escape")
    check(wait_for(lambda: program.warning() is None, 2), "Esc makes the warning window disappear")
    check(holds_for(lambda: program.warning() is None, min(2.0, (target - now()).total_seconds() - 0.5)),
          "it stays away")
    at, _ = answer_message_box(program, MESSAGE, 12)
    if at is not None:
        check_ran_at(at, target)
    wait_idle(program)
