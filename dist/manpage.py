#!/usr/bin/env python3
"""Writes a manual page from its template and the program itself, so the page stays in step.

    manpage.py --cli build/cli/datecalc-cli --version 1.0 --metainfo dist/datecalc.metainfo.xml \
        [--with-holidays] [--locale zh_CN.UTF-8] [--gzip build/dist/datecalc-cli.1.gz] \
        dist/datecalc-cli.1.in build/dist/datecalc-cli.1

--locale runs the program under that locale (LC_ALL), so a page in Chinese takes its usage lines
from the Chinese --help (its first line begins 用法：); C by default.

The template is groff man source with these placeholders, each on a line of its own:
  @SYNOPSIS@   the usage lines of `datecalc-cli --help`, as a no-fill block
  @ROWS@       one tagged paragraph per line of `datecalc-cli --list`: index, list text, help text
and these inside lines: @VERSION@, @DATE@ (the newest release's date in the metainfo file),
@LAST_ROW@ (the highest row index). Lines between @IF_HOLIDAYS@ and @END_IF@ are kept only with
--with-holidays (the holiday data file ships with the program).

Chinese text has no spaces, where groff would break lines: a zero-width break point (\\:) goes
between two Chinese characters unless the second is closing punctuation or the first opening
punctuation. Exits 1 with a message when the program fails or prints nothing usable.
"""
import argparse
import gzip
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

CLOSING = set("，。、；：？！）》」』”’.,;:!?)")
OPENING = set("（《「『“‘")


def is_wide(c):
    o = ord(c)
    return 0x2E80 <= o <= 0x9FFF or 0xF900 <= o <= 0xFAFF or 0xFF00 <= o <= 0xFFEF or c in "“”‘’"


def add_break_points(line):
    out = []
    for c, n in zip(line, line[1:] + "\n"):
        out.append(c)
        if (is_wide(c) or is_wide(n)) and n != "\n" and n not in CLOSING and c not in OPENING:
            out.append("\\:")
    return "".join(out)


def text_line(s):
    """Program text as a groff text line: backslashes escaped, no leading control character."""
    s = s.replace("\\", "\\e").replace("-", "\\-")
    if s.startswith((".", "'")):
        s = "\\&" + s
    return s


def run(cli, *args, locale="C"):
    r = subprocess.run([cli, *args], capture_output=True, env={"LC_ALL": locale})
    if r.returncode != 0:
        sys.exit(f"manpage.py: {cli} {' '.join(args)} exited {r.returncode}: {r.stderr.decode(errors='replace')}")
    return r.stdout.decode("utf-8")


def synopsis(help_text):
    lines = []
    for line in help_text.splitlines():
        m = (re.match(r"^(?:usage:)?\s+(datecalc-cli\b.*)$", line) or re.match(r"^usage:\s*(.*)$", line)
             or re.match(r"^用法：\s*(.*)$", line))
        if m:
            lines.append(text_line(m.group(1)))
    if not lines:
        sys.exit("manpage.py: no usage lines in the program's --help")
    return [".nf"] + lines + [".fi"]


def rows(list_text):
    out = []
    for line in list_text.splitlines():
        parts = line.split("\t")
        if len(parts) != 3 or not parts[0].isdigit():
            sys.exit(f"manpage.py: unexpected --list line: {line!r}")
        index, name, help_ = parts
        out += [".TP", f".B {index}", f"{text_line(name)}:", text_line(help_)]
    if not out:
        sys.exit("manpage.py: the program lists no rows")
    return out, int(list_text.splitlines()[-1].split("\t")[0])


def release_date(metainfo):
    release = ET.parse(metainfo).getroot().find("releases/release")
    return release.get("date") if release is not None else ""


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cli", required=True)
    ap.add_argument("--version", required=True)
    ap.add_argument("--metainfo", required=True)
    ap.add_argument("--with-holidays", action="store_true")
    ap.add_argument("--locale", default="C")
    ap.add_argument("--gzip", help="also write the page compressed to this file (no name, no time in it)")
    ap.add_argument("template")
    ap.add_argument("output")
    a = ap.parse_args()

    row_lines, last_row = rows(run(a.cli, "--list"))
    with open(a.template, encoding="utf-8") as f:
        template = f.read().splitlines()
    out = []
    keep = True
    for line in template:
        if line == "@IF_HOLIDAYS@":
            keep = a.with_holidays
            continue
        if line == "@END_IF@":
            keep = True
            continue
        if not keep:
            continue
        if line == "@SYNOPSIS@":
            out += synopsis(run(a.cli, "--help", locale=a.locale))
        elif line == "@ROWS@":
            out += row_lines
        else:
            out.append(line.replace("@VERSION@", a.version).replace("@DATE@", release_date(a.metainfo))
                       .replace("@LAST_ROW@", str(last_row)))
    out = [line if line.startswith((".", "'")) and not line.startswith(".B ") else add_break_points(line)
           for line in out]
    page = ("\n".join(out) + "\n").encode("utf-8")
    with open(a.output, "wb") as f:
        f.write(page)
    if a.gzip:
        with open(a.gzip, "wb") as raw, gzip.GzipFile(filename="", mode="wb", fileobj=raw, mtime=0,
                                                       compresslevel=9) as f:
            f.write(page)


if __name__ == "__main__":
    main()
