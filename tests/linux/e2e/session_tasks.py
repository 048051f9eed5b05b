"""The session tasks (关闭计算机, 重启计算机, 注销计算机): what logind is asked at the target second."""

from accessible import checked
from mock_services import Logind, SessionInhibitors
from report import Stop, check, holds_for, wait_for
from steps import check_ran_at, choose, choose_countdown, now, start, start_schedule, wait_idle


# The session logind gives for the program's own process, which the log-off ends whatever the
# environment says (an inherited XDG_SESSION_ID may belong to another session).
OWN_SESSION_ID = "c3"


# Task, its radio button, the logind request it makes (never interactive) and that request's arguments.
SESSION_TASKS = {
    "shutdown": ("单选框_关闭计算机", "PowerOff", [False]),
    "restart": ("单选框_重启计算机", "Reboot", [False]),
    "logoff": ("单选框_注销计算机", "TerminateSession", [OWN_SESSION_ID]),
}


def session_task(task, args, tables):
    """At the target second logind is asked once, without interaction, for the chosen session action
    (log-off: of the session logind gives for the program's process, not the one its environment
    names); nothing else is asked, and the idle inhibitor held while the schedule was pending is
    released."""
    radio, method, arguments = SESSION_TASKS[task]
    logind = Logind(args.work)
    program = start(args, tables)
    if task == "logoff":
        logind.give_session(OWN_SESSION_ID, program.process.pid)
    if radio != "单选框_关闭计算机":
        choose(program, radio)
    check(checked(program.control(radio)), "%s is the task" % tables.caption_of(radio))
    check(not logind.holds_idle_block(), "no idle inhibitor before 启动")
    session = SessionInhibitors(args.work)
    session.check_none("before 启动")
    choose_countdown(program, 0, 0, 5)
    target = start_schedule(program, 5)
    if target is None:
        raise Stop
    check(wait_for(logind.holds_idle_block, 2), "while pending the program holds an idle inhibitor (%s)" %
          logind.inhibitors())
    session.check_held()
    check(logind.calls(method) == [], "nothing is requested before the target second")
    requested = wait_for(lambda: logind.calls(method), 10)
    at = now()
    if check(requested, "%s was requested" % method):
        check_ran_at(at, target)
    wait_idle(program)
    check(holds_for(lambda: program.message_box() is None, 2), "no failure box")
    calls = logind.calls(method)
    check(calls == [arguments], "%s requested exactly once with %s: %s" % (method, arguments, calls))
    others = {m: logind.calls(m) for _, m, _ in SESSION_TASKS.values() if m != method}
    check(not any(others.values()), "nothing else was requested: %s" % others)
    check(not logind.holds_idle_block(), "the idle inhibitor is released after the task")
    session.check_released("after the task")
