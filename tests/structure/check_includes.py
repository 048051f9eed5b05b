#!/usr/bin/env python3
"""Checks that every include of the program's sources points down the layers.

    core/            includes core/ only
    model/           includes core/ and model/
    scheduler/       includes core/, model/ and scheduler/
    ui/              includes core/, model/, scheduler/ and ui/
    platform/win32/  includes core/, model/, platform/win32/ and resources/ (the resource script's ids)
    platform/qt/     includes core/, model/ and platform/qt/
    app/             the entry: may join everything
    resources/       includes resources/ only

The two platform folders never include each other, ui/ or scheduler/. Only the platform folders and
app/ include headers beyond the C and C++ standard libraries (system headers).

Two more rules keep the lower layers neutral: core/, model/ and scheduler/ write no wide text (no
wchar_t, no L"" literal: wide strings are the Windows API's, and their names live in platform/win32/);
and platform/qt/, whose literals are UTF-8, does not include model/program_texts.h, whose literals take
the includer's execution character set and are meant as GBK.

Every include is resolved as the compiler would: a quoted name first beside the including file, then
from the project's root, and the path normalised ("model/../ui/app.h" is ui/app.h). A quoted name found
nowhere in the project is a system header ("windows.h" in quotes is still <windows.h>). An include into a
folder these rules do not name, a source file in such a folder, and a run that read no source file are
faults too.

Prints file:line for each broken rule and exits 1; `--self-test` runs a table of small trees, each
holding one break that must be caught (and one sound tree that must pass).
"""
import os
import posixpath
import re
import sys
import tempfile

