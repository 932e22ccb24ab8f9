#!/usr/bin/env python3
"""Runs every command the documentation shows and checks that it prints what the page shows.

    check_docs.py CLI_DIR SOURCE_DIR            # README.md and every docs/*.md found now
    check_docs.py CLI_DIR SOURCE_DIR PAGE...    # these pages only
    check_docs.py --update CLI_DIR SOURCE_DIR   # after a change meant to alter answers: each shown
                                                # output that differs is rewritten with what it prints

The convention (docs/development.md, "Commands in the documentation"): in a fenced block (of any
kind; the pages mark theirs `console`), a line beginning "$ " is a command and the lines after it,
up to the next command or the end of the block, are exactly what it writes on standard output (with
`2>&1` at its end, standard error too, in the order written; a line ending CR LF, as iCalendar's do,
is read as ending LF). Each `datecalc-cli` in a command pins the clock with --now. A command exits 0
unless the command itself prints its status ($?).

Each page's commands run in order under bash, in a scratch folder of their own that is also HOME
and XDG_CONFIG_HOME (so a page can add an anniversary and list it), with CLI_DIR first on PATH,
LC_ALL=C.UTF-8 and TZ=Asia/Shanghai. Pages that arrive later are checked by being there. Exits 1
naming every command that failed, with what it printed against what the page shows.
"""
import glob
import os
import re
import subprocess
import sys
import tempfile

FENCE = re.compile(r"^(```+|~~~+)\s*([^\s`]*)")
PROGRAM = re.compile(r"(?<![\w/.-])datecalc-cli(?![\w:-])")


def commands(path):
    """(line number, command, expected lines) of each command in the page, and the page's errors."""
    found, errors = [], []
    fence, current = None, None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, line in enumerate(lines, 1):
        m = FENCE.match(line)
        if fence is None:
            if m:
                fence = m.group(1)
            continue
        if line.strip() == fence or (m and line.startswith(fence) and not m.group(2)):
            fence, current = None, None
            continue
        if not line.startswith("$ "):
            if current is not None:
                current[2].append(line)
            continue
        current = (number, line[2:], [])
        found.append(current)
    return found, errors


def unpinned(command):
    """True when a datecalc-cli of the command runs on the machine's clock."""
    for part in re.split(r"\|\||&&|[|;&]", command):
        if PROGRAM.search(part) and "--now" not in part:
            return True
    return False


def check_page(path, cli_dir, update=False):
    found, errors = commands(path)
    rewrites = []
    with tempfile.TemporaryDirectory() as scratch:
        env = {"PATH": f"{cli_dir}:/usr/bin:/bin", "HOME": scratch, "XDG_CONFIG_HOME": scratch,
               "LC_ALL": "C.UTF-8", "TZ": "Asia/Shanghai"}
        for number, command, expected in found:
            where = f"{path}:{number}: $ {command}"
            if not PROGRAM.search(command):
                errors.append(f"{where}\n  runs no datecalc-cli")
                continue
            if unpinned(command):
                errors.append(f"{where}\n  every datecalc-cli needs --now yyyymmdd, so the page stays true")
                continue
            try:
                r = subprocess.run(["bash", "-c", command], cwd=scratch, env=env, capture_output=True, timeout=120)
            except subprocess.TimeoutExpired:
                errors.append(f"{where}\n  still running after 120 s")
                continue
            out = [s.removesuffix("\r") for s in r.stdout.decode("utf-8", errors="replace").split("\n")]
            if out and out[-1] == "":
                out.pop()
            while expected and expected[-1] == "":
                expected.pop()
            if r.returncode != 0 and "$?" not in command:
                errors.append(f"{where}\n  exited {r.returncode}: {r.stderr.decode('utf-8', errors='replace').strip()}")
            elif out != expected:
                shown = "\n".join("    " + s for s in expected) or "    (nothing)"
                printed = "\n".join("    " + s for s in out) or "    (nothing)"
                errors.append(f"{where}\n  the page shows:\n{shown}\n  it prints:\n{printed}")
                rewrites.append((number, len(expected), out))
    if update and rewrites:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        for number, count, out in reversed(rewrites):
            lines[number:number + count] = out
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
    return len(found), errors


def main():
    args = sys.argv[1:]
    update = bool(args) and args[0] == "--update"
    if update:
        args = args[1:]
    if len(args) < 2:
        sys.exit("usage: check_docs.py [--update] CLI_DIR SOURCE_DIR [PAGE...]")
    cli_dir, source = os.path.abspath(args[0]), args[1]
    pages = args[2:] or [os.path.join(source, "README.md")] + sorted(glob.glob(os.path.join(source, "docs", "*.md")))
    total, errors = 0, []
    for page in pages:
        count, page_errors = check_page(page, cli_dir, update)
        total += count
        errors += page_errors
        print(f"{os.path.relpath(page, source)}: {count} commands, {len(page_errors)} failed")
    for e in errors:
        print("FAIL: " + e)
    print(f"{total} commands checked, {len(errors)} failed" + (" (differing outputs rewritten)" if update else ""))
    sys.exit(1 if errors else 0)


if __name__ == "__main__":
    main()
