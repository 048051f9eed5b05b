"""--help and -h print the usage on standard output, exit 0; each refused argument list prints the
argument at fault, the reason and the usage on standard error and exits 2. No window either way."""

import datetime
import os

from program import run_alone
from report import check
from steps import now


def scenario(args, tables):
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
