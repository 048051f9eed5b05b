"""The program chosen for a run-file task is deleted after 启动: at the target second the failure is
said in a box, the path on one line and the system's words in the user's language on the next."""

import errno
import locale
import os

from report import check, holds_for
from steps import answer_message_box, check_ran_at, marker_program, now, schedule_dropped_file, start, wait_idle


def scenario(args, tables):
    doomed, ran = marker_program(args, "运行 测试", "即将删除的程序")
    program = start(args, tables)
    target = schedule_dropped_file(program, doomed, 6)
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
