"""中止 while a shut-down is pending: idle at once, the target line stays, the inhibitor is released,
and the shut-down never comes."""

from accessible import name_of
from mock_services import Logind, SessionInhibitors
from report import Stop, check, holds_for, wait_for
from steps import choose_countdown, countdown_line, now, start, start_schedule, wait_idle
from x11 import click


def scenario(args, tables):
    logind = Logind(args.work)
    program = start(args, tables)
    choose_countdown(program, 0, 0, 6)
    target = start_schedule(program, 6)
    if target is None:
        raise Stop
    target_line = name_of(program.control("标签_关机时间"))
    check(wait_for(lambda: countdown_line(program) != "", 3), "the countdown line runs: \"%s\"" % countdown_line(program))
    check(wait_for(logind.holds_idle_block, 2), "the idle inhibitor is held")
    session = SessionInhibitors(args.work)
    session.check_held()
    click(program.control("按钮_中止"))
    wait_idle(program, 3)
    past = (target - now()).total_seconds() + 1.5
    check(holds_for(lambda: countdown_line(program) == "" and program.warning() is None, max(past, 2.5)),
          "after 中止 the line stays empty and no warning comes, past the target second")
    check(name_of(program.control("标签_关机时间")) == target_line, "the target line keeps the target")
    check(logind.calls("PowerOff") == [], "no shut-down was requested (%s)" % logind.calls("PowerOff"))
    check(not logind.holds_idle_block(), "the idle inhibitor is released")
    session.check_released("after 中止")
