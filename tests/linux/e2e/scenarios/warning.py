"""The warning comes up at the threshold (5 s, set with 设置), on top of the main window, keeps above
it when the main window is activated, and 取消任务 ends the schedule: the shut-down never happens."""

from accessible import client_of, focused
from mock_services import Logind, SessionInhibitors
from report import Stop, check, holds_for, wait_for
from steps import (choose_countdown, countdown_line, leading_number, now, start, start_schedule, wait_idle,
                   watch_countdown)
from tables import combo_text, locate
from x11 import above, click, key, run, x_atoms, x_window_for


def scenario(args, tables):
    logind = Logind(args.work)
    program = start(args, tables)
    lead = program.control("组合框_倒计时提示")
    click(lead)  # opens the list
    key("End")
    for _ in range(4):
        key("Up")
    key("Return")
    check(wait_for(lambda: combo_text(tables["组合框_倒计时提示"], lead) == "5秒", 3),
          "组合框_倒计时提示 shows \"%s\"" % combo_text(tables["组合框_倒计时提示"], lead))
    click(program.control("按钮_倒计时提示设置"))
    choose_countdown(program, 0, 0, 10)
    target = start_schedule(program, 10)
    if target is None:
        raise Stop
    seen = watch_countdown(program, target, lambda: program.warning() is not None, 12)
    warning = program.warning()
    if not check(warning is not None, "the warning window comes up"):
        raise Stop
    check(seen["digits"][:1] == [5] and seen["first_warning_line"] == 5,
          "with the threshold 5 the warning first shows 5 (numbers %s, line %s)" % (
              seen["digits"], seen["first_warning_line"]))
    check(all(leading_number(l) > 5 for l in seen["lines"][:-1]), "no warning while more than 5 s were left")
    main_wid = x_window_for(program.process.pid, program.main)
    warning_wid = x_window_for(program.process.pid, warning)
    if check(main_wid is not None and warning_wid is not None, "both windows are mapped"):
        check("_NET_WM_STATE_ABOVE" in x_atoms(warning_wid, "_NET_WM_STATE"), "the warning window is kept above")
        check(wait_for(lambda: above(warning_wid, main_wid), 2), "the warning lies above the main window")
    cancel = locate(client_of(warning), tables["按钮_取消任务"], tables)
    check(wait_for(lambda: focused(cancel), 2), "取消任务 has the keyboard focus")
    # A click into the main window activates it; the warning stays above.
    click(program.control("标签_当前时间"))
    if main_wid is not None and warning_wid is not None:
        check(wait_for(lambda: run("xdotool", "getactivewindow").strip() == str(main_wid), 2),
              "a click activates the main window")
        check(holds_for(lambda: above(warning_wid, main_wid), 0.5), "the warning stays above the active main window")
    check(program.warning() is not None and (target - now()).total_seconds() >= 1,
          "the warning is still shown before the target second")
    click(cancel)
    wait_idle(program, 3)
    past = (target - now()).total_seconds() + 1.5
    check(holds_for(lambda: program.warning() is None and countdown_line(program) == "", max(past, 2.5)),
          "after 取消任务 the warning stays hidden and the line empty, past the target second")
    check(logind.calls("PowerOff") == [], "no shut-down was requested (%s)" % logind.calls("PowerOff"))
    check(not logind.holds_idle_block(), "the idle inhibitor is released")
    SessionInhibitors(args.work).check_released("after 取消任务")
