"""Once the task's message box is open the task is being carried out: --cancel is refused (exit 1)
and says so on standard error; the box stays, 中止 stays disabled (it is from the task's start: no stop
can look accepted), and the task goes on to its end."""

from accessible import enabled
from program import run_alone
from report import Stop, check, wait_for
from steps import answer_message_box, start, wait_idle


def scenario(args, tables):
    program = start(args, tables, arguments=["--in", "0:00:04", "--message", "--text", "照常执行", "--no-warn"])
    if not check(wait_for(program.message_box, 15) is not None, "the task's message box is open"):
        raise Stop
    code, out, err, windows = run_alone(args, ["--cancel"])
    check(code == 1, "--cancel during the task: exit status %s (expected 1)" % code)
    expected = "进程 %d：任务已在执行，无法中止。\n" % program.process.pid
    check(err == expected and not out and not windows, "it says the task is already being carried out (%r)" % err)
    check(program.message_box() is not None and not enabled(program.control("按钮_中止"))
          and not enabled(program.control("按钮_启动")),
          "the task goes on: the box is open, 中止 disabled and 启动 too (nothing was stopped)")
    answer_message_box(program, "照常执行", 5)
    wait_idle(program)
