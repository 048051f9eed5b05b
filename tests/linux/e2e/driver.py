#!/usr/bin/python3
"""End-to-end driver of the Linux program.

Starts the real binary and uses it as a user does: the mouse and the keyboard through xdotool; what the
user sees through AT-SPI (names, roles, states, extents), X11 (window states, stacking) and the screen;
what the system was asked through the mock logind on the private system bus. One function per
scenario; prints "ok"/"FAIL"/"note" lines and exits with 1 when a check failed.

Run inside harness.sh, which makes the display, the buses and the mock:
    driver.py SCENARIO --program PATH --tables PATH --drag-source PATH --out DIR --work DIR
"""

import argparse
import datetime
import errno
import json
import locale
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import dbus  # noqa: E402
import pyatspi  # noqa: E402

import contrast  # noqa: E402
from screen_reader import ScreenReader  # noqa: E402

# ---- Reporting ----------------------------------------------------------------------------------------

failures = 0


def check(condition, what):
    global failures
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures += 1
    return bool(condition)


def note(what):
    print("note " + what, flush=True)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, timeout, interval=0.05):
    """Polls `condition` until it gives a true value or `timeout` seconds pass; returns the last value."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = condition()
        except GLib.Error:
            value = None
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


def holds_for(condition, seconds):
    """True when `condition` stays true for `seconds` (polled)."""
    return not wait_for(lambda: not condition(), seconds)


# ---- The window tables ---------------------------------------------------------------------------------


class Tables:
    def __init__(self, program):
        data = json.loads(subprocess.run([program], check=True, capture_output=True, text=True).stdout)
        self.windows = data
        self.rows = {}
        for window in data.values():
            for row in window["controls"]:
                self.rows[row["name"]] = row

    def __getitem__(self, name):
        return self.rows[name]

    def caption_of(self, name):
        return self.rows[name]["content"]


# Roles a Qt widget of each kind of the tables shows on AT-SPI.
ROLES = {
    "label": {"label", "static"},
    "push button": {"push button", "button"},
    "radio button": {"radio button"},
    "check box": {"check box"},
    "group box": {"panel", "grouping"},
    "edit box": {"text", "entry"},
    "drop-down list": {"combo box"},
    "editable drop-down": {"combo box"},
}
NOT_WINDOWS = {"timer", "file drop target"}
# Labels the handlers write, whose name is what they show.
SHOWN_PREFIX = {"标签_当前时间": "当前电脑时间：", "标签_关机时间": "设定操作时间："}

# ---- AT-SPI --------------------------------------------------------------------------------------------


def states(obj):
    if obj is None:
        return set()
    try:
        return set(obj.getState().getStates())
    except GLib.Error:
        return set()


def showing(obj):
    return obj is not None and pyatspi.STATE_SHOWING in states(obj)


def enabled(obj):
    s = states(obj)
    return pyatspi.STATE_ENABLED in s or pyatspi.STATE_SENSITIVE in s


def checked(obj):
    return pyatspi.STATE_CHECKED in states(obj)


def focused(obj):
    return pyatspi.STATE_FOCUSED in states(obj)


def extents(obj):
    e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def name_of(obj):
    if obj is None:
        return ""
    try:
        return obj.name or ""
    except GLib.Error:
        return ""


def role_of(obj):
    if obj is None:
        return "none"
    try:
        return obj.getRoleName()
    except GLib.Error:
        return "?"


def text_of(obj):
    if obj is None:
        return None
    try:
        if "Text" in obj.get_interfaces():
            return obj.queryText().getText(0, -1)
    except GLib.Error:
        pass
    return None


def children(obj):
    if obj is None:
        return []
    try:
        return [c for c in (obj.getChildAtIndex(i) for i in range(obj.childCount)) if c is not None]
    except GLib.Error:
        return []


def descendants(obj, depth=8):
    out = []
    for child in children(obj):
        out.append(child)
        if depth > 1:
            out.extend(descendants(child, depth - 1))
    return out


def same(a, b):
    return a is not None and b is not None and a.get_process_id() == b.get_process_id() and a.path == b.path


def client_of(window):
    """The part of a top-level window its controls are placed in: the window itself, or the one unnamed
    container that fills it inside a border the program draws (the warning window's dialog frame)."""
    kids = children(window)
    if len(kids) == 1 and role_of(kids[0]) in ("filler", "panel") and not name_of(kids[0]) and children(kids[0]):
        return kids[0]
    return window


def relative(ext, origin):
    return (ext[0] - origin[0], ext[1] - origin[1], ext[2], ext[3])


def fmt_rect(r):
    return "%d,%d %dx%d" % tuple(r)


# ---- X11 and input -------------------------------------------------------------------------------------


def run(*argv, check_status=False):
    result = subprocess.run(list(argv), capture_output=True, text=True)
    if check_status and result.returncode != 0:
        raise RuntimeError("%s: %s" % (" ".join(argv), result.stderr.strip()))
    return result.stdout


def xdotool(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], capture_output=True)


def click_at(x, y):
    xdotool("mousemove", "--sync", x, y)
    xdotool("click", "1")


