"""The program chosen for a run-file task is deleted after 启动: at the target second the failure is
said in a box, the path on one line and the system's words in the user's language on the next."""

import errno
import locale
import os

from accessible import enabled
from report import Stop, check, holds_for, wait_for
from steps import (MARKER_SCRIPT, answer_message_box, check_ran_at, choose, choose_countdown, drop_file, now, start,
                   start_schedule, wait_idle)


def scenario(args, tables):
    folder = os.path.join(args.work, "运行 测试")
    os.makedirs(folder, exist_ok=True)
    doomed = os.path.join(folder, "即将删除的程序")
    with open(doomed, "w") as f:
        f.write(MARKER_SCRIPT)
    os.chmod(doomed, 0o755)
    ran = os.path.join(folder, "ran.txt")
    program = start(args, tables)
    choose(program, "单选框_运行文件")
    path_box = program.control("编辑框_文件路径")
    check(wait_for(lambda: enabled(path_box), 3), "运行文件 enables the path box")
    drop_file(program, doomed, path_box)
    choose_countdown(program, 0, 0, 6)
    target = start_schedule(program, 6)
    if target is None:
        raise Stop
    os.remove(doomed)
    check((target - now()).total_seconds() >= 2, "the file is deleted before the target second")
    locale.setlocale(locale.LC_ALL, "")
    expected = "运行文件失败：" + doomed + "\n" + os.strerror(errno.ENOENT)
    at, text = answer_message_box(program, None, 12)
    if at is not None:
        check_ran_at(at, target)
        shown = text.replace("\r\n", "\n")
        check(shown == expected, "the box reads \"%s\" (expected \"%s\")" % (shown, expected))
    wait_idle(program)
    check(holds_for(lambda: program.message_box() is None, 1.5), "no second box")
    check(not os.path.exists(ran), "nothing ran")