ALLOWED = {
    "core": {"core"},
    "model": {"core", "model"},
    "scheduler": {"core", "model", "scheduler"},
    "ui": {"core", "model", "scheduler", "ui"},
    "platform/win32": {"core", "model", "platform/win32", "resources"},
    "platform/qt": {"core", "model", "platform/qt"},
    "app": {"core", "model", "scheduler", "ui", "platform/win32", "platform/qt", "resources", "app"},
    "resources": {"resources"},
}
SYSTEM_HEADERS_ALLOWED = {"platform/win32", "platform/qt", "app"}
NO_WIDE_TEXT = {"core", "model", "scheduler"}
WIDE_TEXT = re.compile(r'\bwchar_t\b|(?<![A-Za-z0-9_])L"')
# Headers of GBK literals, and the folders that must not include them.
GBK_TEXT_HEADERS = {"model/program_texts.h": {"platform/qt"}}
# Folders whose sources are not the program's: they may include anything and are not read.
NOT_CHECKED = {"tests", "fuzz", "build", "cmake", "scripts", ".git", ".ci"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c", ".inc")

STANDARD_HEADERS = set("""
algorithm any array atomic bit bitset cassert cctype cerrno cfloat charconv chrono cinttypes climits
clocale cmath compare concepts condition_variable cstdarg cstddef cstdint cstdio cstdlib cstring ctime
cwchar cwctype deque exception filesystem format forward_list fstream functional initializer_list
iomanip ios iosfwd iostream istream iterator limits list locale map memory mutex new numbers numeric
optional ostream queue random ranges ratio regex set source_location span sstream stack stdexcept
streambuf string string_view system_error thread tuple type_traits typeinfo unordered_map unordered_set
utility valarray variant vector version
assert.h ctype.h errno.h float.h inttypes.h limits.h locale.h math.h stdarg.h stddef.h stdint.h stdio.h
stdlib.h string.h time.h wchar.h wctype.h
""".split())

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(relative):
    """The rule folder a project path (with '/') lies in, the longest that matches; None when none."""
    best = None
    for layer in ALLOWED:
        if (relative == layer or relative.startswith(layer + "/")) and (best is None or len(layer) > len(best)):
            best = layer
    return best


def resolve(root, including, kind, header):
    """What an include names: ("project", path from the root) or ("system", header)."""
    name = header.strip().replace("\\", "/")
    candidates = []
    if kind == '"':
        candidates.append(posixpath.normpath(posixpath.join(posixpath.dirname(including), name)))
    candidates.append(posixpath.normpath(name))
    for candidate in candidates:
        if not candidate.startswith("../") and os.path.isfile(os.path.join(root, candidate)):
            return "project", candidate
    normalised = posixpath.normpath(name)
    # A path into the project's folders names a project file even when the file is missing; so does any
    # path that climbs out of its folder. Only a name found nowhere is a system header.
    if "/" in normalised or normalised.startswith(".."):
        top = normalised.split("/")[0]
        if layer_of(normalised) is not None or top in NOT_CHECKED or top == "..":
            return "project", normalised
        if os.path.isdir(os.path.join(root, top)):
            return "project", normalised
    return "system", normalised


def source_files(root):
    """Every source file of the tree outside the folders that are not checked, as paths from the root."""
    for directory, folders, files in os.walk(root):
        relative_dir = os.path.relpath(directory, root).replace(os.sep, "/")
        if relative_dir == ".":
            folders[:] = sorted(f for f in folders if f not in NOT_CHECKED)
            relative_dir = ""
        else:
            folders.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield posixpath.join(relative_dir, name) if relative_dir else name


def check_tree(root):
    """The broken rules of the tree at `root`, and how many source files were read."""
    problems = []
    read = 0
    for relative in source_files(root):
        layer = layer_of(relative)
        if layer is None:
            problems.append(f"{relative}:1: {posixpath.dirname(relative) or '.'}/ is a folder the include "
                            "rules do not know")
            continue
        read += 1
        allowed = ALLOWED[layer]
        with open(os.path.join(root, relative), encoding="utf-8") as source:
            for number, line in enumerate(source, 1):
                if layer in NO_WIDE_TEXT and WIDE_TEXT.search(line.split("//")[0]):
                    problems.append(f"{relative}:{number}: {layer}/ writes no wide text (wchar_t, L\"\"): "
                                    "that belongs to platform/win32/")
                match = INCLUDE.match(line)
                if not match:
                    continue
                kind, header = match.groups()
                shown = f'"{header}"' if kind == '"' else f"<{header}>"
                what, target = resolve(root, relative, kind, header)
                if what == "system":
                    if target not in STANDARD_HEADERS and layer not in SYSTEM_HEADERS_ALLOWED:
                        problems.append(f"{relative}:{number}: {layer}/ must not include {shown} (only the "
                                        "platform folders and app/ include system headers)")
                    continue
                if layer in GBK_TEXT_HEADERS.get(target, set()):
                    problems.append(f"{relative}:{number}: {layer}/ must not include {shown} (GBK literals "
                                    "in a UTF-8 build)")
                target_layer = layer_of(target)
                if target_layer is None:
                    problems.append(f"{relative}:{number}: {shown} is {target}, in a folder the include "
                                    "rules do not know")
                elif target_layer not in allowed:
                    problems.append(f"{relative}:{number}: {layer}/ must not include {shown} "
                                    f"({target_layer}/)")
    if read == 0:
        problems.append(f"{root}: no source file was read; the rules were not checked")
    return problems, read


# Each row: a tree, and the files that must be reported, no more (None: the tree is sound; "": the run
# itself must fail, no file named).
SELF_TEST = [
    ("a platform folder includes ui/", {"platform/win32/bad.cpp": '#include "ui/app.h"\n'},
     "platform/win32/bad.cpp"),
    ("the Win32 platform includes the Qt one", {"platform/win32/bad.cpp": '#include "platform/qt/x.h"\n',
                                                "platform/qt/x.h": "\n"}, "platform/win32/bad.cpp"),
    ("the Qt platform includes the Win32 one", {"platform/qt/bad.cpp": '#include "platform/win32/x.h"\n',
                                                "platform/win32/x.h": "\n"}, "platform/qt/bad.cpp"),
    ("the Qt platform includes resources/", {"platform/qt/bad.cpp": '#include "resources/resource_ids.h"\n'},
     "platform/qt/bad.cpp"),
    ("core/ includes a system header", {"core/bad.cpp": "#include <windows.h>\n"}, "core/bad.cpp"),
    ("scheduler/ includes ui/", {"scheduler/bad.h": '#include "ui/startup.h"\n'}, "scheduler/bad.h"),
    ("a bare quoted system header", {"core/bad.cpp": '#include "windows.h"\n'}, "core/bad.cpp"),
    ("a path that climbs into ui/", {"scheduler/bad.cpp": '#include "model/../ui/app.h"\n',
                                     "ui/app.h": "\n", "model/x.h": "\n"}, "scheduler/bad.cpp"),
    ("a relative path beside the file that climbs", {"model/bad.cpp": '#include "../ui/app.h"\n',
                                                     "ui/app.h": "\n"}, "model/bad.cpp"),
    ("a backslash path", {"core/bad.cpp": '#include "model\\controls.h"\n', "model/controls.h": "\n"},
     "core/bad.cpp"),
    ("an include into a folder the rules do not know", {"ui/bad.cpp": '#include "net/socket.h"\n',
                                                        "net/socket.h": "\n"}, "ui/bad.cpp net/socket.h"),
    ("a source file in a folder the rules do not know", {"platform/gtk/window.cpp": "\n",
                                                         "core/good.cpp": "\n"}, "platform/gtk/window.cpp"),
    ("a run that read no file", {"README.md": "\n"}, ""),
    ("model/ names a wide string", {"model/bad.h": 'constexpr wchar_t kName[] = L"x";\n'}, "model/bad.h"),
    ("core/ writes a wide literal", {"core/bad.cpp": 'auto name = L"x";\n'}, "core/bad.cpp"),
    ("the Qt platform includes the GBK texts", {"platform/qt/bad.cpp": '#include "model/program_texts.h"\n',
                                                 "model/program_texts.h": "\n"}, "platform/qt/bad.cpp"),
    ("a sound tree", {"ui/good.cpp": '#include "scheduler/schedule.h"\n#include <vector>\n',
                      "core/good.cpp": '#include "datetime.h"\n', "core/datetime.h": "\n",
                      "platform/win32/good.cpp": '#include <windows.h>\n#include "model/controls.h"\n'
                                                 '#include "resources/resource_ids.h"\n',
                      "platform/qt/good.cpp": '#include <QWidget>\n#include "core/datetime.h"\n',
                      "platform/win32/wide.cpp": 'const wchar_t* name = L"x";\n',
                      "scheduler/good.cpp": '#include "model/program_texts.h"\nauto t = "URL";  // L"x"\n',
                      "app/main.cpp": '#include "platform/win32/good.h"\n#include "ui/app.h"\n',
                      "tests/anything.cpp": '#include "net/x.h"\n'}, None),
]


def self_test():
    failures = 0
    for name, files, culprit in SELF_TEST:
        with tempfile.TemporaryDirectory() as root:
            for relative, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(relative)), exist_ok=True)
                with open(os.path.join(root, relative), "w", encoding="utf-8") as f:
                    f.write(text)
            problems, _ = check_tree(root)
            if culprit is None:
                ok = not problems
            elif culprit == "":
                ok = bool(problems)
            else:
                ok = {p.split(":")[0] for p in problems} == set(culprit.split())
            if not ok:
                failures += 1
                print(f"self-test row '{name}': expected {culprit!r}, found {problems}")
    if failures:
        return 1
    print(f"self-test: all {len(SELF_TEST)} rows behave")
    return 0


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--self-test":
        return self_test()
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    problems, read = check_tree(os.path.abspath(root))
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"include rules hold ({read} files read)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
