"""The program under test: one run found on the accessibility bus by its process id, closed as its
close button does; and runs of it to their end (the command line's answers)."""

import os
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import pyatspi  # noqa: E402

from accessible import children, client_of, descendants, name_of, role_of, same, showing  # noqa: E402
from report import check, note, wait_for  # noqa: E402
from tables import ROLES, SHOWN_PREFIX, locate  # noqa: E402
from x11 import key, run, x_window_for, xdotool  # noqa: E402

# The session named in the program's environment, as a desktop session names it.
SESSION_ID = "e2e-session-7"


class Program:
    """One run of the program, found on the accessibility bus by its process id."""

    running = []  # every run, ended at the driver's exit whatever happened
    runs = []  # every Program: the driver closes those the scenario left open, checking their exit status

    def __init__(self, args, tables, cwd=None, arguments=(), minimized=False, env=None):
        self.args = args
        self.tables = tables
        self.title = tables.windows["main"]["title"]
        self.found = {}
        self.ended = False
        Program.runs.append(self)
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
        self.ended = True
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


def run_alone(args, arguments, timeout=15, env=None):
    """Runs the program with `arguments` (and `env` added to its environment) to its end; its exit
    status, standard output and error, and whether it showed a window of its own meanwhile."""
    process = subprocess.Popen([args.program, *arguments], cwd=args.work, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE,
                               env=dict(os.environ, XDG_SESSION_ID=SESSION_ID, **(env or {})))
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


def finish(program):
    """Closes the program's main window and checks that it ended with status 0."""
    code = program.end()
    check(code == 0, "exit status %s after the main window was closed" % code)
