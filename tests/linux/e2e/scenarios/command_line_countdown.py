"""--in 0:00:12 --message --text 你好 --warn 5: the window is filled as a user fills it and 启动 is
pressed; the warning comes up at 5 s and the message box shows 你好 at the target second."""

import datetime

from accessible import checked, text_of
from report import Stop, check
from steps import answer_message_box, check_ran_at, now, pending_target, start, wait_idle, watch_countdown
from tables import combo_text


def scenario(args, tables):
    launched = now()
    program = start(args, tables, arguments=["--in", "0:00:12", "--message", "--text", "你好", "--warn", "5"])
    target = pending_target(program, launched + datetime.timedelta(seconds=12), now() + datetime.timedelta(seconds=12))
    if target is None:
        raise Stop
    check(checked(program.control("单选框_倒计时")) and checked(program.control("单选框1")),
          "倒计时任务 and 只弹出信息 are chosen")
    boxes = [text_of(program.control(n)) for n in ("编辑框_时", "编辑框_分", "编辑框_秒")]
    check(boxes == ["0", "0", "12"], "the countdown boxes read %s" % boxes)
    check(checked(program.control("选择框_弹出信息框")) and text_of(program.control("编辑框_自定义信息框内容")) == "你好",
          "弹出信息框 is ticked with \"%s\"" % text_of(program.control("编辑框_自定义信息框内容")))
    lead = combo_text(tables["组合框_倒计时提示"], program.control("组合框_倒计时提示"))
    check(lead == "5秒", "the warning lead reads \"%s\"" % lead)
    seen = watch_countdown(program, target, lambda: program.message_box() is not None, 20)
    check(seen["digits"][:1] == [5] and seen["first_warning_line"] == 5,
          "with --warn 5 the warning first shows 5 (numbers %s, line %s)" % (seen["digits"], seen["first_warning_line"]))
    at, _ = answer_message_box(program, "你好", 5)
    if at is not None:
        check_ran_at(at, target)
    wait_idle(program)
