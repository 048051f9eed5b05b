"""What a user does with the program and what the scenarios check on the way: moments as the program
writes them, choosing a task and a countdown, starting a schedule, answering the message box, watching
the countdown, dropping a file from a file manager."""

import datetime
import os
import re
import subprocess
import time

from accessible import checked, client_of, descendants, enabled, extents, focused, name_of, role_of
from accessible import showing, text_of
from program import Program
from report import Stop, check, holds_for, note, wait_for
from tables import ROLES, SHOWN_PREFIX, label_text, locate
from x11 import click, click_at, key, type_text, xdotool

MESSAGE = "该休息了：保存工作 OK"


def start(args, tables, **options):
    """Starts the program (as Program does); ends the scenario when its main window did not show."""
    program = Program(args, tables, **options)
    if not program.started:
        raise Stop
    return program


def now():
    return datetime.datetime.now().replace(microsecond=0)


def moment_text(t):
    text = "%d年%d月%d日" % (t.year, t.month, t.day)
    if t.second:
        return text + "%d时%d分%d秒" % (t.hour, t.minute, t.second)
    if t.minute:
        return text + "%d时%d分" % (t.hour, t.minute)
    if t.hour:
        return text + "%d时" % t.hour
    return text


def leading_number(text):
    m = re.match(r"\s*(-?\d+)", text or "")
    return int(m.group(1)) if m else -1


def type_into(program, name, text):
    """Types into an edit box as a user does: a click into it, select all, the characters. Text beyond
    ASCII goes in through the box's editable-text interface, as an input method's would (xdotool's
    remapped keys drop characters)."""
    box = program.control(name)
    click(box)
    wait_for(lambda: focused(box), 2)
    if text.isascii():
        key("ctrl+a")
        type_text(text)
    else:
        box.queryEditableText().setTextContents(text)
    return check(wait_for(lambda: text_of(box) == text, 3),
                 "typed \"%s\" into %s, it shows \"%s\"" % (text, name, text_of(box)))


def choose(program, name):
    """Clicks a radio button or check box and waits for its mark."""
    obj = program.control(name)
    was = checked(obj)
    click(obj)
    want = True if program.tables[name]["kind"] == "radio button" else not was
    return check(wait_for(lambda: checked(obj) == want, 3),
                 "%s is %s" % (name, "checked" if want else "unchecked"))


def choose_countdown(program, hours, minutes, seconds):
    choose(program, "单选框_倒计时")
    box = program.control("编辑框_秒")
    if not check(wait_for(lambda: showing(box), 3), "倒计时任务 shows the countdown boxes"):
        return
    type_into(program, "编辑框_时", str(hours))
    type_into(program, "编辑框_分", str(minutes))
    type_into(program, "编辑框_秒", str(seconds))


def choose_message_task(program, message):
    """只弹出信息, with 弹出信息框 and the message typed into its box when `message` is not empty."""
    choose(program, "单选框1")
    box = program.control("选择框_弹出信息框")
    if not check(wait_for(lambda: enabled(box), 3), "只弹出信息 enables 弹出信息框") or not message:
        return
    choose(program, "选择框_弹出信息框")
    text = program.control("编辑框_自定义信息框内容")
    if check(wait_for(lambda: enabled(text), 3), "弹出信息框 enables the message text"):
        type_into(program, "编辑框_自定义信息框内容", message)


def target_named(program, earliest, latest):
    """The target the target line names, a moment from `earliest` to `latest` (checked); None otherwise."""
    line = name_of(program.control("标签_关机时间"))
    moment = earliest
    while moment <= latest:
        if line == SHOWN_PREFIX["标签_关机时间"] + moment_text(moment):
            check(True, "target line \"%s\"" % line)
            return moment
        moment += datetime.timedelta(seconds=1)
    check(False, "target line \"%s\" (expected %s .. %s)" % (line, moment_text(earliest), moment_text(latest)))
    return None


def start_schedule(program, seconds):
    """Presses 启动 for a countdown of `seconds`; checks the pending state and the target line; returns
    the target it names."""
    start, stop = program.control("按钮_启动"), program.control("按钮_中止")
    earliest = now() + datetime.timedelta(seconds=seconds)
    click(start)
    check(wait_for(lambda: not enabled(start) and enabled(stop), 3), "启动 disables itself and enables 中止")
    latest = now() + datetime.timedelta(seconds=seconds)
    return target_named(program, earliest, latest)


