"""The program on a desktop whose palette is high-contrast, its windows measured on the screen."""

import os

import contrast
from accessible import client_of, enabled, extents, showing
from layout_checks import fraction
from report import Stop, check, wait_for
from steps import choose, choose_countdown, choose_message_task, countdown_line, start, start_schedule, wait_idle
from tables import NOT_WINDOWS, label_text, locate
from x11 import click


# High-contrast desktop palettes as KDE writes them (Qt's own KDE platform theme reads them), with the
# window colour, the highlight colour and where the pictures of the windows go. The theme derives the
# disabled text from the button colour: black on black in the dark one, grey on white in the light one.
KDEGLOBALS = """[Colors:Window]
BackgroundNormal={window}
ForegroundNormal={text}
[Colors:View]
BackgroundNormal={window}
ForegroundNormal={text}
[Colors:Button]
BackgroundNormal={window}
ForegroundNormal={text}
[Colors:Selection]
BackgroundNormal={highlight}
ForegroundNormal={highlighted}
"""


HIGH_CONTRAST_PALETTES = {
    # White on black, black on a cyan highlight.
    "dark": {"window": (0, 0, 0), "text": (255, 255, 255), "highlight": (26, 235, 255),
             "highlighted": (0, 0, 0), "picture": "main-window-high-contrast.png",
             "warning picture": "warning-window-high-contrast.png"},
    # Black on white, white on a purple highlight.
    "light": {"window": (255, 255, 255), "text": (0, 0, 0), "highlight": (55, 0, 110),
              "highlighted": (255, 255, 255), "picture": "main-window-high-contrast-light.png",
              "warning picture": "warning-window-high-contrast-light.png"},
}


def near(a, b):
    return max(abs(x - y) for x, y in zip(a, b)) <= 8


# The width of a radio button's or check box's mark at the left of its click area, short of its caption.
MARK_WIDTH = 13


def shown_areas(row, obj):
    """The parts of a control whose pixels show it, each named; none for a control that shows nothing of
    its own (a label without text). A group box is its frame's lower edge (its inside holds the other
    controls); a radio button or check box is itself and its mark, which its caption does not stand for."""
    x, y, w, h = extents(obj)
    name = row["name"]
    if row["kind"] == "label" and not label_text(row, obj):
        return []
    if row["kind"] == "group box":
        return [(name, (x, y + h - 4, w, 4))]
    if row["kind"] in ("radio button", "check box"):
        return [(name, (x, y, w, h)), (name + "'s mark", (x, y, MARK_WIDTH, h))]
    return [(name, (x, y, w, h))]


def check_controls_shown(program, window, controls, state, background, path):
    """Every control of `window` that is shown and shows something (the web view's page has colours of its
    own) holds both the background and a colour at 3:1 or more against it on the screen."""
    def measure():
        picture = contrast.Picture(extents(window), path)
        return [(name, contrast.shows(picture, area, background)) for name, area in areas]

    areas = []
    for row, obj in controls:
        if row["kind"] in NOT_WINDOWS or row["kind"] == "web view" or not showing(obj):
            continue
        areas.extend(shown_areas(row, obj))
    last = []

    def all_shown():
        last[:] = measure()
        return all(ok for _, (ok, _, _) in last)

    wait_for(all_shown, 3, 0.3)  # a change of state may still be on its way to the screen
    for name, (ok, has_background, strongest) in last:
        check(ok, "%s (%s) shows on %s: %s, its strongest colour %.1f:1" % (
            name, state, contrast.hex_of(background), "background seen" if has_background else "NO background",
            strongest))
    return len(areas)


def main_controls(program):
    return [(row, program.control(row["name"])) for row in program.tables.windows["main"]["controls"]
            if row["kind"] not in NOT_WINDOWS]


def high_contrast(which, args, tables):
    """On a desktop whose palette is high-contrast, the windows take the palette's window colour and the
    red lines the highlight pair: no red is drawn, the highlight colour lies behind the target line's
    characters. Every control of both windows shows on the screen (its pixels measured) in each state it
    passes through: idle, 运行文件 chosen, pending with the warning window up."""
    palette = HIGH_CONTRAST_PALETTES[which]
    config = os.path.join(args.work, "high-contrast-config")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "kdeglobals"), "w", encoding="utf-8") as f:
        f.write(KDEGLOBALS.format(**{k: "%d,%d,%d" % v for k, v in palette.items() if "picture" not in k}))
    program = start(args, tables, env={"QT_QPA_PLATFORMTHEME": "kde", "KDE_SESSION_VERSION": "5",
                                       "XDG_CONFIG_HOME": config})
    background = palette["window"]
    path = os.path.join(args.out, palette["picture"])
    os.makedirs(args.out, exist_ok=True)
    window = extents(program.main)
    line = extents(program.control("标签_关机时间"))

    def highlighted():
        picture = contrast.Picture(window, path)
        return any(near(c, palette["highlight"]) for c in picture.colours(line))

    check(wait_for(highlighted, 5, 0.3), "the target line is drawn on the highlight colour: %s" % path)
    red = fraction(path, (window[2], window[3], 0, 0), "r > 0.9 && g < 0.5 && b < 0.5")
    check(red == 0, "nothing is drawn in red (%.2f %% of the window)" % (red * 100))
    spot = contrast.Picture(window, os.path.join(args.work, "spot.png")).colours(
        (window[0] + 257, window[1] + 10, 1, 1))
    check(spot == {background}, "the window's background is the palette's window colour %s: %s" % (
        contrast.hex_of(background), " ".join(contrast.hex_of(c) for c in spot)))
    # The picture of the idle window stays where the other screenshots go.
    check_controls_shown(program, program.main, main_controls(program), "idle", background, path)

    choose(program, "单选框_运行文件")
    path_box = program.control("编辑框_文件路径")
    check(wait_for(lambda: enabled(path_box), 3), "运行文件 enables the path box")
    check_controls_shown(program, program.main, main_controls(program), "运行文件 chosen", background,
                         os.path.join(args.work, "run-file.png"))

    # A countdown that carries out nothing, long enough to see the main window pending before the
    # warning comes up at 60 seconds left.
    choose_message_task(program, "")
    choose_countdown(program, 0, 1, 5)
    if start_schedule(program, 65) is None:
        raise Stop
    check(wait_for(lambda: countdown_line(program) != "", 3), "the countdown line runs")
    check_controls_shown(program, program.main, main_controls(program), "pending", background,
                         os.path.join(args.work, "pending.png"))
    warning = wait_for(program.warning, 10)
    if check(warning is not None, "the warning window comes up"):
        client = client_of(warning)
        controls = [(row, locate(client, row, tables)) for row in tables.windows["warning"]["controls"]
                    if row["kind"] not in NOT_WINDOWS]
        count = check_controls_shown(program, warning, controls, "pending", background,
                                     os.path.join(args.out, palette["warning picture"]))
        check(count >= 2, "%d controls of the warning window measured" % count)
        click(locate(client, tables["按钮_取消任务"], tables))
    wait_idle(program)
