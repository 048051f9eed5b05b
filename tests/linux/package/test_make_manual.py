#!/usr/bin/python3
"""make_manual.py against a small usage: the pages it writes, and where it refuses to write them.

    test_make_manual.py PATH/make_manual.py
"""

import os
import subprocess
import sys
import tempfile
import unittest

GENERATOR = ""

USAGE = """用法：hezhou-timer [选项]
不带选项时照常打开窗口。
时间（给出时间即按下“启动”）：
  --in, -t H:MM:SS 或秒数　倒计时任务，最多 9999:59:59
其他：
  --warn N　提前 N 秒（1 到 60）
  --cancel, -a　中止所有待执行任务
退出码：0 成功；1 --cancel 时没有可中止的任务；2 参数有误。
"""

ENGLISH = {
    "group 时间": "Time",
    "--in": "H:MM:SS|SECONDS\tA countdown, at most 9999:59:59.",
    "group 其他": "Other",
    "--warn": "N\tWarn N seconds ahead (1 to 60).",
    "--cancel": "\tEnd every pending schedule.",
    "exit 0": "Success.",
    "exit 1": "--cancel found nothing.",
    "exit 2": "Refused.",
}

TEMPLATE = """.TH T 1 "@DATE@" "t @VERSION@"
.SH OPTIONS
@OPTIONS@
.SH EXIT STATUS
@EXIT_STATUS@
"""


class Generator(unittest.TestCase):
    def generate(self, english, usage=USAGE):
        """Runs the generator over a program printing `usage`; returns its exit code, stderr and pages."""
        folder = tempfile.mkdtemp(prefix="hz-manual.")
        program = os.path.join(folder, "program")
        with open(program, "w", encoding="utf-8") as f:
            f.write("#!/bin/sh\ncat <<'USAGE'\n%sUSAGE\n" % usage)
        os.chmod(program, 0o755)
        with open(os.path.join(folder, "usage.en.tsv"), "w", encoding="utf-8") as f:
            f.write("# comment\n" + "".join("%s\t%s\n" % item for item in english.items()))
        pages = []
        arguments = []
        for name in ("t.1.in", "t.zh_CN.1.in"):
            with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
                f.write(TEMPLATE)
            arguments += [os.path.join(folder, name), os.path.join(folder, name[:-3])]
            pages.append(os.path.join(folder, name[:-3]))
        result = subprocess.run([sys.executable, GENERATOR, program, "9.9", "2030-01-02",
                                 os.path.join(folder, "usage.en.tsv")] + arguments, capture_output=True, text=True)
        texts = []
        for page in pages:
            if os.path.exists(page):
                with open(page, encoding="utf-8") as f:
                    texts.append(f.read())
        return result.returncode, result.stderr, texts

    def test_pages_hold_every_option_and_exit_code(self):
        code, error, (english, chinese) = self.generate(ENGLISH)
        self.assertEqual(code, 0, error)
        for page in (english, chinese):
            self.assertIn('.TH T 1 "2030-01-02" "t 9.9"', page)
            self.assertIn("\\fB\\-\\-in\\fR, \\fB\\-t\\fR", page)
            self.assertIn("\\fB\\-\\-cancel\\fR, \\fB\\-a\\fR\n", page)
            self.assertIn(".SH EXIT STATUS\n.TP\n.B 0\n", page)
            self.assertIn(".TP\n.B 2\n", page)
        self.assertIn("\\fIH:MM:SS|SECONDS\\fR\nA countdown, at most 9999:59:59.", english)
        self.assertIn(".SS Time\n", english)
        self.assertIn("\\fIH:MM:SS\\ 或秒数\\fR\n倒计时任务，最多 9999:59:59", chinese)
        self.assertIn(".SS 时间（给出时间即按下“启动”）\n", chinese)
        self.assertIn("不带选项时照常打开窗口。\n", chinese)
        self.assertIn(".B 1\n\\-\\-cancel 时没有可中止的任务\n", chinese)

    def test_refuses_english_that_differs_from_the_usage(self):
        without = lambda key: {k: v for k, v in ENGLISH.items() if k != key}
        cases = [
            ("an option without English", without("--warn"), "no English for --warn"),
            ("an exit code without English", without("exit 2"), "no English for exit 2"),
            ("a heading without English", without("group 其他"), "no English for group 其他"),
            ("English for an option the usage lacks", dict(ENGLISH, **{"--gone": "\tGone."}), "--help lacks: --gone"),
            ("a range's bound dropped", dict(ENGLISH, **{"--warn": "N\tWarn N seconds ahead (1 to 59)."}),
             "--warn lacks 60"),
            ("an option named by an exit code dropped", dict(ENGLISH, **{"exit 1": "Nothing ended."}),
             "exit 1 lacks --cancel"),
        ]
        for what, english, message in cases:
            with self.subTest(what):
                code, error, pages = self.generate(english)
                self.assertNotEqual(code, 0)
                self.assertIn(message, error)
                self.assertEqual(pages, [])

    def test_a_new_exit_code_in_the_usage_needs_its_english(self):
        usage = USAGE.replace("2 参数有误。", "2 参数有误；3 会话总线不可用。")
        code, error, _ = self.generate(ENGLISH, usage)
        self.assertNotEqual(code, 0)
        self.assertIn("no English for exit 3", error)
        code, error, (english, chinese) = self.generate(dict(ENGLISH, **{"exit 3": "No session bus."}), usage)
        self.assertEqual(code, 0, error)
        self.assertIn(".B 3\nNo session bus.\n", english)
        self.assertIn(".B 3\n会话总线不可用\n", chinese)


if __name__ == "__main__":
    GENERATOR = sys.argv.pop(1)
    unittest.main()
