"""The program on a high-contrast desktop of black on white (high_contrast_desktop.py)."""

from high_contrast_desktop import high_contrast


def scenario(args, tables):
    high_contrast("light", args, tables)
