"""The layout's checks: each control against its table row (kind, name, content, states, place), the
stacking order, each window's frame, and what the screen shows of the windows."""

import os
import re
import subprocess

import pyatspi

from accessible import checked, children, enabled, extents, fmt_rect, name_of, relative, role_of, showing
from accessible import states, text_of
from report import check, note, wait_for
from tables import NOT_WINDOWS, ROLES, SHOWN_PREFIX, combo_items, combo_text, expected_name, name_fits
from x11 import frame_extents, run, screen_size, x_atoms, x_property, x_window_for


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