def pending_target(program, earliest, latest):
    """Waits for the schedule the arguments started (启动 disabled, 中止 enabled) and returns the target
    its line names, a moment from `earliest` to `latest`; None (with a failure) otherwise."""
    start, stop = program.control("按钮_启动"), program.control("按钮_中止")
    if not check(wait_for(lambda: not enabled(start) and enabled(stop), 5),
                 "the arguments pressed 启动: it is disabled and 中止 enabled"):
        return None
    return target_named(program, earliest, latest)


def countdown_line(program):
    return label_text(program.tables["标签_倒计时显示"], program.control("标签_倒计时显示"))


def warning_digits(program):
    warning = program.warning()
    if warning is None:
        return None
    row = program.tables["标签_倒计时读秒"]
    return label_text(row, locate(client_of(warning), row, program.tables))


def is_idle(program):
    return (enabled(program.control("按钮_启动")) and not enabled(program.control("按钮_中止"))
            and countdown_line(program) == "" and program.warning() is None)


def wait_idle(program, timeout=5):
    idle = wait_for(lambda: is_idle(program), timeout)
    return check(idle, "idle: 启动 %s, 中止 %s, countdown line \"%s\", warning %s" % (
        "enabled" if enabled(program.control("按钮_启动")) else "disabled",
        "enabled" if enabled(program.control("按钮_中止")) else "disabled",
        countdown_line(program), "hidden" if program.warning() is None else "shown"))


def box_text(box):
    labels = [name_of(c) for c in descendants(box, 4) if role_of(c) in ROLES["label"] and name_of(c)]
    return labels[0] if labels else ""


def check_modal(program, box):
    """While the box is open the main window takes no input: a click on 定时任务 changes nothing."""
    other = program.control("单选框_定时")
    x, y, w, h = extents(other)
    bx, by, bw, bh = extents(box)
    px, py = x + w // 2, y + h // 2
    if bx <= px < bx + bw and by <= py < by + bh:
        note("the box covers 定时任务: the main window's input is not tried")
        return
    was = checked(other)
    click_at(px, py)
    check(holds_for(lambda: checked(other) == was, 0.5) and showing(box),
          "the main window takes no input while the box is open")


def answer_message_box(program, expected, timeout, modal=False):
    """Waits for the program's message box, checks its title and text (and, with `modal`, that the
    main window takes no input meanwhile), presses its button. Returns the moment it appeared (None if
    it did not) and its text."""
    box = wait_for(program.message_box, timeout)
    if not check(box is not None, "a message box appears"):
        return None, None
    at = now()
    shown = wait_for(lambda: box_text(box), 2) or ""
    check(name_of(box) == program.title, "message box title \"%s\"" % name_of(box))
    if expected is not None:
        check(shown == expected, "message box text \"%s\" (expected \"%s\")" % (shown, expected))
    if modal:
        check_modal(program, box)
    buttons = [c for c in descendants(box, 4) if role_of(c) in ROLES["push button"]]
    if check(len(buttons) == 1, "the box has one button (%s)" % ", ".join(name_of(b) for b in buttons)):
        click(buttons[0])
        check(wait_for(lambda: not showing(box) or program.message_box() is None, 5),
              "its button closes the message box")
    return at, shown


def check_ran_at(at, target):
    late = (at - target).total_seconds()
    check(0 <= late <= 2, "the task ran at %s, target %s" % (moment_text(at), moment_text(target)))


