"""logind refuses (AccessDenied): the failure box names the task and the system's words; the schedule
returns to idle."""

import errno
import locale
import os

from mock_services import Logind, SessionInhibitors
from report import Stop, check, holds_for
from steps import answer_message_box, check_ran_at, choose_countdown, start, start_schedule, wait_idle


def scenario(args, tables):
    logind = Logind(args.work)
    logind.refuse("PowerOff", "b", "org.freedesktop.DBus.Error.AccessDenied", "Access denied")
    program = start(args, tables)
    choose_countdown(program, 0, 0, 4)
    target = start_schedule(program, 4)
    if target is None:
        raise Stop
    at, text = answer_message_box(program, None, 10)
    if at is not None:
        check_ran_at(at, target)
        prefix = "关闭计算机失败："
        # The system's words for a denied request, in the user's language (the harness runs in zh_CN).
        locale.setlocale(locale.LC_ALL, "")
        denied = os.strerror(errno.EACCES)
        check(text == prefix + denied, "the box reads \"%s\" (expected \"%s%s\")" % (text, prefix, denied))
    check(logind.calls("PowerOff") == [[False]], "PowerOff requested once: %s" % logind.calls("PowerOff"))
    wait_idle(program)
    check(holds_for(lambda: program.message_box() is None, 2), "no second box")
    check(not logind.holds_idle_block(), "the idle inhibitor is released")
    SessionInhibitors(args.work).check_released("after the refusal")
