"""The X11 side: the mouse and the keyboard through xdotool, window states, frames and stacking through
xprop, xwininfo and xdpyinfo."""

import re
import subprocess

from accessible import extents
from report import wait_for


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
