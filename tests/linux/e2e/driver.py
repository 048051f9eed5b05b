#!/usr/bin/python3
"""End-to-end driver of the Linux program: runs one scenario, scenarios/SCENARIO.py.

Each scenario starts the real binary and uses it as a user does: the mouse and the keyboard through
xdotool; what the user sees through AT-SPI (names, roles, states, extents), X11 (window states,
stacking) and the screen; what the system was asked through the mock logind on the private system bus.
A scenario file holds one function, scenario(args, tables); what every scenario shares is here: the
accessibility registry is waited for, a program the scenario left running is closed with its exit
status checked, every process it started is ended whatever happened, and the result is printed.
Checks print "ok"/"FAIL"/"note" lines; the driver exits with 1 when one failed.

Run inside harness.sh, which makes the display, the buses and the mock:
    driver.py SCENARIO --program PATH --tables PATH --drag-source PATH --out DIR --work DIR
"""

import argparse
import os
import runpy
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import pyatspi  # noqa: E402

import report  # noqa: E402
from program import Program, finish  # noqa: E402
from report import check, wait_for  # noqa: E402
from tables import Tables  # noqa: E402

SCENARIOS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "scenarios")


def load(name):
    """The scenario function of scenarios/NAME.py."""
    # Run by path: a scenario may share its name with a helper module beside this file.
    return runpy.run_path(os.path.join(SCENARIOS, name + ".py"), run_name="scenario_" + name)["scenario"]


def main():
    names = sorted(f[:-3] for f in os.listdir(SCENARIOS) if f.endswith(".py"))
    parser = argparse.ArgumentParser()
    parser.add_argument("scenario", choices=names)
    parser.add_argument("--program", required=True)
    parser.add_argument("--tables", required=True)
    parser.add_argument("--drag-source", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    if not os.access(args.program, os.X_OK):
        print("FAIL no program at %s" % args.program)
        return 1
    scenario = load(args.scenario)
    tables = Tables(args.tables)
    # The registry must be up before the program starts, or the program never joins it.
    desktop = pyatspi.Registry.getDesktop(0)
    desktop.set_cache_mask(Atspi.Cache.NONE)
    if not check(wait_for(lambda: desktop.childCount >= 0, 10) is not None, "the accessibility registry answers"):
        return 1
    started = time.monotonic()
    try:
        try:
            scenario(args, tables)
        except report.Stop:
            pass  # a check the scenario needed failed: what it started is closed all the same
        for program in Program.runs:
            if not program.ended:
                finish(program)
    finally:
        for process in Program.running:
            if process.poll() is None:
                process.kill()
                process.wait()
    status = 1 if report.failures else 0
    print("%s: %s in %.1f s" % (args.scenario, "FAIL" if status else "ok", time.monotonic() - started), flush=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
