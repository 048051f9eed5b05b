"""The main window and the warning window as the tables describe them: every control's kind, name,
content, states, place and stacking, each window's frame (size, centring, decorations, stay-on-top),
the countdown boxes 倒计时任务 shows, and the screen's pixels (the red target line and digits, the white
background); the main window's picture lands in main-window.png."""

import os

from accessible import client_of, extents, name_of, relative, role_of, showing
from layout_checks import (check_digits_drawn, check_fits, check_frame, check_geometry, check_row, check_stacking,
                           screenshot)
from report import check, wait_for
from steps import choose, choose_message_task, start, start_schedule, type_into, wait_idle
from tables import NOT_WINDOWS, ROLES, label_text, locate
from x11 import click


def scenario(args, tables):
    program = start(args, tables)
    main_table = tables.windows["main"]
    check(name_of(program.main) == main_table["title"], "title \"%s\"" % name_of(program.main))
    frame = check_frame(program, program.main, main_table, topmost=False)
    check_fits(program, program.main, main_table)
    main_ext = extents(program.main)
    group = program.control("分组框1")
    for row in main_table["controls"]:
        if row["kind"] in NOT_WINDOWS:
            continue
        obj = program.control(row["name"])
        if not check(obj is not None, "%s is on the %s" % (row["name"], "group box" if row["parent"] == "分组框1"
                                                             else "main window")):
            continue
        parent_ext = extents(group) if row["parent"] == "分组框1" else main_ext
        check_row(program, row, obj, parent_ext)
    check_stacking(program, program.main, "MainWindow")
    if group is not None:
        check_stacking(program, group, "分组框1")
    if frame is not None:
        screenshot(program, frame[1], main_ext, os.path.join(args.out, "main-window.png"))

    # The countdown boxes, hidden at start-up, where 倒计时任务 shows them.
    choose(program, "单选框_倒计时")
    for name in ("编辑框_时", "编辑框_分", "编辑框_秒", "标签1", "标签2", "标签3"):
        obj = program.control(name)
        if check(wait_for(lambda: showing(obj), 3), "倒计时任务 shows %s" % name):
            check_geometry(tables[name], relative(extents(obj), main_ext))
    for name in ("组合框_年", "组合框_月", "组合框_日", "组合框_时", "组合框_分", "组合框_秒"):
        check(not showing(program.control(name)), "倒计时任务 hides %s" % name)

    # The warning window, shown by a countdown that carries out nothing (只弹出信息 without a message).
    choose_message_task(program, "")
    type_into(program, "编辑框_秒", "6")
    start_schedule(program, 6)
    warning = wait_for(program.warning, 5)
    if check(warning is not None, "the warning window comes up"):
        warning_table = tables.windows["warning"]
        check_frame(program, warning, warning_table, topmost=True)
        client = client_of(warning)
        check_fits(program, client, warning_table)
        for row in warning_table["controls"]:
            obj = locate(client, row, tables)
            if check(obj is not None, "%s is on the warning window" % row["name"]):
                if row["liveRegion"]:
                    check(label_text(row, obj).isdigit(), "%s shows the seconds left: \"%s\"" % (
                        row["name"], name_of(obj)))
                    check_geometry(row, relative(extents(obj), extents(client)))
                    check(role_of(obj) in ROLES[row["kind"]], "%s is of kind %s" % (row["name"], row["kind"]))
                    check_digits_drawn(row, obj, os.path.join(args.work, "warning.png"))
                else:
                    check_row(program, row, obj, extents(client))
    click(program.control("按钮_中止"))
    wait_idle(program)
