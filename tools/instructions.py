#!/usr/bin/env python3
"""Counts the instructions datecalc-cli executes over a batch of dated lines, against the floor
program on the same input, with callgrind. Unlike wall-clock time the counts do not depend on what
else the machine is doing, so the ratios repeat on a busy machine.

usage: instructions.py BUILD_DIR [--lines N]     (BUILD_DIR from tools/bench.sh: build-release)
"""
import os
import re
import subprocess
import sys
import tempfile

from bench_report import write_dates  # the same dated lines as the wall-clock figures


def instructions(cmd, stdin_path, tmp):
    out = os.path.join(tmp, "callgrind.out")
    with open(stdin_path, "rb") as fin, open(os.devnull, "wb") as fout:
        done = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", *cmd],
                              stdin=fin, stdout=fout, stderr=subprocess.PIPE, check=False)
    found = re.findall(rb"Collected : (\d+)", done.stderr)
    os.remove(out)
    return int(found[-1])


def main():
    build = sys.argv[1]
    lines = int(sys.argv[sys.argv.index("--lines") + 1]) if "--lines" in sys.argv else 100_000
    with tempfile.TemporaryDirectory() as tmp:
        dates = os.path.join(tmp, "dates.txt")
        write_dates(dates, lines)
        floor = instructions([f"{build}/bench/datecalc_floor"], dates, tmp)
        print(f"## Instructions over {lines:,} dated lines (callgrind, start-up included)\n")
        print("| run | instructions | x floor |")
        print("|---|---|---|")
        print(f"| floor program | {floor / 1e6:.1f} M | 1.00 |")
        for calc in ("9", "12", "14", "20"):
            args = [calc, "-"]
            n = instructions([f"{build}/cli/datecalc-cli", *args], dates, tmp)
            print(f"| datecalc-cli {' '.join(args)} | {n / 1e6:.1f} M | {n / floor:.2f} |")
        # Row 49 (the full lunar answer) against row 12 over 200,000 dates spread over 1950..2100:
        # every year's calendar, terms and markers are worked out on first use.
        spread = os.path.join(tmp, "spread.txt")
        write_dates(spread, 200_000, 1950, 2100)
        row12 = instructions([f"{build}/cli/datecalc-cli", "12", "-"], spread, tmp)
        row49 = instructions([f"{build}/cli/datecalc-cli", "49", "-"], spread, tmp)
        print(f"\n| 200,000 dates of 1950..2100 | instructions | x row 12 |")
        print("|---|---|---|")
        print(f"| datecalc-cli 12 - | {row12 / 1e6:.1f} M | 1.00 |")
        print(f"| datecalc-cli 49 - | {row49 / 1e6:.1f} M | {row49 / row12:.2f} |")


if __name__ == "__main__":
    main()
