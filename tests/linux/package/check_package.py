#!/usr/bin/python3
"""Checks the Linux edition's Debian package and the tree it unpacks to.

    check_package.py PACKAGE.deb UNPACKED_DIR       (UNPACKED_DIR: dpkg-deb -x PACKAGE.deb UNPACKED_DIR)

lintian (no error; a warning only when docs/linux.md explains it, listed below), desktop-file-validate,
appstreamcli validate, then the tree: the program, the desktop entry whose Exec and Icon resolve to
installed files, the icon at each hicolor size in an image of that size, the metainfo naming the
entry and the package's version, the copyright and changelog, the manual pages (English and Chinese:
rendered without a warning, with every option and exit code that the installed program's --help
prints), the dependencies, and a control archive of `control` and `md5sums` alone (no maintainer
script runs at install). Prints "ok" or
"FAIL" lines and exits with 1 when a check failed.
"""

import configparser
import gzip
import io
import os
import re
import shutil
import struct
import subprocess
import sys
import tarfile
import xml.etree.ElementTree as ElementTree

# lintian's warnings that "The Debian package" in docs/linux.md explains, each with the reason.
EXPLAINED_WARNINGS = {
}

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
PACKAGE = "hezhou-timer"

failures = 0


def check(condition, what):
    global failures
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures += 1
    return bool(condition)


