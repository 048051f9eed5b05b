"""Closing the main window while the warning is shown ends the program normally, both windows gone."""

from mock_services import SessionInhibitors
from report import Stop, check, wait_for
from steps import MESSAGE, choose_countdown, choose_message_task, start, start_schedule
from x11 import run


def scenario(args, tables):
    program = start(args, tables)
    choose_message_task(program, MESSAGE)
    choose_countdown(program, 0, 0, 8)
    target = start_schedule(program, 8)
    if not check(target is not None and wait_for(program.warning, 5) is not None, "the warning window comes up"):
        raise Stop
    session = SessionInhibitors(args.work)
    session.check_held()
    code = program.end()
    check(code == 0, "exit status %s after the main window was closed with the warning shown" % code)
    check(not run("xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid)).split(),
          "no window of the program is left")
    session.check_released("when the program ends")
