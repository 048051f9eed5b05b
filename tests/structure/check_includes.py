#!/usr/bin/env python3
"""Checks that every include of the program's sources points down the layers.

    core/       includes core/ only
    model/      includes core/ and model/
    scheduler/  includes core/, model/ and scheduler/
    ui/         includes core/, model/, scheduler/ and ui/
    platform/   includes core/, model/, platform/ and resources/ (never ui/ or scheduler/)
    platform/qt/  includes core/, model/ and platform/qt/ only (the Linux edition's platform sees
                  nothing of the Windows one)
    app/        the entry: may join everything

Only platform/ (platform/qt/ included) and app/ include headers beyond the C and C++ standard libraries
(Windows headers, Qt's and the system's). A file belongs to the deepest layer whose folder holds it, and
an include names the deepest layer its path begins with.
Prints file:line for each broken rule and exits 1; `--self-test` checks that a broken tree is caught.
"""
import os
import re
import sys
import tempfile

ALLOWED = {
    "core": {"core"},
    "model": {"core", "model"},
    "scheduler": {"core", "model", "scheduler"},
    "ui": {"core", "model", "scheduler", "ui"},
    "platform": {"core", "model", "platform", "resources"},
    "platform/qt": {"core", "model", "platform/qt"},
    "app": {"core", "model", "scheduler", "ui", "platform", "platform/qt", "resources", "app"},
}
SYSTEM_HEADERS_ALLOWED = {"platform", "platform/qt", "app"}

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


def deepest_layer(path):
    """The deepest layer whose folder `path` (with '/' separators) lies in, or None."""
    matches = [layer for layer in ALLOWED if path == layer or path.startswith(layer + "/")]
    return max(matches, key=len) if matches else None


def check_tree(root):
    problems = []
    for layer, allowed in ALLOWED.items():
        folder = os.path.join(root, layer)
        for directory, _, files in os.walk(folder):
            # A deeper layer's folder is checked by its own rule.
            if deepest_layer(os.path.relpath(directory, root).replace(os.sep, "/")) != layer:
                continue
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(directory, name)
                relative = os.path.relpath(path, root)
                with open(path, encoding="utf-8") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        kind, header = match.groups()
                        if kind == '"':
                            target = (deepest_layer(header) or header.split("/")[0]) if "/" in header else layer
                            if target not in allowed:
                                problems.append(f"{relative}:{number}: {layer}/ must not include {header}")
                        elif header not in STANDARD_HEADERS and layer not in SYSTEM_HEADERS_ALLOWED:
                            problems.append(f"{relative}:{number}: {layer}/ must not include <{header}> "
                                            "(only platform/ and app/ include system headers)")
    return problems


def self_test():
    with tempfile.TemporaryDirectory() as root:
        cases = {
            "platform/bad.cpp": '#include "ui/app.h"\n',
            "core/bad.cpp": "#include <windows.h>\n",
            "scheduler/bad.h": '#include "ui/startup.h"\n',
            "ui/good.cpp": '#include "scheduler/schedule.h"\n#include <vector>\n',
            "platform/qt/bad.cpp": '#include "platform/window_runtime.h"\n',
            "platform/qt/good.cpp": '#include "platform/qt/logind.h"\n#include "model/shell.h"\n#include <QWidget>\n',
        }
        for relative, text in cases.items():
            os.makedirs(os.path.join(root, os.path.dirname(relative)), exist_ok=True)
            with open(os.path.join(root, relative), "w", encoding="utf-8") as f:
                f.write(text)
        found = sorted(p.split(":")[0] for p in check_tree(root))
        expected = ["core/bad.cpp", "platform/bad.cpp", "platform/qt/bad.cpp", "scheduler/bad.h"]
        if found != expected:
            print(f"self-test: expected problems in {expected}, found {found}")
            return 1
    print("self-test: broken includes are caught")
    return 0


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--self-test":
        return self_test()
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    problems = check_tree(os.path.abspath(root))
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print("include rules hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