def run(command):
    result = subprocess.run(command, capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def control_field(deb, field):
    return subprocess.run(["dpkg-deb", "-f", deb, field], capture_output=True, text=True).stdout.strip()


def check_lintian(deb):
    # Every instance of a tag; informational tags shown too, for the reader.
    code, output = run(["lintian", "--tag-display-limit", "0", "-I", "--fail-on", "none", deb])
    print(output.rstrip())
    tags = [line.split(": ", 2) for line in output.splitlines() if re.match(r"^[EWIPX]: ", line)]
    errors = [line for line in output.splitlines() if line.startswith("E: ")]
    check(code == 0, "lintian ran")
    check(not errors, "lintian reports no error")
    unexplained = sorted({t[2].split()[0] for t in tags if t[0] == "W" and t[2].split()[0] not in EXPLAINED_WARNINGS})
    check(not unexplained, "every lintian warning is one docs/linux.md explains%s" % (
        "" if not unexplained else ": not " + ", ".join(unexplained)))


def check_desktop_entry(root):
    entry_path = os.path.join(root, "usr/share/applications/%s.desktop" % PACKAGE)
    if not check(os.path.isfile(entry_path), "the desktop entry is /usr/share/applications/%s.desktop" % PACKAGE):
        return None
    code, output = run(["desktop-file-validate", entry_path])
    check(code == 0 and not output.strip(), "desktop-file-validate passes%s" % (": " + output.strip() if output.strip() else ""))

    parser = configparser.RawConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    parser.read(entry_path, encoding="utf-8")
    entry = parser["Desktop Entry"]
    check(entry.get("Name") == "禾舟定时关机", "Name is 禾舟定时关机 (%s)" % entry.get("Name"))
    check(entry.get("Name[en]") == "Hezhou Timer", "Name[en] is Hezhou Timer (%s)" % entry.get("Name[en]"))
    check("Utility" in entry.get("Categories", "").split(";"), "Categories holds Utility")

    # Exec's command as a desktop would run it: an absolute path, else a name looked up in PATH, where
    # /usr/bin is.
    command = entry.get("Exec", "").split()[0] if entry.get("Exec", "").split() else ""
    target = command if command.startswith("/") else "/usr/bin/" + command
    installed = os.path.join(root, target.lstrip("/"))
    check(command and os.path.isfile(installed) and os.access(installed, os.X_OK),
          "Exec (%s) resolves to the installed program %s" % (entry.get("Exec"), target))
    check(target == "/usr/bin/%s" % PACKAGE, "that program is /usr/bin/%s" % PACKAGE)

    icon = entry.get("Icon", "")
    for size in ICON_SIZES:
        path = os.path.join(root, "usr/share/icons/hicolor/%dx%d/apps/%s.png" % (size, size, icon))
        found = os.path.isfile(path) and png_size(path)
        check(found == (size, size), "Icon %s at %dx%d is a %dx%d PNG (%s)" % (icon, size, size, size, size, found))
    return entry_path


def check_metainfo(root, deb):
    folder = os.path.join(root, "usr/share/metainfo")
    files = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    if not check(len(files) == 1 and files[0].endswith(".metainfo.xml"), "one metainfo file in /usr/share/metainfo (%s)" % files):
        return
    path = os.path.join(folder, files[0])
    code, output = run(["appstreamcli", "validate", "--no-net", "--explain", path])
    check(code == 0, "appstreamcli validate --no-net passes\n" + output.rstrip())
    code, output = run(["appstreamcli", "validate-tree", "--no-net", root])
    check(code == 0, "appstreamcli validate-tree --no-net passes over the unpacked tree\n" + output.rstrip())

    component = ElementTree.parse(path).getroot()
    cid = component.findtext("id", "")
    check(files[0] == cid + ".metainfo.xml", "the file is named after the component id %s" % cid)
    check(re.fullmatch(r"[a-z][a-z0-9]*(\.[A-Za-z0-9_]+){2,}", cid) is not None, "the id is reverse DNS")
    launchable = component.findtext("launchable", "")
    check(launchable == PACKAGE + ".desktop" and
          os.path.isfile(os.path.join(root, "usr/share/applications", launchable)),
          "its launchable is the installed desktop entry (%s)" % launchable)
    versions = [r.get("version") for r in component.iter("release")]
    version = control_field(deb, "Version")
    check(versions[:1] == [version], "its newest release is the package's version %s (%s)" % (version, versions))


def check_control_archive(deb):
    # Maintainer scripts (preinst, postinst, prerm, postrm, config, triggers) run as root when the
    # package is installed or removed; this package needs none, so it carries none.
    listing = subprocess.run(["dpkg-deb", "--ctrl-tarfile", deb], capture_output=True)
    names = []
    if listing.returncode == 0:
        with tarfile.open(fileobj=io.BytesIO(listing.stdout)) as archive:
            names = sorted(os.path.normpath(m.name) for m in archive.getmembers() if not m.isdir())
    check(names == ["control", "md5sums"], "the control archive holds only control and md5sums (%s)" % names)


def check_tree(root, deb):
    program = os.path.join(root, "usr/bin", PACKAGE)
    check(os.path.isfile(program) and os.access(program, os.X_OK), "/usr/bin/%s is an executable file" % PACKAGE)
    if shutil.which("file"):
        code, output = run(["file", "-b", program])
        check("ELF" in output and "not stripped" not in output, "it is a stripped ELF program (%s)" % output.strip())
    doc = os.path.join(root, "usr/share/doc", PACKAGE)
    check(os.path.isfile(os.path.join(doc, "copyright")), "/usr/share/doc/%s/copyright" % PACKAGE)
    changelog = os.path.join(doc, "changelog.gz")
    if check(os.path.isfile(changelog), "/usr/share/doc/%s/changelog.gz" % PACKAGE):
        with gzip.open(changelog, "rt", encoding="utf-8") as f:
            head = f.readline()
        version = control_field(deb, "Version")
        check(head.startswith("%s (%s) " % (PACKAGE, version)), "its newest entry is %s (%s)" % (version, head.strip()))

    depends = [d.strip().split()[0] for d in control_field(deb, "Depends").split(",") if d.strip()]
    for needed in ("fonts-arphic-uming", "qt6-qpa-plugins", "libqt6widgets6", "libqt6dbus6", "libc6"):
        check(needed in depends, "Depends names %s" % needed)
    check(control_field(deb, "Package") == PACKAGE, "the package is %s" % PACKAGE)

    # Nothing beyond what the package means to install.
    allowed = re.compile(r"^usr/(bin/%s|share/(applications/%s\.desktop|metainfo/[^/]+\.metainfo\.xml|"
                         r"icons/hicolor/\d+x\d+/apps/%s\.png|doc/%s/(copyright|changelog\.gz)|man/(zh_CN/)?man1/%s\.1\.gz))$" %
                         ((re.escape(PACKAGE),) * 5))
    extra = []
    for folder, _, names in os.walk(root):
        for name in names:
            relative = os.path.relpath(os.path.join(folder, name), root)
            if not allowed.match(relative):
                extra.append(relative)
    check(not extra, "no other files%s" % (": " + ", ".join(sorted(extra)) if extra else ""))


# Each manual page: its folder under usr/share/man and the headings it must have.
MANUALS = (
    ("man1", ("SYNOPSIS", "OPTIONS", "EXIT STATUS", "EXAMPLES", "ENVIRONMENT")),
    ("zh_CN/man1", ("概述", "选项", "退出状态", "示例", "环境")),
)


def usage_of(root):
    """The options (every spelling) and exit codes that the installed program's --help prints."""
    result = subprocess.run([os.path.join(root, "usr/bin", PACKAGE), "--help"], capture_output=True)
    text = result.stdout.decode("utf-8", "replace")
    options = []
    for line in text.splitlines():
        if line.startswith(" ") and "\u3000" in line:
            options += re.findall(r"(?<![\w-])--?[a-z][a-z-]*", line.split("\u3000", 1)[0])
    # The exit codes: "N text" items after "退出码：", apart by "；" or on lines of their own.
    exits = []
    if "\n退出码：" in text:
        exits = re.findall(r"(?:^|[；\n])\s*(\d+)", text.split("\n退出码：", 1)[1])
    check(result.returncode == 0 and options and exits,
          "%s --help prints its options and exit codes (%d options, exit codes %s)" % (PACKAGE, len(options), exits))
    return options, exits


def render_manual(page, width):
    """The page as man shows it on a UTF-8 terminal of `width` columns, with groff's warnings."""
    command = ["man", "--warnings", "-E", "UTF-8", "-l", page]
    environment = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH=str(width), MAN_KEEP_FORMATTING="")
    result = subprocess.run(command, capture_output=True, env=environment)
    shown = result.stdout.decode("utf-8", "replace")
    shown = re.sub(".\b", "", shown).replace("\u2010", "-").replace("\u2212", "-")
    return result.returncode, shown, result.stderr.decode("utf-8", "replace").strip()