def watch_countdown(program, target, until, timeout):
    """Notes every countdown line and warning number until `until()` holds."""
    seen = {"lines": [], "digits": [], "mismatch": None, "first_warning_line": None}

    def look():
        # The condition first: what it waits for (the warning coming up) is then seen by the reads below.
        done = until()
        line = countdown_line(program)
        digits = warning_digits(program)
        if countdown_line(program) != line:  # a tick came between the two reads: look again
            return done and look()
        if line and (not seen["lines"] or seen["lines"][-1] != line):
            seen["lines"].append(line)
            left = (target - now()).total_seconds()
            if not left - 1 <= leading_number(line) <= left + 1:
                seen["mismatch"] = "\"%s\" with %d s left" % (line, left)
        if digits is not None:
            number = leading_number(digits)
            if not seen["digits"]:
                seen["first_warning_line"] = leading_number(line)
            if not seen["digits"] or seen["digits"][-1] != number:
                seen["digits"].append(number)
        return done

    wait_for(look, timeout, 0.1)
    note("countdown lines: " + " ".join('"%s"' % l for l in seen["lines"]))
    note("warning numbers: " + " ".join(str(d) for d in seen["digits"]))
    return seen


def falling(numbers):
    return all(b < a for a, b in zip(numbers, numbers[1:]))


def seconds_named(name):
    """The seconds a heard name names: "剩余时间：1分9秒 执行任务" 69, "剩余秒数：59" 59; None for others."""
    shown = name.split("：", 1)[1] if "：" in name else ""
    match = re.match(r"(?:(\d+)小时)?(?:(\d+)分)?(?:(\d+)秒)?", shown)
    if not match or not any(match.groups()):
        return int(shown) if shown.isdigit() else None
    hours, minutes, seconds = (int(g or 0) for g in match.groups())
    return hours * 3600 + minutes * 60 + seconds


MARKER_SCRIPT = """#!/bin/sh
# Started by the program's run-file task: notes where it ran and with what.
{ pwd; echo "$#"; echo "$0"; } > "$(dirname "$0")/ran.txt"
"""


def marker_program(args, folder, name):
    """Writes the marker program `name` into the work folder's `folder`; its path, and that of the
    ran.txt it writes when it runs."""
    folder = os.path.join(args.work, folder)
    os.makedirs(folder, exist_ok=True)
    marker = os.path.join(folder, name)
    with open(marker, "w") as f:
        f.write(MARKER_SCRIPT)
    os.chmod(marker, 0o755)
    return marker, os.path.join(folder, "ran.txt")


def schedule_dropped_file(program, path, seconds):
    """运行文件 with `path` dropped from a file manager onto the path box, started as a countdown of
    `seconds`; the target (the scenario ends when none was set)."""
    choose(program, "单选框_运行文件")
    path_box = program.control("编辑框_文件路径")
    check(wait_for(lambda: enabled(path_box), 3), "运行文件 enables the path box")
    drop_file(program, path, path_box)
    choose_countdown(program, 0, 0, seconds)
    target = start_schedule(program, seconds)
    if target is None:
        raise Stop
    return target


def drop_file(program, path, target):
    """Drags `path` from a file-manager-like window onto `target` with the mouse."""
    log = open(os.path.join(program.args.work, "drag-source.log"), "ab")
    helper = subprocess.Popen([program.args.drag_source, path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              text=True, stderr=log)
    try:
        ready = helper.stdout.readline().split()
        if not check(ready[:1] == ["ready"], "the drag source window is shown"):
            return False
        x, y, w, h = (int(v) for v in ready[1:5])
        tx, ty, tw, th = extents(target)
        xdotool("mousemove", "--sync", x + w // 2, y + h // 2)
        xdotool("mousedown", "1")
        steps = 12
        for i in range(1, steps + 1):
            px = x + w // 2 + (tx + tw // 2 - x - w // 2) * i // steps
            py = y + h // 2 + (ty + th // 2 - y - h // 2) * i // steps
            xdotool("mousemove", "--sync", px, py)
            time.sleep(0.05)
        time.sleep(0.2)
        xdotool("mouseup", "1")
        result = helper.stdout.readline().split()
        if not check(result[:1] == ["dropped"] and result[1:] != ["0"], "the drop is taken (%s)" % " ".join(result)):
            return False
        # The target reads the paths from the source after the drag: wait until they arrive.
        return check(wait_for(lambda: text_of(target) == path, 8),
                     "the path box shows the dropped path \"%s\" (expected \"%s\")" % (text_of(target), path))
    finally:
        helper.stdin.close()
        try:
            helper.wait(5)
        except subprocess.TimeoutExpired:
            helper.kill()
            helper.wait()
        log.close()
