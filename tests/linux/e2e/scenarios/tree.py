"""Not a test: prints the program's accessible tree, at start-up and with the warning shown."""

from gi.repository import GLib
import pyatspi

from accessible import children, extents, fmt_rect, name_of, role_of, states, text_of
from program import Program
from report import wait_for
from steps import choose_countdown, choose_message_task, start_schedule


def scenario(args, tables):
    program = Program(args, tables)
    if program.started:
        print_tree(program.app)
        choose_message_task(program, "")
        choose_countdown(program, 0, 0, 5)
        start_schedule(program, 5)
        if wait_for(program.warning, 5):
            print_tree(program.app)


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
