"""What the user sees of the program on the accessibility bus (AT-SPI): names, roles, states, extents,
the tree of children."""

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402

import pyatspi  # noqa: E402


def states(obj):
    if obj is None:
        return set()
    try:
        return set(obj.getState().getStates())
    except GLib.Error:
        return set()


def showing(obj):
    return obj is not None and pyatspi.STATE_SHOWING in states(obj)


def enabled(obj):
    s = states(obj)
    return pyatspi.STATE_ENABLED in s or pyatspi.STATE_SENSITIVE in s


def checked(obj):
    return pyatspi.STATE_CHECKED in states(obj)


def focused(obj):
    return pyatspi.STATE_FOCUSED in states(obj)


def extents(obj):
    e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def name_of(obj):
    if obj is None:
        return ""
    try:
        return obj.name or ""
    except GLib.Error:
        return ""


def role_of(obj):
    if obj is None:
        return "none"
    try:
        return obj.getRoleName()
    except GLib.Error:
        return "?"


def text_of(obj):
    if obj is None:
        return None
    try:
        if "Text" in obj.get_interfaces():
            return obj.queryText().getText(0, -1)
    except GLib.Error:
        pass
    return None


def children(obj):
    if obj is None:
        return []
    try:
        return [c for c in (obj.getChildAtIndex(i) for i in range(obj.childCount)) if c is not None]
    except GLib.Error:
        return []


def descendants(obj, depth=8):
    out = []
    for child in children(obj):
        out.append(child)
        if depth > 1:
            out.extend(descendants(child, depth - 1))
    return out


def same(a, b):
    return a is not None and b is not None and a.get_process_id() == b.get_process_id() and a.path == b.path


def client_of(window):
    """The part of a top-level window its controls are placed in: the window itself, or the one unnamed
    container that fills it inside a border the program draws (the warning window's dialog frame)."""
    kids = children(window)
    if len(kids) == 1 and role_of(kids[0]) in ("filler", "panel") and not name_of(kids[0]) and children(kids[0]):
        return kids[0]
    return window


def relative(ext, origin):
    return (ext[0] - origin[0], ext[1] - origin[1], ext[2], ext[3])


def fmt_rect(r):
    return "%d,%d %dx%d" % tuple(r)
