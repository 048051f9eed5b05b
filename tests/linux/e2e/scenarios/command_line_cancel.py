"""--at a minute ahead with --shutdown schedules the shut-down; a second process's --cancel ends it
(exit 0), a third finds nothing pending (exit 1); neither opens a window, and logind is never asked."""

import datetime

from accessible import checked
from mock_services import Logind
from program import run_alone
from report import Stop, check, holds_for, wait_for
from steps import is_idle, now, pending_target, start, wait_idle


def scenario(args, tables):
    logind = Logind(args.work)
    moment = now() + datetime.timedelta(seconds=60)
    program = start(args, tables, arguments=["--shutdown", "--at", moment.strftime("%Y-%m-%d %H:%M:%S")])
    if pending_target(program, moment, moment) is None:
        raise Stop
    check(checked(program.control("单选框_定时")) and checked(program.control("单选框_关闭计算机")),
          "定时任务 and 关闭计算机 are chosen")
    check(wait_for(logind.holds_idle_block, 3), "the idle inhibitor is held while pending")
    for expected, what in ((0, "ends the pending schedule"), (1, "finds nothing pending")):
        code, out, err, windows = run_alone(args, ["--cancel"])
        check(code == expected, "--cancel %s: exit status %s (expected %d)" % (what, code, expected))
        check(not windows and not out and not err, "--cancel shows no window and prints nothing (%s %r %r)" % (
            windows, out, err))
        if expected == 0:
            wait_idle(program, 3)
    check(holds_for(lambda: is_idle(program), 1), "the program stays idle")
    check(logind.calls("PowerOff") == [], "no shut-down was requested (%s)" % logind.calls("PowerOff"))
    check(not logind.holds_idle_block(), "the idle inhibitor is released")
