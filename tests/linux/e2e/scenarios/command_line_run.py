"""--run with a name outside GBK, given relative to the caller's folder (not the program's), and a
countdown: the box shows the exact name made absolute, and at the target second exactly that file
runs."""

import datetime
import os

from accessible import checked, text_of
from report import Stop, check, holds_for, wait_for
from steps import check_ran_at, marker_program, now, pending_target, start, wait_idle


def scenario(args, tables):
    marker, ran = marker_program(args, "命令行 测试", "标记 😀 程序")
    folder = os.path.dirname(marker)
    launched = now()
    program = start(args, tables, cwd=folder, arguments=["--run", os.path.basename(marker), "--in", "0:00:06"])
    target = pending_target(program, launched + datetime.timedelta(seconds=6), now() + datetime.timedelta(seconds=6))
    if target is None:
        raise Stop
    check(checked(program.control("单选框_运行文件")), "运行文件 is the task")
    shown = text_of(program.control("编辑框_文件路径"))
    check(shown == marker, "the path box shows \"%s\" (expected \"%s\")" % (shown, marker))
    if check(wait_for(lambda: os.path.exists(ran) and open(ran).read().count("\n") >= 3, 12),
             "the marker program ran"):
        check_ran_at(now(), target)
        argv0 = open(ran).read().split("\n")[2]
        check(argv0 == marker, "it was started as exactly that file (%s)" % argv0)
    wait_idle(program)
    check(holds_for(lambda: program.message_box() is None, 1.5), "no failure box")