def check_manuals(root):
    options, exits = usage_of(root)
    for folder, headings in MANUALS:
        page = os.path.join(root, "usr/share/man", folder, PACKAGE + ".1.gz")
        if not check(os.path.isfile(page), "the manual page /usr/share/man/%s/%s.1.gz" % (folder, PACKAGE)):
            continue
        code, _, warnings = render_manual(page, 80)
        # As lintian does: groff breaks lines only at spaces, so a line of Chinese wider than the
        # terminal cannot be broken; that is the only warning a Chinese page may give.
        if folder.startswith("zh_CN/"):
            warnings = "\n".join(w for w in warnings.splitlines()
                                 if not re.search(r"warning \[.*\]: (can't break|cannot adjust) line", w))
        check(code == 0 and not warnings, "man --warnings shows it on 80 columns without a warning%s" % (
            ": " + warnings if warnings else ""))
        # Wide enough that no option is hyphenated at the end of a line.
        _, shown, _ = render_manual(page, 200)
        missing = [h for h in headings if not re.search(r"^%s$" % re.escape(h), shown, re.M)]
        check(not missing, "it has the sections %s%s" % (", ".join(headings), ": not " + ", ".join(missing) if missing else ""))
        missing = [o for o in options if not re.search(r"(?<![\w-])%s(?![\w-])" % re.escape(o), shown)]
        check(not missing, "every option of --help is in it%s" % (": not " + ", ".join(missing) if missing else ""))
        status = re.search(r"^%s$(.*?)^\S" % re.escape(headings[2]), shown, re.M | re.S)
        listed = re.findall(r"^\s+(\d+)\s", status.group(1), re.M) if status else []
        check(listed == exits, "its %s lists the exit codes of --help %s (%s)" % (headings[2], exits, listed))


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip())
        return 2
    deb, root = sys.argv[1], sys.argv[2]
    check_lintian(deb)
    check_desktop_entry(root)
    check_metainfo(root, deb)
    check_tree(root, deb)
    check_manuals(root)
    check_control_archive(deb)
    print("%d check(s) failed" % failures if failures else "package checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