def click(obj):
    x, y, w, h = extents(obj)
    click_at(x + w // 2, y + h // 2)


def key(*keys):
    xdotool("key", "--clearmodifiers", *keys)


def type_text(text):
    xdotool("type", "--delay", "40", "--", text)


def x_geometry(wid):
    info = run("xwininfo", "-id", str(wid))
    values = {}
    for field, pattern in (("x", r"Absolute upper-left X:\s+(-?\d+)"), ("y", r"Absolute upper-left Y:\s+(-?\d+)"),
                           ("w", r"Width:\s+(\d+)"), ("h", r"Height:\s+(\d+)")):
        m = re.search(pattern, info)
        values[field] = int(m.group(1)) if m else None
    values["viewable"] = "IsViewable" in info
    return values


def x_property(wid, name):
    return run("xprop", "-id", str(wid), name)


def x_atoms(wid, name):
    text = x_property(wid, name)
    return set(re.findall(r"_NET_WM_[A-Z_]+", text.split("=", 1)[1])) if "=" in text else set()


def frame_extents(wid):
    """left, right, top, bottom of the window manager's frame."""
    m = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", x_property(wid, "_NET_FRAME_EXTENTS"))
    return tuple(int(v) for v in m.groups()) if m else (0, 0, 0, 0)


def stacking():
    """Managed client windows, bottom to top."""
    text = run("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
    return [int(v, 16) for v in re.findall(r"0x[0-9a-fA-F]+", text)]


def above(upper, lower):
    """Whether the window manager stacks `upper` above `lower`."""
    order = stacking()
    return upper in order and lower in order and order.index(upper) > order.index(lower)


def screen_size():
    m = re.search(r"dimensions:\s+(\d+)x(\d+)", run("xdpyinfo"))
    return int(m.group(1)), int(m.group(2))


def x_window_for(pid, window):
    """The program's viewable X window whose client area is the accessible window's extents (waited
    for a moment: a window just shown may not be mapped and placed yet)."""
    def find():
        ext = extents(window)
        for line in run("xdotool", "search", "--onlyvisible", "--pid", str(pid)).split():
            g = x_geometry(int(line))
            if g["viewable"] and (g["x"], g["y"], g["w"], g["h"]) == tuple(ext):
                return int(line)
        return None

    return wait_for(find, 3, 0.1)


# ---- Moments as the program writes them ----------------------------------------------------------------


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


# ---- The mock logind -------------------------------------------------------------------------------------


class Logind:
    MANAGER = "org.freedesktop.login1.Manager"

    def __init__(self, work):
        address = os.environ.get("DBUS_SYSTEM_BUS_ADDRESS", "")
        # Session requests go to the mock on the harness's private bus only, never to the machine's.
        if not address.startswith("unix:path=" + work + "/"):
            sys.exit("FAIL DBUS_SYSTEM_BUS_ADDRESS (%r) is not the private bus in %s" % (address, work))
        self.bus = dbus.bus.BusConnection(address)
        obj = self.bus.get_object("org.freedesktop.login1", "/org/freedesktop/login1")
        self.mock = dbus.Interface(obj, "org.freedesktop.DBus.Mock")
        self.manager = dbus.Interface(obj, self.MANAGER)

    def calls(self, method):
        def plain(value):
            return bool(value) if isinstance(value, dbus.Boolean) else str(value) if isinstance(value, dbus.String) else value

        return [[plain(a) for a in args] for _, args in self.mock.GetMethodCalls(method)]

    def refuse(self, method, signature, error, message):
        self.mock.AddMethod(self.MANAGER, method, signature, "",
                            "raise dbus.exceptions.DBusException(%r, name=%r)" % (message, error))

    def give_session(self, session, pid):
        """Adds `session` and makes GetSessionByPID name it for `pid` alone (another process: none)."""
        path = self.mock.AddSession(session, "seat0", dbus.UInt32(os.getuid()), "user", True)
        self.mock.AddMethod(self.MANAGER, "GetSessionByPID", "u", "o",
                            "if args[0] != %d: raise dbus.exceptions.DBusException('no session', "
                            "name='org.freedesktop.login1.NoSessionForPID')\nret = %r" % (pid, str(path)))

    def inhibitors(self):
        return [(str(what), str(mode)) for what, _, _, mode, _, _ in self.manager.ListInhibitors()]

    def holds_idle_block(self):
        return ("idle", "block") in self.inhibitors()


# ---- The desktop session's idle inhibitor -------------------------------------------------------------------


class SessionInhibitors:
    """The desktop portal's Inhibit, mocked on the session's private bus by harness.sh: what it was asked."""

    def __init__(self, work):
        self.log = os.path.join(work, "session-inhibitors.log")

    def calls(self):
        with open(self.log, encoding="utf-8") as f:
            return [line.strip() for line in f if line.strip() and line.strip() != "ready"]

    def requests(self):
        """The request object of each Inhibit, in order; each asked for the idle flag (8) with a reason."""
        return [c.rsplit(" -> ", 1)[1] if c.startswith("portal Inhibit '' 8 True -> ") else "bad: " + c
                for c in self.calls() if c.startswith("portal Inhibit")]

    def closes(self):
        return [c.split(" ", 2)[2] for c in self.calls() if c.startswith("portal Close")]

    def check_none(self, when):
        check(self.calls() == [], "no session inhibitor %s: %s" % (when, self.calls()))

    def check_held(self):
        """One schedule pending: one inhibitor asked for, none released."""
        check(wait_for(lambda: len(self.requests()) == 1, 3) and self.closes() == []
              and not self.requests()[0].startswith("bad"),
              "while pending the desktop session's idle inhibitor is held: %s" % self.calls())

    def check_released(self, when):
        """Every inhibitor asked for was released, exactly once."""
        check(wait_for(lambda: len(self.closes()) >= len(self.requests()) >= 1, 3)
              and holds_for(lambda: self.closes() == self.requests(), 0.3),
              "%s the session inhibitor is released exactly once: %s" % (when, self.calls()))


# ---- The program under test ------------------------------------------------------------------------------


class Program:
    """One run of the program, found on the accessibility bus by its process id."""

    running = []  # every run, ended at the driver's exit whatever happened

    def __init__(self, args, tables, cwd=None, arguments=(), minimized=False, env=None):
        self.args = args
        self.tables = tables
        self.title = tables.windows["main"]["title"]
        self.found = {}
        self.log = open(os.path.join(args.work, "program.log"), "ab")
        started = time.monotonic()
        self.process = subprocess.Popen([args.program, *arguments], cwd=cwd or args.work, stdout=self.log,
                                        stderr=subprocess.STDOUT,
                                        env=dict(os.environ, XDG_SESSION_ID=SESSION_ID, **(env or {})))
        Program.running.append(self.process)
        self.app = wait_for(self._application, 15)
        self.main = None
        if not check(self.app is not None, "the program appears on the accessibility bus"):
            return
        self.app.set_cache_mask(Atspi.Cache.NONE)
        if minimized:
            return  # a minimised window is not on the accessibility bus until it is restored
        self.main = wait_for(lambda: self._top_level(lambda w: name_of(w) == self.title), 15)
        if not check(self.main is not None, "the main window \"%s\" is shown" % self.title):
            return
        note("start-up to a visible main window: %.2f s" % (time.monotonic() - started))
        # As a user looks at the window before using it: the start-up's last step writes the target line.
        line = self.control("标签_关机时间")
        check(wait_for(lambda: len(name_of(line)) > len(SHOWN_PREFIX["标签_关机时间"]), 5),
              "the target line is written at start-up: \"%s\"" % name_of(line))

    def _application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app.get_process_id() == self.process.pid:
                return app
        return None

    def _top_level(self, accept):
        for window in children(self.app):
            if showing(window) and accept(window):
                return window
        return None

    @property
    def started(self):
        return self.main is not None

    def warning(self):
        """The warning window while it is shown, else None."""
        return self._top_level(lambda w: not same(w, self.main) and self._holds(w, "按钮_取消任务"))

    def message_box(self):
        """A shown top-level that is neither the main nor the warning window (a message box)."""
        return self._top_level(lambda w: not same(w, self.main) and not self._holds(w, "按钮_取消任务"))

    def _holds(self, window, name):
        caption = self.tables.caption_of(name)
        return any(role_of(c) in ROLES["push button"] and name_of(c) == caption for c in descendants(window, 3))

    def control(self, name):
        """The accessible of a table control (searched among its parent's children)."""
        if name in self.found:
            return self.found[name]
        row = self.tables[name]
        if row["parent"] == "分组框1":
            parent = self.control("分组框1")
        elif row["parent"] == "MainWindow":
            parent = self.main
        else:
            parent = self.warning()
            parent = client_of(parent) if parent is not None else None
        obj = locate(parent, row, self.tables) if parent is not None else None
        if obj is not None:
            self.found[name] = obj
        return obj

    def end(self):
        """Closes the main window as its close button does (the window manager's Alt+F4); exit status."""
        if self.process.poll() is None and self.main is not None:
            wid = x_window_for(self.process.pid, self.main) if showing(self.main) else None
            if wid is not None:
                xdotool("windowactivate", "--sync", wid)
                key("alt+F4")
        try:
            return self.process.wait(8)
        except subprocess.TimeoutExpired:
            note("the program did not end after its window was closed: terminated")
            self.process.terminate()
            try:
                return self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                return self.process.wait()
        finally:
            self.log.close()


def expected_name(row):
    """The accessible name a control of the tables has when it shows its stored content."""
    return row["nameShown"] or row["content"]


def name_fits(row, name):
    if row["name"] in SHOWN_PREFIX:
        return name.startswith(SHOWN_PREFIX[row["name"]])
    if row["accessibleName"] and row["kind"] == "label":
        return name == row["accessibleName"] or name.startswith(row["accessibleName"] + "：")
    wanted = expected_name(row)
    return wanted != "" and name == wanted


def locate(parent, row, tables):
    """The child of `parent` that shows the table row: by its accessible name, else (a control without
    a name of its own, or one whose name is wrong) the one of its role nearest to the row's place."""
    roles = ROLES.get(row["kind"])
    candidates = [c for c in children(parent) if roles is None or role_of(c) in roles]
    named = [c for c in candidates if name_fits(row, name_of(c))]
    if len(named) == 1:
        return named[0]
    pool = named or candidates
    if not pool:
        return None
    origin = extents(parent)
    left, top, _, _ = row["rect"]

    def distance(c):
        x, y, _, _ = relative(extents(c), origin)
        return abs(x - left) + abs(y - top)

    return min(pool, key=distance)


def label_text(row, obj):
    """What a label shows, from its accessible name (a named label reads "name：text")."""
    name = name_of(obj)
    prefix = row["accessibleName"]
    if prefix and name == prefix:
        return ""
    if prefix and name.startswith(prefix + "："):
        return name[len(prefix) + 1:]
    return name


def combo_items(obj):
    for child in children(obj):
        if role_of(child) in {"list", "list box", "menu"}:
            return [name_of(item) for item in children(child)]
    return None


def combo_text(row, obj):
    """The text a combo box's field shows: its edit field's, else its name when that is not the
    table's name (Qt names a combo box by its current text), else the selected item's."""
    for child in children(obj):
        if role_of(child) in ROLES["edit box"]:
            return text_of(child)
    name = name_of(obj)
    if name != row["accessibleName"]:
        return name
    for child in children(obj):
        for item in children(child):
            if pyatspi.STATE_SELECTED in states(item):
                return name_of(item)
    return None


# ---- Common steps ------------------------------------------------------------------------------------------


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


def start_schedule(program, seconds):
    """Presses 启动 for a countdown of `seconds`; checks the pending state and the target line; returns
    the target it names."""
    start, stop = program.control("按钮_启动"), program.control("按钮_中止")
    earliest = now() + datetime.timedelta(seconds=seconds)
    click(start)
    check(wait_for(lambda: not enabled(start) and enabled(stop), 3), "启动 disables itself and enables 中止")
    latest = now() + datetime.timedelta(seconds=seconds)
    line = name_of(program.control("标签_关机时间"))
    moment = earliest
    while moment <= latest:
        if line == SHOWN_PREFIX["标签_关机时间"] + moment_text(moment):
            check(True, "target line \"%s\"" % line)
            return moment
        moment += datetime.timedelta(seconds=1)
    check(False, "target line \"%s\" (expected %s .. %s)" % (line, moment_text(earliest), moment_text(latest)))
    return None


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


def finish(program):
    code = program.end()
    check(code == 0, "exit status %s after the main window was closed" % code)
    return 1 if failures else 0


# ---- Layout ------------------------------------------------------------------------------------------------


def check_row(program, row, obj, parent_ext):
    name = row["name"]
    kind = row["kind"]
    if kind in ROLES:  # a web view's role is the view's own choice
        check(role_of(obj) in ROLES[kind], "%s is of kind %s (role \"%s\")" % (name, kind, role_of(obj)))
    shown = name_of(obj)
    if row["name"] in SHOWN_PREFIX:
        check(name_fits(row, shown), "%s reads \"%s\"" % (name, shown))
    elif expected_name(row) or kind != "label":
        wanted = expected_name(row)
        if kind == "label" and row["liveRegion"]:
            wanted = row["accessibleName"]  # the handlers' text, not the stored one, follows the name
            check(name_fits(row, shown), "%s is named \"%s…\": \"%s\"" % (name, wanted, shown))
        elif kind in ("drop-down list", "editable drop-down"):
            # As on Windows: the list is named by the table, not by its current text (Qt's own choice on
            # Linux), and so is the field of an editable one.
            check(shown == wanted, "%s is named \"%s\" (expected \"%s\")" % (name, shown, wanted))
            fields = [c for c in children(obj) if role_of(c) in ROLES["edit box"]]
            if kind == "editable drop-down":
                check([name_of(f) for f in fields] == [wanted],
                      "%s's field is named %s" % (name, [name_of(f) for f in fields]))
        else:
            check(shown == wanted, "%s is named \"%s\" (expected \"%s\")" % (name, shown, wanted))
    if kind == "edit box":
        check(text_of(obj) == row["content"], "%s shows \"%s\" (expected \"%s\")" % (name, text_of(obj), row["content"]))
        check((pyatspi.STATE_READ_ONLY in states(obj)) == row["readOnly"],
              "%s is %s" % (name, "read-only" if row["readOnly"] else "editable"))
    if row["items"]:
        items = combo_items(obj)
        check(items == row["items"], "%s holds %s items (%s … %s)" % (
            name, len(items or []), (items or ["?"])[0], (items or ["?"])[-1]))
        text = combo_text(row, obj)
        check(text == row["items"][row["selected"]],
              "%s shows \"%s\" (expected \"%s\")" % (name, text, row["items"][row["selected"]]))
    check(showing(obj) == row["visible"], "%s is %s" % (name, "visible" if row["visible"] else "hidden"))
    check(enabled(obj) == (not row["disabled"]), "%s is %s" % (name, "disabled" if row["disabled"] else "enabled"))
    if kind in ("radio button", "check box"):
        check(checked(obj) == row["checked"], "%s is %s" % (name, "checked" if row["checked"] else "unchecked"))
    check((pyatspi.STATE_FOCUSABLE in states(obj)) == row["tabStop"],
          "%s %s the focus" % (name, "takes" if row["tabStop"] else "does not take"))
    if row["visible"]:
        check_geometry(row, relative(extents(obj), parent_ext))


def check_geometry(row, actual):
    name = row["name"]
    left, top, width, height = row["rect"]
    x, y, w, h = actual
    kind = row["kind"]
    if kind in ("radio button", "check box"):
        # Qt gives the mark and caption's click area: it starts at the control's left and lies centred
        # inside the control.
        fits = (x == left and y >= top and y + h <= top + height and x + w <= left + width
                and abs((y + h / 2) - (top + height / 2)) <= 1)
        check(fits, "%s at %s, inside %s from its left, centred" % (name, fmt_rect(actual), fmt_rect(row["rect"])))
    elif kind in ("drop-down list", "editable drop-down"):
        check((x, y, w) == (left, top, width) and 14 <= h <= 30,
              "%s closed field at %s (expected %d,%d width %d, height from the font)" % (
                  name, fmt_rect(actual), left, top, width))
    else:
        check(tuple(actual) == tuple(row["rect"]), "%s at %s (expected %s)" % (name, fmt_rect(actual), fmt_rect(row["rect"])))


def check_stacking(program, parent_obj, parent_name):
    """Qt orders a widget's children bottom to top; the tables list them top to bottom."""
    order = {}
    for index, child in enumerate(children(parent_obj)):
        order[(child.path)] = index
    seen = []
    for row in program.tables.windows["main"]["controls"]:
        if row["parent"] != parent_name or row["kind"] in NOT_WINDOWS:
            continue
        obj = program.control(row["name"])
        if obj is not None:
            seen.append((order.get(obj.path, -1), row["name"]))
    indexes = [i for i, _ in seen]
    check(indexes == sorted(indexes, reverse=True),
          "the controls of %s are stacked in the stored order (top first): %s" % (
              parent_name, " ".join(n for _, n in sorted(seen, key=lambda s: -s[0]))))


def check_frame(program, window_obj, table, topmost):
    """The X window of a table window: size with the frame, centring, decorations, hints, above state."""
    wid = x_window_for(program.process.pid, window_obj)
    ext = extents(window_obj)
    if not check(wid is not None, "%s has an X window of its client size %dx%d" % (table["name"], ext[2], ext[3])):
        return None
    left, right, top, bottom = frame_extents(wid)
    outer = (ext[0] - left, ext[1] - top, ext[2] + left + right, ext[3] + top + bottom)
    note("%s: client %dx%d, frame %d,%d,%d,%d, outer %dx%d (table %dx%d)" % (
        table["name"], ext[2], ext[3], left, right, top, bottom, outer[2], outer[3],
        table["outerWidth"], table["outerHeight"]))
    check(ext[2] <= table["outerWidth"] and ext[3] <= table["outerHeight"],
          "%s: the client area %dx%d fits the outer size %dx%d" % (
              table["name"], ext[2], ext[3], table["outerWidth"], table["outerHeight"]))
    if not table["titleBar"]:
        check((outer[2], outer[3]) == (table["outerWidth"], table["outerHeight"]),
              "%s: outer size %dx%d (expected %dx%d)" % (table["name"], outer[2], outer[3],
                                                         table["outerWidth"], table["outerHeight"]))
        check(top <= 5, "%s has no title bar (frame top %d)" % (table["name"], top))
    else:
        check(top > max(left, bottom), "%s has a title bar (frame top %d)" % (table["name"], top))
    sw, sh = screen_size()

    def centred(r):
        return abs(r[0] - (sw - r[2]) // 2) <= 2 and abs(r[1] - (sh - r[3]) // 2) <= 2

    check(centred(outer) or centred(ext), "%s centred on the %dx%d screen (outer %s)" % (
        table["name"], sw, sh, fmt_rect(outer)))
    hints = x_property(wid, "WM_NORMAL_HINTS")
    sizes = re.findall(r"program specified (?:minimum|maximum) size: (\d+) by (\d+)", hints)
    check(len(sizes) == 2 and sizes[0] == sizes[1] == (str(ext[2]), str(ext[3])),
          "%s has a fixed size (minimum and maximum %s)" % (table["name"], sizes))
    actions = x_atoms(wid, "_NET_WM_ALLOWED_ACTIONS")
    check("_NET_WM_ACTION_RESIZE" not in actions and "_NET_WM_ACTION_MAXIMIZE_HORZ" not in actions,
          "%s cannot be resized or maximized" % table["name"])
    if table["titleBar"]:
        check({"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE"} <= actions,
              "%s can be minimized and closed" % table["name"])
    state = x_atoms(wid, "_NET_WM_STATE")
    check(("_NET_WM_STATE_ABOVE" in state) == topmost,
          "%s %s (_NET_WM_STATE %s)" % (table["name"], "stays on top" if topmost else "is not on top",
                                        " ".join(sorted(state)) or "empty"))
    check("_NET_WM_STATE_SKIP_TASKBAR" not in state, "%s has a taskbar entry of its own" % table["name"])
    return wid, outer


def check_fits(program, window_obj, table):
    """Every captioned or focusable control lies inside the client area (the web view and its masks
    reach beyond it by design). One pixel of slack: 倒计时任务 (270 + 82) reaches one pixel past the
    351-pixel client area the Windows edition's fixed frame leaves of 357."""
    ext = extents(window_obj)
    for row in table["controls"]:
        if row["kind"] in NOT_WINDOWS or row["kind"] == "web view" or not (row["content"] or row["tabStop"]):
            continue
        left, top, width, height = row["rect"]
        if row["parent"] == "分组框1":
            g = program.tables["分组框1"]["rect"]
            left, top = left + g[0], top + g[1]
        if row["kind"] in ("drop-down list", "editable drop-down"):
            height = 14  # the closed field's least height
        check(left >= 0 and top >= 0 and left + width <= ext[2] + 1 and top + height <= ext[3] + 1,
              "%s (%s) fits the %dx%d client area" % (row["name"], fmt_rect((left, top, width, height)),
                                                      ext[2], ext[3]))


def fraction(path, crop, expression):
    """The share of the pixels of `crop` (w, h, x, y) in the picture for which `expression` holds."""
    out = run("convert", path, "-crop", "%dx%d+%d+%d" % crop, "+repage", "-fx", expression + " ? 1 : 0",
              "-format", "%[fx:mean]", "info:")
    try:
        return float(out)
    except ValueError:
        return -1.0


def screenshot(program, outer, client, path):
    """The main window with its frame as the screen shows it, once its controls are drawn; then what the
    picture shows of the tables' colours."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    x, y, w, h = outer
    whole = (w, h, 0, 0)

    def taken():
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", path],
                       capture_output=True)
        return fraction(path, whole, "r+g+b < 1.5") > 0.01  # text and frames are drawn

    if not check(wait_for(taken, 5, 0.3), "screenshot of the main window: %s (%dx%d)" % (path, w, h)):
        return
    dx, dy = client[0] - x, client[1] - y
    line = program.tables["标签_关机时间"]["rect"]
    # Red strokes (smoothed edges keep red's hue: much more red than green and blue).
    red = fraction(path, (line[2], line[3], dx + line[0], dy + line[1]), "r > 0.9 && g < 0.5 && b < 0.5")
    check(red > 0, "the target line is drawn in red (%.1f %% of its pixels)" % (red * 100))
    # Places no control covers: between the clock line and 定时任务, and inside the group box under its
    # caption.
    group = program.tables["分组框1"]["rect"]
    for what, px, py in (("the window", 257, 10), ("分组框1", group[0] + 200, group[1] + 12)):
        white = fraction(path, (1, 1, dx + px, dy + py), "r > 0.99 && g > 0.99 && b > 0.99")
        check(white == 1.0, "the background of %s at %d,%d is white" % (what, px, py))


def check_digits_drawn(row, obj, path):
    """The warning's digits as the screen shows them: red, and as tall as the table's font makes them
    (its character height, 107 pixels, draws digits taller than half the label; the interface font's
    would be a sixth of it)."""
    x, y, w, h = extents(obj)
    subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", path],
                   capture_output=True)
    box = run("convert", path, "-fx", "r > 0.9 && g < 0.5 && b < 0.5 ? 1 : 0", "-format", "%@", "info:").strip()
    m = re.match(r"(\d+)x(\d+)", box)
    tall = int(m.group(2)) if m else 0
    check(tall > row["rect"][3] // 2, "%s draws red digits %d px tall in its %d px (font %s, %d)" % (
        row["name"], tall, row["rect"][3], row["font"]["face"], row["font"]["height"]))


def scenario_layout(args, tables):
    program = Program(args, tables)
    if not program.started:
        return finish(program)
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
    return finish(program)


# ---- Schedules ------------------------------------------------------------------------------------------------

MESSAGE = "该休息了：保存工作 OK"


def watch_countdown(program, target, until, timeout):
    """Notes every countdown line and warning number until `until()` holds."""
    seen = {"lines": [], "digits": [], "mismatch": None, "first_warning_line": None}

    def look():
        line = countdown_line(program)
        digits = warning_digits(program)
        if countdown_line(program) != line:  # a tick came between the two reads: look again
            return until()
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
        return until()

    wait_for(look, timeout, 0.1)
    note("countdown lines: " + " ".join('"%s"' % l for l in seen["lines"]))
    note("warning numbers: " + " ".join(str(d) for d in seen["digits"]))
    return seen


def falling(numbers):
    return all(b < a for a, b in zip(numbers, numbers[1:]))


def scenario_countdown_message(args, tables):
    session = SessionInhibitors(args.work)
    program = Program(args, tables)
    if not program.started:
        return finish(program)
    choose_message_task(program, MESSAGE)
    choose_countdown(program, 0, 0, 8)
    session.check_none("before 启动")
    target = start_schedule(program, 8)
    if target is None:
        return finish(program)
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
    return finish(program)


def scenario_warning(args, tables):
    """The warning comes up at the threshold (5 s, set with 设置), on top of the main window, keeps above
    it when the main window is activated, and 取消任务 ends the schedule: the shut-down never happens."""
    logind = Logind(args.work)
    program = Program(args, tables)
    if not program.started:
        return finish(program)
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
        return finish(program)
    seen = watch_countdown(program, target, lambda: program.warning() is not None, 12)
    warning = program.warning()
    if not check(warning is not None, "the warning window comes up"):
        return finish(program)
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
    return finish(program)


# The session named in the program's environment, as a desktop session names it.
SESSION_ID = "e2e-session-7"
# The session logind gives for the program's own process, which the log-off ends whatever the
# environment says (an inherited XDG_SESSION_ID may belong to another session).
OWN_SESSION_ID = "c3"
# Task, its radio button, the logind request it makes (never interactive) and that request's arguments.
SESSION_TASKS = {
    "shutdown": ("单选框_关闭计算机", "PowerOff", [False]),
    "restart": ("单选框_重启计算机", "Reboot", [False]),
    "logoff": ("单选框_注销计算机", "TerminateSession", [OWN_SESSION_ID]),
}


def session_task(task):
    """At the target second logind is asked once, without interaction, for the chosen session action
    (log-off: of the session logind gives for the program's process, not the one its environment
    names); nothing else is asked, and the idle inhibitor held while the schedule was pending is
    released."""
    radio, method, arguments = SESSION_TASKS[task]

    def scenario(args, tables):
        logind = Logind(args.work)
        program = Program(args, tables)
        if not program.started:
            return finish(program)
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
            return finish(program)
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
        return finish(program)

    return scenario


def scenario_shutdown_refused(args, tables):
    """logind refuses (AccessDenied): the failure box names the task and the system's words; the schedule
    returns to idle."""
    logind = Logind(args.work)
    logind.refuse("PowerOff", "b", "org.freedesktop.DBus.Error.AccessDenied", "Access denied")
    program = Program(args, tables)
    if not program.started:
        return finish(program)
    choose_countdown(program, 0, 0, 4)
    target = start_schedule(program, 4)
    if target is None:
        return finish(program)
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
    return finish(program)


MARKER_SCRIPT = """#!/bin/sh
# Started by the program's run-file task: notes where it ran and with what.
{ pwd; echo "$#"; echo "$0"; } > "$(dirname "$0")/ran.txt"
"""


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


def scenario_run_file(args, tables):
    """运行文件 with a program dropped from a file manager (a name with a space and Chinese characters):
    at the target second exactly that file runs, with no arguments, in the program's own folder."""
    folder = os.path.join(args.work, "运行 测试")
    os.makedirs(folder, exist_ok=True)
    marker = os.path.join(folder, "标记 程序")
    with open(marker, "w") as f:
        f.write(MARKER_SCRIPT)
    os.chmod(marker, 0o755)
    ran = os.path.join(folder, "ran.txt")
    program = Program(args, tables, cwd=folder)  # started from another folder than its own
    if not program.started:
        return finish(program)
    choose(program, "单选框_运行文件")
    path_box = program.control("编辑框_文件路径")
    check(wait_for(lambda: enabled(path_box), 3), "运行文件 enables the path box")
    drop_file(program, marker, path_box)
    choose_countdown(program, 0, 0, 5)
    target = start_schedule(program, 5)
    if target is None:
        return finish(program)
    check(not os.path.exists(ran), "nothing runs before the target second")
    if check(wait_for(lambda: os.path.exists(ran) and open(ran).read().count("\n") >= 3, 10),
             "the marker program ran"):
        check_ran_at(now(), target)
        where, count, argv0 = open(ran).read().split("\n")[:3]
        own = os.path.dirname(os.path.realpath(args.program))
        check(os.path.realpath(where) == own, "it ran in the program's folder: %s" % where)
        check(count == "0" and argv0 == marker, "it was started as exactly that file, with no arguments (%s, %s)" % (
            argv0, count))
    wait_idle(program)
    check(holds_for(lambda: program.message_box() is None, 1.5), "no failure box")
    return finish(program)


def scenario_run_file_gone(args, tables):
    """The program chosen for a run-file task is deleted after 启动: at the target second the failure is
    said in a box, the path on one line and the system's words in the user's language on the next."""
    folder = os.path.join(args.work, "运行 测试")
    os.makedirs(folder, exist_ok=True)
    doomed = os.path.join(folder, "即将删除的程序")
    with open(doomed, "w") as f:
        f.write(MARKER_SCRIPT)
    os.chmod(doomed, 0o755)
    ran = os.path.join(folder, "ran.txt")
    program = Program(args, tables)
    if not program.started:
        return finish(program)
    choose(program, "单选框_运行文件")
    path_box = program.control("编辑框_文件路径")
    check(wait_for(lambda: enabled(path_box), 3), "运行文件 enables the path box")
    drop_file(program, doomed, path_box)
    choose_countdown(program, 0, 0, 6)
    target = start_schedule(program, 6)
    if target is None:
        return finish(program)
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
    return finish(program)


def scenario_esc_in_warning(args, tables):
    """Esc in the warning window makes it disappear at once; the task still runs at its second."""
    program = Program(args, tables)
    if not program.started:
        return finish(program)
    choose_message_task(program, MESSAGE)
    choose_countdown(program, 0, 0, 8)
    target = start_schedule(program, 8)
    warning = wait_for(program.warning, 5) if target is not None else None
    if not check(warning is not None, "the warning window comes up"):
        return finish(program)
    wid = x_window_for(program.process.pid, warning)
    if wid is not None and run("xdotool", "getactivewindow").strip() != str(wid):
        note("the warning window is not active: activating it")
        xdotool("windowactivate", "--sync", wid)
    key("Escape")
    check(wait_for(lambda: program.warning() is None, 2), "Esc makes the warning window disappear")
    check(holds_for(lambda: program.warning() is None, min(2.0, (target - now()).total_seconds() - 0.5)),
          "it stays away")
    at, _ = answer_message_box(program, MESSAGE, 12)
    if at is not None:
        check_ran_at(at, target)
    wait_idle(program)
    return finish(program)


def scenario_close_with_warning(args, tables):
    """Closing the main window while the warning is shown ends the program normally, both windows gone."""
    program = Program(args, tables)
    if not program.started:
        return finish(program)
    choose_message_task(program, MESSAGE)
    choose_countdown(program, 0, 0, 8)
    target = start_schedule(program, 8)
    if not check(target is not None and wait_for(program.warning, 5) is not None, "the warning window comes up"):
        return finish(program)
    session = SessionInhibitors(args.work)
    session.check_held()
    code = program.end()
    check(code == 0, "exit status %s after the main window was closed with the warning shown" % code)
    check(not run("xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid)).split(),
          "no window of the program is left")
    session.check_released("when the program ends")
    return 1 if failures else 0


def scenario_stop(args, tables):
    """中止 while a shut-down is pending: idle at once, the target line stays, the inhibitor is released,
    and the shut-down never comes."""
    logind = Logind(args.work)
    program = Program(args, tables)
    if not program.started:
        return finish(program)
    choose_countdown(program, 0, 0, 6)
    target = start_schedule(program, 6)
    if target is None:
        return finish(program)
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
    return finish(program)


def seconds_named(name):
    """The seconds a heard name names: "剩余时间：1分9秒 执行任务" 69, "剩余秒数：59" 59; None for others."""
    shown = name.split("：", 1)[1] if "：" in name else ""
    match = re.match(r"(?:(\d+)小时)?(?:(\d+)分)?(?:(\d+)秒)?", shown)
    if not match or not any(match.groups()):
        return int(shown) if shown.isdigit() else None
    hours, minutes, seconds = (int(g or 0) for g in match.groups())
    return hours * 3600 + minutes * 60 + seconds


def scenario_live_region(args, tables):
    """A 70-second countdown with the warning from 59 seconds: AT-SPI clients are told (the name-change
    signal) when the schedule starts, when the warning appears (its digits), and at 30, 10, 5, 4, 3, 2 and
    1 seconds left; never at the other seconds, though the line changes every second."""
    heard = []  # (L or D, the name a screen reader reads with the signal, the moment)

    def on_name(event):
        # What a screen reader reads on the signal: the source's name (the signal carries no text here).
        name = event.any_data if isinstance(event.any_data, str) else name_of(event.source)
        for mark, prefix in (("L", "剩余时间"), ("D", "剩余秒数")):
            if name.startswith(prefix):
                heard.append((mark, name, now()))

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    program = Program(args, tables)
    if not program.started:
        return finish(program)
    choose_message_task(program, "")
    choose_countdown(program, 0, 1, 10)
    target = start_schedule(program, 70)
    if target is None:
        return finish(program)
    wait_for(lambda: is_idle(program), 80, interval=0.02)
    wait_for(lambda: False, 0.5)  # signals still on their way
    pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")

    moments = ["%s%s" % (mark, seconds_named(name)) for mark, name, _ in heard]
    note("heard: " + " ".join(moments))
    for mark, name, _ in heard:
        check(name.startswith("剩余时间：" if mark == "L" else "剩余秒数："), "heard \"%s\"" % name)
    rest = ["D59", "L30", "L10", "L5", "L4", "L3", "L2", "L1"]
    check(len(moments) == len(rest) + 1, "%d signals over 70 seconds, 9 by the rule" % len(moments))
    if moments:
        # The first tick comes a second after 启动: 69 seconds left, 68 if that tick came late.
        check(moments[0] in ("L68", "L69", "L70"), "the start is announced: " + moments[0])
        check(moments[1:] == rest, "then the warning at 59 and the last seconds: " + " ".join(rest))
    # Each signal came at the moment its text names (the clock and the name agree to a second).
    for _, name, at in heard:
        left = (target - at).total_seconds()
        named = seconds_named(name)
        check(named is not None and left - 2 <= named <= left + 1, "\"%s\" heard with %.1f s left" % (name, left))
    return finish(program)


# High-contrast desktop palettes as KDE writes them (Qt's own KDE platform theme reads them), with the
# window colour, the highlight colour and where the pictures of the windows go. The theme derives the
# disabled text from the button colour: black on black in the dark one, grey on white in the light one.
KDEGLOBALS = """[Colors:Window]
BackgroundNormal={window}
ForegroundNormal={text}
[Colors:View]
BackgroundNormal={window}
ForegroundNormal={text}
[Colors:Button]
BackgroundNormal={window}
ForegroundNormal={text}
[Colors:Selection]
BackgroundNormal={highlight}
ForegroundNormal={highlighted}
"""
HIGH_CONTRAST_PALETTES = {
    # White on black, black on a cyan highlight.
    "dark": {"window": (0, 0, 0), "text": (255, 255, 255), "highlight": (26, 235, 255),
             "highlighted": (0, 0, 0), "picture": "main-window-high-contrast.png",
             "warning picture": "warning-window-high-contrast.png"},
    # Black on white, white on a purple highlight.
    "light": {"window": (255, 255, 255), "text": (0, 0, 0), "highlight": (55, 0, 110),
              "highlighted": (255, 255, 255), "picture": "main-window-high-contrast-light.png",
              "warning picture": "warning-window-high-contrast-light.png"},
}


def near(a, b):
    return max(abs(x - y) for x, y in zip(a, b)) <= 8


# The width of a radio button's or check box's mark at the left of its click area, short of its caption.
MARK_WIDTH = 13


def shown_areas(row, obj):
    """The parts of a control whose pixels show it, each named; none for a control that shows nothing of
    its own (a label without text). A group box is its frame's lower edge (its inside holds the other
    controls); a radio button or check box is itself and its mark, which its caption does not stand for."""
    x, y, w, h = extents(obj)
    name = row["name"]
    if row["kind"] == "label" and not label_text(row, obj):
        return []
    if row["kind"] == "group box":
        return [(name, (x, y + h - 4, w, 4))]
    if row["kind"] in ("radio button", "check box"):
        return [(name, (x, y, w, h)), (name + "'s mark", (x, y, MARK_WIDTH, h))]
    return [(name, (x, y, w, h))]


def check_controls_shown(program, window, controls, state, background, path):
    """Every control of `window` that is shown and shows something (the web view's page has colours of its
    own) holds both the background and a colour at 3:1 or more against it on the screen."""
    def measure():
        picture = contrast.Picture(extents(window), path)
        return [(name, contrast.shows(picture, area, background)) for name, area in areas]

    areas = []
    for row, obj in controls:
        if row["kind"] in NOT_WINDOWS or row["kind"] == "web view" or not showing(obj):
            continue
        areas.extend(shown_areas(row, obj))
    last = []

    def all_shown():
        last[:] = measure()
        return all(ok for _, (ok, _, _) in last)

    wait_for(all_shown, 3, 0.3)  # a change of state may still be on its way to the screen
    for name, (ok, has_background, strongest) in last:
        check(ok, "%s (%s) shows on %s: %s, its strongest colour %.1f:1" % (
            name, state, contrast.hex_of(background), "background seen" if has_background else "NO background",
            strongest))
    return len(areas)


def main_controls(program):
    return [(row, program.control(row["name"])) for row in program.tables.windows["main"]["controls"]
            if row["kind"] not in NOT_WINDOWS]


def high_contrast(which):
    """On a desktop whose palette is high-contrast, the windows take the palette's window colour and the
    red lines the highlight pair: no red is drawn, the highlight colour lies behind the target line's
    characters. Every control of both windows shows on the screen (its pixels measured) in each state it
    passes through: idle, 运行文件 chosen, pending with the warning window up."""
    palette = HIGH_CONTRAST_PALETTES[which]

    def scenario(args, tables):
        config = os.path.join(args.work, "high-contrast-config")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "kdeglobals"), "w", encoding="utf-8") as f:
            f.write(KDEGLOBALS.format(**{k: "%d,%d,%d" % v for k, v in palette.items() if "picture" not in k}))
        program = Program(args, tables, env={"QT_QPA_PLATFORMTHEME": "kde", "KDE_SESSION_VERSION": "5",
                                             "XDG_CONFIG_HOME": config})
        if not program.started:
            return finish(program)
        background = palette["window"]
        path = os.path.join(args.out, palette["picture"])
        os.makedirs(args.out, exist_ok=True)
        window = extents(program.main)
        line = extents(program.control("标签_关机时间"))

        def highlighted():
            picture = contrast.Picture(window, path)
            return any(near(c, palette["highlight"]) for c in picture.colours(line))

        check(wait_for(highlighted, 5, 0.3), "the target line is drawn on the highlight colour: %s" % path)
        red = fraction(path, (window[2], window[3], 0, 0), "r > 0.9 && g < 0.5 && b < 0.5")
        check(red == 0, "nothing is drawn in red (%.2f %% of the window)" % (red * 100))
        spot = contrast.Picture(window, os.path.join(args.work, "spot.png")).colours(
            (window[0] + 257, window[1] + 10, 1, 1))
        check(spot == {background}, "the window's background is the palette's window colour %s: %s" % (
            contrast.hex_of(background), " ".join(contrast.hex_of(c) for c in spot)))
        # The picture of the idle window stays where the other screenshots go.
        check_controls_shown(program, program.main, main_controls(program), "idle", background, path)

        choose(program, "单选框_运行文件")
        path_box = program.control("编辑框_文件路径")
        check(wait_for(lambda: enabled(path_box), 3), "运行文件 enables the path box")
        check_controls_shown(program, program.main, main_controls(program), "运行文件 chosen", background,
                             os.path.join(args.work, "run-file.png"))

        # A countdown that carries out nothing, long enough to see the main window pending before the
        # warning comes up at 60 seconds left.
        choose_message_task(program, "")
        choose_countdown(program, 0, 1, 5)
        if start_schedule(program, 65) is None:
            return finish(program)
        check(wait_for(lambda: countdown_line(program) != "", 3), "the countdown line runs")
        check_controls_shown(program, program.main, main_controls(program), "pending", background,
                             os.path.join(args.work, "pending.png"))
        warning = wait_for(program.warning, 10)
        if check(warning is not None, "the warning window comes up"):
            client = client_of(warning)
            controls = [(row, locate(client, row, tables)) for row in tables.windows["warning"]["controls"]
                        if row["kind"] not in NOT_WINDOWS]
            count = check_controls_shown(program, warning, controls, "pending", background,
                                         os.path.join(args.out, palette["warning picture"]))
            check(count >= 2, "%d controls of the warning window measured" % count)
            click(locate(client, tables["按钮_取消任务"], tables))
        wait_idle(program)
        return finish(program)

    return scenario


# ---- The command line ---------------------------------------------------------------------------------------


def pending_target(program, earliest, latest):
    """Waits for the schedule the arguments started (启动 disabled, 中止 enabled) and returns the target
    its line names, a moment from `earliest` to `latest`; None (with a failure) otherwise."""
    start, stop = program.control("按钮_启动"), program.control("按钮_中止")
    if not check(wait_for(lambda: not enabled(start) and enabled(stop), 5),
                 "the arguments pressed 启动: it is disabled and 中止 enabled"):
        return None
    line = name_of(program.control("标签_关机时间"))
    moment = earliest
    while moment <= latest:
        if line == SHOWN_PREFIX["标签_关机时间"] + moment_text(moment):
            check(True, "target line \"%s\"" % line)
            return moment
        moment += datetime.timedelta(seconds=1)
    check(False, "target line \"%s\" (expected %s .. %s)" % (line, moment_text(earliest), moment_text(latest)))
    return None


def run_alone(args, arguments, timeout=15):
    """Runs the program with `arguments` to its end; its exit status, standard output and error, and
    whether it showed a window of its own meanwhile."""
    process = subprocess.Popen([args.program, *arguments], cwd=args.work, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, env=dict(os.environ, XDG_SESSION_ID=SESSION_ID))
    Program.running.append(process)
    windows = set()
    deadline = time.monotonic() + timeout
    while process.poll() is None and time.monotonic() < deadline:
        windows.update(run("xdotool", "search", "--pid", str(process.pid)).split())
        time.sleep(0.05)
    try:
        out, err = process.communicate(timeout=max(0.1, deadline - time.monotonic()))
    except subprocess.TimeoutExpired:
        process.kill()
        out, err = process.communicate()
    return process.returncode, out.decode("utf-8", "replace"), err.decode("utf-8", "replace"), windows


def scenario_command_line_countdown(args, tables):
    """--in 0:00:12 --message --text 你好 --warn 5: the window is filled as a user fills it and 启动 is
    pressed; the warning comes up at 5 s and the message box shows 你好 at the target second."""
    launched = now()
    program = Program(args, tables, arguments=["--in", "0:00:12", "--message", "--text", "你好", "--warn", "5"])
    if not program.started:
        return finish(program)
    target = pending_target(program, launched + datetime.timedelta(seconds=12), now() + datetime.timedelta(seconds=12))
    if target is None:
        return finish(program)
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
    return finish(program)


def scenario_command_line_cancel(args, tables):
    """--at a minute ahead with --shutdown schedules the shut-down; a second process's --cancel ends it
    (exit 0), a third finds nothing pending (exit 1); neither opens a window, and logind is never asked."""
    logind = Logind(args.work)
    moment = now() + datetime.timedelta(seconds=60)
    program = Program(args, tables, arguments=["--shutdown", "--at", moment.strftime("%Y-%m-%d %H:%M:%S")])
    if not program.started:
        return finish(program)
    if pending_target(program, moment, moment) is None:
        return finish(program)
    check(checked(program.control("单选框_定时")) and checked(program.control("单选框_关闭计算机")),
          "定时任务 and 关闭计算机 are chosen")
    check(wait_for(logind.holds_idle_block, 3), "the idle inhibitor is held while pending")
    for expected, what in ((0, "ends the pending schedule"), (1, "finds nothing pending")):
        code, out, err, windows = run_alone(args, ["--cancel"])
        check(code == expected, "--cancel %s: exit status %s (expected %d)" % (what, code, expected))
        check(not windows and not out and not err, "--cancel shows no window and prints nothing (%s %r %r)" % (
            windows, out, err))
        if expected == 0:
            wait_idle(program, 3)
    check(holds_for(lambda: is_idle(program), 1), "the program stays idle")
    check(logind.calls("PowerOff") == [], "no shut-down was requested (%s)" % logind.calls("PowerOff"))
    check(not logind.holds_idle_block(), "the idle inhibitor is released")
    return finish(program)


def scenario_command_line_cancel_executing(args, tables):
    """Once the task's message box is open the task is being carried out: --cancel is refused (exit 1)
    and says so on standard error; the box stays, 中止 is not pressed, and the task goes on to its end."""
    program = Program(args, tables, arguments=["--in", "0:00:04", "--message", "--text", "照常执行", "--no-warn"])
    if not program.started:
        return finish(program)
    if not check(wait_for(program.message_box, 15) is not None, "the task's message box is open"):
        return finish(program)
    code, out, err, windows = run_alone(args, ["--cancel"])
    check(code == 1, "--cancel during the task: exit status %s (expected 1)" % code)
    expected = "进程 %d：任务已在执行，无法中止。\n" % program.process.pid
    check(err == expected and not out and not windows, "it says the task is already being carried out (%r)" % err)
    check(program.message_box() is not None and enabled(program.control("按钮_中止")),
          "the task goes on: the box is open and nothing was stopped")
    answer_message_box(program, "照常执行", 5)
    wait_idle(program)
    return finish(program)


def scenario_command_line_minimized(args, tables):
    """--minimized: the main window starts minimised with the schedule running; the warning window comes
    up on top all the same, and stays above the main window once the user restores it."""
    program = Program(args, tables, arguments=["--in", "0:00:10", "--message", "--text", "到点了", "--minimized"],
                      minimized=True)
    if program.app is None:
        return finish(program)

    def main_wid():
        found = run("xdotool", "search", "--pid", str(program.process.pid), "--name", "^%s$" % program.title)
        return int(found.split()[0]) if found.split() else None

    wid = wait_for(main_wid, 5)
    if check(wid is not None, "the main window has an X window"):
        check(wait_for(lambda: "_NET_WM_STATE_HIDDEN" in x_atoms(wid, "_NET_WM_STATE"), 3),
              "the main window is minimised (%s)" % " ".join(sorted(x_atoms(wid, "_NET_WM_STATE"))))
    warning = wait_for(program.warning, 10)
    if not check(warning is not None, "the warning window comes up while the main window is minimised"):
        return finish(program)
    warning_wid = x_window_for(program.process.pid, warning)
    check(warning_wid is not None and "_NET_WM_STATE_ABOVE" in x_atoms(warning_wid, "_NET_WM_STATE"),
          "the warning window is kept above")
    if wid is not None:
        xdotool("windowactivate", "--sync", wid)  # the user restores the main window
        program.main = wait_for(lambda: program._top_level(lambda w: name_of(w) == program.title), 5)
        if check(program.main is not None, "the restored main window shows"):
            check(not enabled(program.control("按钮_启动")) and enabled(program.control("按钮_中止")),
                  "the schedule the arguments started is pending")
            if warning_wid is not None:
                check(wait_for(lambda: above(warning_wid, wid), 2), "the warning lies above the main window")
    answer_message_box(program, "到点了", 12)
    return finish(program)


def scenario_command_line_run(args, tables):
    """--run with a name outside GBK, given relative to the caller's folder (not the program's), and a
    countdown: the box shows the exact name made absolute, and at the target second exactly that file
    runs."""
    folder = os.path.join(args.work, "命令行 测试")
    os.makedirs(folder, exist_ok=True)
    marker = os.path.join(folder, "标记 😀 程序")
    with open(marker, "w") as f:
        f.write(MARKER_SCRIPT)
    os.chmod(marker, 0o755)
    ran = os.path.join(folder, "ran.txt")
    launched = now()
    program = Program(args, tables, cwd=folder, arguments=["--run", os.path.basename(marker), "--in", "0:00:06"])
    if not program.started:
        return finish(program)
    target = pending_target(program, launched + datetime.timedelta(seconds=6), now() + datetime.timedelta(seconds=6))
    if target is None:
        return finish(program)
    check(checked(program.control("单选框_运行文件")), "运行文件 is the task")
    shown = text_of(program.control("编辑框_文件路径"))
    check(shown == marker, "the path box shows \"%s\" (expected \"%s\")" % (shown, marker))
    if check(wait_for(lambda: os.path.exists(ran) and open(ran).read().count("\n") >= 3, 12),
             "the marker program ran"):
        check_ran_at(now(), target)
        argv0 = open(ran).read().split("\n")[2]
        check(argv0 == marker, "it was started as exactly that file (%s)" % argv0)
    wait_idle(program)
    check(holds_for(lambda: program.message_box() is None, 1.5), "no failure box")
    return finish(program)


def scenario_command_line_texts(args, tables):
    """--help and -h print the usage on standard output, exit 0; each refused argument list prints the
    argument at fault, the reason and the usage on standard error and exits 2. No window either way."""
    past = (now() - datetime.timedelta(seconds=5)).strftime("%Y-%m-%d %H:%M:%S")
    document = os.path.join(args.work, "说明.txt")
    with open(document, "w") as f:
        f.write("not a program\n")
    os.chmod(document, 0o644)
    for arguments in (["--help"], ["-h"], ["--in", "5", "--help"]):
        code, out, err, windows = run_alone(args, arguments)
        check(code == 0 and out.startswith("用法：hezhou-timer [选项]\n") and "--cancel, -a" in out and not err and not windows,
              "%s: exit %s, usage on standard output (%d characters), nothing on standard error, no window" % (
                  " ".join(arguments), code, len(out)))
    refused = [
        (["--bogus"], "参数有误：--bogus\n不是本程序的选项。"),
        (["/s"], "参数有误：/s\n"),  # the Windows spelling is not taken here
        (["--in", "0:99:00"], "参数有误：--in 0:99:00\n倒计时应写作"),
        (["--shutdown", "--restart"], "参数有误：--restart\n只能给出一个任务。"),
        (["--cancel", "--in", "5"], "中止任务时不能带其他选项。"),
        (["--text", "😀"], "含有本程序无法显示的字符。"),
        (["--at"], "缺少这个选项的值。"),
        # A time with no task: the window's default (a forced shut-down) is never taken for one.
        (["--in", "5"], "参数有误：--in 5\n给出时间时必须同时给出任务"),
        (["--at", past, "--shutdown"], "参数有误：--at %s\n这一时刻已经过去。" % past),
        (["--run", "", "--in", "5"], "参数有误：--run \"\"\n要运行的文件路径为空。"),
        (["--run", "a\r\n"], "路径中不能有换行。"),
        # Relative to the caller's folder, where the scenario made none of these.
        (["--run", "no-such-program", "--in", "5"], "参数有误：--run no-such-program\n没有这个文件。"),
        (["--run", args.work], "这是文件夹，不是文件。"),
        (["--run", document, "--in", "5"], "这个文件不能执行"),
    ]
    for arguments, expected in refused:
        code, out, err, windows = run_alone(args, arguments)
        check(code == 2 and expected in err and "用法：" in err and not out and not windows,
              "%s: exit %s, standard error %r, no window (%s)" % (" ".join(arguments), code, err[:60], windows))
    return 1 if failures else 0


def scenario_screen_reader(args, tables):
    """With Orca listening, --in 0:00:30 --message --text 测试 --warn 15: the user hears the countdown at the
    announced seconds only (the first line, then 10, 5, 4, 3, 2 and 1), what the warning window is when it
    appears ("禾舟定时关机1.0：15秒后自动执行任务"), and the message box's text."""
    reader = ScreenReader(args.work)
    if not check(reader.ready(), "Orca runs and listens"):
        note(reader.why_not())
        reader.end()
        return 1
    launched = now()
    program = Program(args, tables, arguments=["--in", "0:00:30", "--message", "--text", "测试", "--warn", "15"])
    if not program.started:
        reader.end()
        return finish(program)
    target = pending_target(program, launched + datetime.timedelta(seconds=30), now() + datetime.timedelta(seconds=30))
    wid = x_window_for(program.process.pid, program.main)
    if wid is not None:
        xdotool("windowactivate", "--sync", wid)  # the user is in the main window
    box = wait_for(program.message_box, 45)
    wait_for(lambda: False, 3)  # Orca reads the box
    if check(box is not None, "the message box appears"):
        answer_message_box(program, "测试", 2)
    wait_idle(program)
    status = finish(program)
    spoken = reader.end()
    note("Orca said: " + " | ".join(text for _, text in spoken))
    if target is None:
        return 1

    title = program.title
    warned = [(at, text) for at, text in spoken if re.search(re.escape(title) + r"：1[45]秒后自动执行任务", text)]
    check(warned, "the warning window is announced by its name (\"%s：15秒后自动执行任务\")" % title)
    counted = [(at, seconds_named(text)) for at, text in spoken if text.removeprefix("通知").strip().startswith("剩余时间：")]
    heard = [left for _, left in counted]
    check(len(heard) == 7 and heard[0] in (28, 29, 30) and heard[1:] == [10, 5, 4, 3, 2, 1],
          "the seconds spoken are the first line's, 10, 5, 4, 3, 2 and 1: %s" % heard)
    # What names the time left: the countdown line, the warning's digits or its window. (The lead list's
    # item "15秒", read as --warn 15 sets it, names no time left.)
    others = [text for _, text in spoken
              if re.search(r"剩余|秒后自动执行任务", text)
              and not text.removeprefix("通知").strip().startswith("剩余时间：")
              and not re.search(re.escape(title) + r"：1[45]秒后自动执行任务", text)]
    check(not others, "no other time left is spoken: %s" % others)
    # The line says N seconds from N + 1 seconds left on; Orca speaks it after what it is saying already
    # (at the first line, the window it has just read out).
    for index, (at, left) in enumerate(counted):
        if at is None or left is None:
            continue
        remaining = (target - at).total_seconds()
        after = left + 1 - remaining
        check(-0.5 <= after <= (4 if index == 0 else 2.5),
              "\"%d秒\" spoken %.1f s after the line showed it (%.1f s left)" % (left, after, remaining))
    check(any(text == "测试" for _, text in spoken), "the message box's text is read")
    return 1 if failures else status


def print_tree(obj, depth=0):
    try:
        where = fmt_rect(extents(obj)) if "Component" in obj.get_interfaces() else ""
    except GLib.Error:
        where = "?"
    marks = " ".join(sorted(pyatspi.stateToString(s) for s in states(obj)))
    text = text_of(obj)
    print("%s%s \"%s\" %s [%s]%s" % ("  " * depth, role_of(obj), name_of(obj), where, marks,
                                     "" if text is None else " text \"%s\"" % text))
    if role_of(obj) not in ("list", "list box"):
        for child in children(obj):
            print_tree(child, depth + 1)


def scenario_tree(args, tables):
    """Not a test: prints the program's accessible tree, at start-up and with the warning shown."""
    program = Program(args, tables)
    if program.started:
        print_tree(program.app)
        choose_message_task(program, "")
        choose_countdown(program, 0, 0, 5)
        start_schedule(program, 5)
        if wait_for(program.warning, 5):
            print_tree(program.app)
    return finish(program)


SCENARIOS = {
    "tree": scenario_tree,
    "layout": scenario_layout,
    "countdown_message": scenario_countdown_message,
    "warning": scenario_warning,
    "shutdown": session_task("shutdown"),
    "restart": session_task("restart"),
    "logoff": session_task("logoff"),
    "shutdown_refused": scenario_shutdown_refused,
    "run_file": scenario_run_file,
    "run_file_gone": scenario_run_file_gone,
    "stop": scenario_stop,
    "esc_in_warning": scenario_esc_in_warning,
    "close_with_warning": scenario_close_with_warning,
    "command_line_countdown": scenario_command_line_countdown,
    "command_line_cancel": scenario_command_line_cancel,
    "command_line_cancel_executing": scenario_command_line_cancel_executing,
    "command_line_minimized": scenario_command_line_minimized,
    "command_line_run": scenario_command_line_run,
    "command_line_texts": scenario_command_line_texts,
    "live_region": scenario_live_region,
    "high_contrast": high_contrast("dark"),
    "high_contrast_light": high_contrast("light"),
    "screen_reader": scenario_screen_reader,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    parser.add_argument("--program", required=True)
    parser.add_argument("--tables", required=True)
    parser.add_argument("--drag-source", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    if not os.access(args.program, os.X_OK):
        print("FAIL no program at %s" % args.program)
        return 1
    tables = Tables(args.tables)
    # The registry must be up before the program starts, or the program never joins it.
    desktop = pyatspi.Registry.getDesktop(0)
    desktop.set_cache_mask(Atspi.Cache.NONE)
    if not check(wait_for(lambda: desktop.childCount >= 0, 10) is not None, "the accessibility registry answers"):
        return 1
    started = time.monotonic()
    try:
        status = SCENARIOS[args.scenario](args, tables)
    finally:
        for process in Program.running:
            if process.poll() is None:
                process.kill()
                process.wait()
    print("%s: %s in %.1f s" % (args.scenario, "FAIL" if status else "ok", time.monotonic() - started), flush=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
