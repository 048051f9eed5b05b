"""A countdown of 只弹出信息 with a message: the countdown line counts down with the clock, the warning
counts down from its first tick, and at the target second the warning is hidden and the message box
shows the message (the main window taking no input meanwhile); the desktop session's idle inhibitor is
held while pending and released after the task."""

from mock_services import SessionInhibitors
from report import Stop, check, holds_for
from steps import (MESSAGE, answer_message_box, check_ran_at, choose_countdown, choose_message_task, countdown_line,
                   falling, leading_number, start, start_schedule, wait_idle, watch_countdown)


def scenario(args, tables):
    session = SessionInhibitors(args.work)
    program = start(args, tables)
    choose_message_task(program, MESSAGE)
    choose_countdown(program, 0, 0, 8)
    session.check_none("before 启动")
    target = start_schedule(program, 8)
    if target is None:
        raise Stop
    session.check_held()
    seen = watch_countdown(program, target, lambda: program.message_box() is not None, 15)
    check(len(seen["lines"]) >= 4 and seen["mismatch"] is None,
          "the countdown line counts down with the clock %s" % (seen["mismatch"] or ""))
    check(all(l == "%d秒 执行任务" % leading_number(l) for l in seen["lines"]), "every line reads \"N秒 执行任务\"")
    check(len(seen["digits"]) >= 4 and falling(seen["digits"]) and seen["digits"][-1] >= 1,
          "the warning counts down from its first tick")
    check(seen["digits"][:1] == [seen["first_warning_line"]],
          "the warning comes up with the line's number (%s, line %s)" % (seen["digits"][:1], seen["first_warning_line"]))
    check(program.warning() is None, "at the target second the warning is hidden")
    at, _ = answer_message_box(program, MESSAGE, 5, modal=True)
    if at is not None:
        check_ran_at(at, target)
    wait_idle(program)
    check(holds_for(lambda: countdown_line(program) == "" and program.warning() is None, 2.5),
          "after the task the countdown line stays empty and the warning hidden")
    session.check_released("after the task")
