"""运行文件 with a program dropped from a file manager (a name with a space and Chinese characters):
at the target second exactly that file runs, with no arguments, in the program's own folder."""

import os

from accessible import enabled
from report import Stop, check, holds_for, wait_for
from steps import (MARKER_SCRIPT, check_ran_at, choose, choose_countdown, drop_file, now, start, start_schedule,
                   wait_idle)


def scenario(args, tables):
    folder = os.path.join(args.work, "运行 测试")
    os.makedirs(folder, exist_ok=True)
    marker = os.path.join(folder, "标记 程序")
    with open(marker, "w") as f:
        f.write(MARKER_SCRIPT)
    os.chmod(marker, 0o755)
    ran = os.path.join(folder, "ran.txt")
    program = start(args, tables, cwd=folder)  # started from another folder than its own
    choose(program, "单选框_运行文件")
    path_box = program.control("编辑框_文件路径")
    check(wait_for(lambda: enabled(path_box), 3), "运行文件 enables the path box")
    drop_file(program, marker, path_box)
    choose_countdown(program, 0, 0, 5)
    target = start_schedule(program, 5)
    if target is None:
        raise Stop
    check(not os.path.exists(ran), "nothing runs before the target second")
    if check(wait_for(lambda: os.path.exists(ran) and open(ran).read().count("\n") >= 3, 10),
             "the marker program ran"):
        check_ran_at(now(), target)
        where, count, argv0 = open(ran).read().split("\n")[:3]
        own = os.path.dirname(os.path.realpath(args.program))
        check(os.path.realpath(where) == own, "it ran in the program's folder: %s" % where)
        check(count == "0" and argv0 == marker, "it was started as exactly that file, with no arguments (%s, %s)" % (
            argv0, count))
    wait_idle(program)
    check(holds_for(lambda: program.message_box() is None, 1.5), "no failure box")
