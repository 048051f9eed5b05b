"""The window tables (as e2e_window_tables prints them from the rows the program is built from), and
finding the accessible that shows a table row."""

import json
import subprocess

import pyatspi

from accessible import children, extents, name_of, relative, role_of, states, text_of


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
