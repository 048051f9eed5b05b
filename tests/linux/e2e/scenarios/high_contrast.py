"""The program on a high-contrast desktop of white on black (high_contrast_desktop.py)."""

from high_contrast_desktop import high_contrast


def scenario(args, tables):
    high_contrast("dark", args, tables)
