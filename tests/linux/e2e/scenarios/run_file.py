"""运行文件 with a program dropped from a file manager (a name with a space and Chinese characters):
at the target second exactly that file runs, with no arguments, in its own folder (as a file manager
starts it), not the timer's."""

import os

from report import check, holds_for, wait_for
from steps import check_ran_at, marker_program, now, schedule_dropped_file, start, wait_idle


def scenario(args, tables):
    marker, ran = marker_program(args, "运行 测试", "标记 程序")
    folder = os.path.dirname(marker)
    program = start(args, tables, cwd=folder)  # started from another folder than its own
    target = schedule_dropped_file(program, marker, 5)
    check(not os.path.exists(ran), "nothing runs before the target second")
    if check(wait_for(lambda: os.path.exists(ran) and open(ran).read().count("\n") >= 3, 10),
             "the marker program ran"):
        check_ran_at(now(), target)
        where, count, argv0 = open(ran).read().split("\n")[:3]
        own = os.path.dirname(os.path.realpath(marker))
        check(os.path.realpath(where) == own, "it ran in its own folder: %s" % where)
        check(count == "0" and argv0 == marker, "it was started as exactly that file, with no arguments (%s, %s)" % (
            argv0, count))
    wait_idle(program)
    check(holds_for(lambda: program.message_box() is None, 1.5), "no failure box")
