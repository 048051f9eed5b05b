"""What the screen shows of a control, measured on its pixels: whether its rectangle holds both the
background and a colour that stands out from it (its text, indicator or frame) by WCAG's contrast ratio."""

import re
import subprocess

# What a text, an indicator or a frame must reach against the background to be seen.
LEAST_CONTRAST = 3.0


def luminance(rgb):
    def channel(value):
        value /= 255.0
        return value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4

    r, g, b = rgb
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    x, y = luminance(a), luminance(b)
    return (max(x, y) + 0.05) / (min(x, y) + 0.05)


def hex_of(rgb):
    return "#%02x%02x%02x" % tuple(rgb)


class Picture:
    """A part of the screen, grabbed once: `area` is x, y, width, height in screen pixels."""

    def __init__(self, area, path):
        x, y, w, h = area
        self.origin = (x, y)
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", path],
                       capture_output=True, check=True)
        data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
        # Binary PPM: "P6", width, height and the largest value, each followed by one white space, then
        # the pixels.
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        if header is None:
            raise RuntimeError("%s: not an 8-bit picture" % path)
        self.width, self.height = int(header.group(1)), int(header.group(2))
        self.pixels = data[header.end():]

    def colours(self, rect):
        """The colours of the screen rectangle `rect` (x, y, width, height) that lie in the picture."""
        x, y, w, h = rect
        left, top = max(0, x - self.origin[0]), max(0, y - self.origin[1])
        right, bottom = min(self.width, x - self.origin[0] + w), min(self.height, y - self.origin[1] + h)
        found = set()
        for row in range(top, bottom):
            line = self.pixels[(row * self.width + left) * 3:(row * self.width + right) * 3]
            found.update(zip(line[0::3], line[1::3], line[2::3]))
        return found


def shows(picture, rect, background):
    """Whether `rect` holds the background and a colour at LEAST_CONTRAST or more against it; with the
    strongest contrast found, to be told when it does not."""
    colours = picture.colours(rect)
    has_background = any(contrast(c, background) < 1.05 for c in colours)
    strongest = max((contrast(c, background) for c in colours), default=1.0)
    return has_background and strongest >= LEAST_CONTRAST, has_background, strongest
