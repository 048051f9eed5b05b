"""--minimized: the main window starts minimised with the schedule running; the warning window comes
up on top all the same, and stays above the main window once the user restores it."""

from accessible import enabled, name_of
from program import Program
from report import Stop, check, wait_for
from steps import answer_message_box
from x11 import above, run, x_atoms, x_window_for, xdotool


def scenario(args, tables):
    program = Program(args, tables, arguments=["--in", "0:00:10", "--message", "--text", "到点了", "--minimized"],
                      minimized=True)
    if program.app is None:
        raise Stop

    def main_wid():
        found = run("xdotool", "search", "--pid", str(program.process.pid), "--name", "^%s$" % program.title)
        return int(found.split()[0]) if found.split() else None

    wid = wait_for(main_wid, 5)
    if check(wid is not None, "the main window has an X window"):
        check(wait_for(lambda: "_NET_WM_STATE_HIDDEN" in x_atoms(wid, "_NET_WM_STATE"), 3),
              "the main window is minimised (%s)" % " ".join(sorted(x_atoms(wid, "_NET_WM_STATE"))))
    warning = wait_for(program.warning, 10)
    if not check(warning is not None, "the warning window comes up while the main window is minimised"):
        raise Stop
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
