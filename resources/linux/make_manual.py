#!/usr/bin/python3
"""Writes the manual pages hezhou-timer(1), in English and in Chinese, from the program's usage.

    make_manual.py PROGRAM VERSION DATE ENGLISH TEMPLATE PAGE [TEMPLATE PAGE]...

The usage is what `PROGRAM --help` prints: its option lines and exit codes become each page's OPTIONS and
EXIT STATUS, so that the page and --help cannot tell different stories. A template whose name holds
".zh_CN." takes the usage's own Chinese; the others take the English of ENGLISH, whose lines are
"--name<TAB>argument<TAB>text" for an option (its other spellings come from the usage), "exit N<TAB>text"
for an exit code and "group HEADING<TAB>text" for a heading of the usage (its words before "（" or "："),
and must cover the usage exactly: a line of the usage with no English, or English for a line the usage
lacks, or English that drops one of its line's numbers or option names, stops the build.

In a template, @VERSION@ and @DATE@ are replaced, and a line "@OPTIONS@" or "@EXIT_STATUS@" by the list.
"""

import re
import subprocess
import sys

SPACE = "\u3000"  # the usage's gap between an option and what it does
EXIT_HEAD = "退出码："


class Usage:
    def __init__(self, text):
        self.intro = []  # paragraphs before the first heading
        self.items = []  # ("group", heading) or ("option", spellings, argument, text)
        self.exits = []  # (code, text)
        lines = text.splitlines()[1:]  # the first is "用法：..."
        exit_text = None
        for line in lines:
            if exit_text is not None:
                exit_text += "；" + line.strip()
            elif line.startswith(EXIT_HEAD):
                exit_text = line[len(EXIT_HEAD):]
            elif line.startswith(" ") and SPACE in line:
                self.items.append(("option",) + parse_option(line))
            elif line.endswith("："):
                self.items.append(("group", line[:-1]))
            elif line.strip() and not self.items:
                self.intro.append(line.strip())
            elif line.strip():
                fail("a line of the usage that is neither an option nor a heading: " + line)
        for entry in re.split(r"[；\n]", exit_text or ""):
            entry = entry.strip().rstrip("。")
            if entry:
                match = re.fullmatch(r"(\d+)\s*(.*)", entry)
                if not match:
                    fail("an exit code the usage gives without its number: " + entry)
                self.exits.append((match.group(1), match.group(2)))
        if not self.exits:
            fail("the usage names no exit code")


def parse_option(line):
    names, text = line.strip().split(SPACE, 1)
    spellings = []
    rest = names
    while True:
        match = re.match(r"(--?[A-Za-z?][A-Za-z-]*)(, )?", rest)
        if not match:
            break
        spellings.append(match.group(1))
        rest = rest[match.end():]
        if not match.group(2):
            break
    if not spellings:
        fail("an option line of the usage without an option: " + line)
    return spellings, rest.strip(), text.strip()


def group_key(heading):
    return re.split(r"[（：]", heading, 1)[0]


def read_english(path):
    english = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            key = fields[0]
            if key in english:
                fail("%s:%d: %s twice" % (path, number, key))
            if key.startswith("--") and len(fields) == 3:
                english[key] = (fields[1], fields[2])
            elif re.fullmatch(r"(exit \d+|group \S+)", key) and len(fields) == 2:
                english[key] = ("", fields[1])
            else:
                fail("%s:%d: not \"--name<TAB>argument<TAB>text\", \"exit N<TAB>text\" nor "
                     "\"group HEADING<TAB>text\"" % (path, number))
    return english


def fail(message):
    sys.stderr.write("make_manual: " + message + "\n")
    sys.exit(1)


def keys_of(usage):
    keys = []
    for item in usage.items:
        keys.append(item[1][0] if item[0] == "option" else "group " + group_key(item[1]))
    return keys + ["exit " + code for code, _ in usage.exits]


def check_english(usage, english):
    keys = keys_of(usage)
    missing = [k for k in keys if k not in english]
    extra = [k for k in english if k not in keys]
    if missing or extra:
        fail("the English of the usage (%s) does not match --help:%s%s" % (
            ENGLISH_PATH, " no English for " + ", ".join(missing) if missing else "",
            " English for what --help lacks: " + ", ".join(extra) if extra else ""))
    # What a line says in numbers and option names (a range, a limit, another option) says the same in English.
    def marks(text):
        return set(re.findall(r"\d+|--?[a-z][a-z-]*", text))
    lines = {item[1][0]: " ".join(item[2:]) for item in usage.items if item[0] == "option"}
    lines.update({"exit " + code: text for code, text in usage.exits})
    for key, line in lines.items():
        lost = marks(line) - marks(" ".join(english[key]))
        if lost:
            fail("the English of %s lacks %s, which --help says" % (key, ", ".join(sorted(lost))))


def roff(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text[:1] in (".", "'") else text


def spellings_roff(spellings):
    return ", ".join("\\fB%s\\fR" % roff(s) for s in spellings)


def options_roff(usage, english):
    out = []
    for item in usage.items:
        if item[0] == "group":
            heading = item[1] if english is None else english["group " + group_key(item[1])][1]
            out += [".SS " + roff(heading.rstrip("：:"))]
            continue
        _, spellings, argument, text = item
        if english is not None:
            argument, text = english[spellings[0]]
        head = spellings_roff(spellings) + (" \\fI%s\\fR" % roff(argument).replace(" ", "\\ ") if argument else "")
        out += [".TP", head, roff(text)]
    return out


def exits_roff(usage, english):
    out = []
    for code, text in usage.exits:
        out += [".TP", ".B " + code, roff(text if english is None else english["exit " + code][1])]
    return out


def write_page(template, page, usage, english, version, date):
    with open(template, encoding="utf-8") as f:
        lines = f.read().splitlines()
    out = []
    for line in lines:
        if line == "@OPTIONS@":
            if english is None and usage.intro:
                out += [roff("".join(usage.intro))]  # the Chinese page says it as the usage does
            out += options_roff(usage, english)
        elif line == "@EXIT_STATUS@":
            out += exits_roff(usage, english)
        else:
            out.append(line.replace("@VERSION@", version).replace("@DATE@", date))
    with open(page, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main():
    global ENGLISH_PATH
    if len(sys.argv) < 7 or len(sys.argv) % 2 == 0:
        print(__doc__.strip())
        return 2
    program, version, date, ENGLISH_PATH = sys.argv[1:5]
    result = subprocess.run([program, "--help"], capture_output=True)
    if result.returncode != 0:
        fail("%s --help exited %d" % (program, result.returncode))
    usage = Usage(result.stdout.decode("utf-8"))
    english = read_english(ENGLISH_PATH)
    check_english(usage, english)
    pairs = sys.argv[5:]
    for template, page in zip(pairs[::2], pairs[1::2]):
        write_page(template, page, usage, None if ".zh_CN." in template else english, version, date)
    return 0


ENGLISH_PATH = ""

if __name__ == "__main__":
    sys.exit(main())
