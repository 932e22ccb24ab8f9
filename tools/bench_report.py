#!/usr/bin/env python3
"""Runs the benchmarks of a Release build and prints a table of figures and ratios.

usage: bench_report.py BUILD_DIR [--lines N] [--runs K]
"""
import json
import os
import random
import re
import subprocess
import sys
import tempfile
import time
from datetime import date, timedelta


TIME = "/usr/bin/time"  # GNU time (Debian package "time"): the program's own peak memory


def run_timed(cmd, stdin_path=None, env=None):
    """Runs cmd once; returns (seconds, max RSS of that process in MiB or nan, exit status,
    user and system CPU seconds or nan)."""
    measured = [TIME, "-f", "rss=%M cpu=%U+%S", *cmd] if os.path.exists(TIME) else cmd
    with open(stdin_path or os.devnull, "rb") as fin, open(os.devnull, "wb") as fout:
        start = time.perf_counter()
        done = subprocess.run(measured, stdin=fin, stdout=fout, stderr=subprocess.PIPE, env=env)
        elapsed = time.perf_counter() - start
    rss = re.findall(rb"rss=(\d+)", done.stderr)
    cpu = re.findall(rb"cpu=([\d.]+)\+([\d.]+)", done.stderr)
    user, system = (float(cpu[-1][0]), float(cpu[-1][1])) if cpu else (float("nan"), float("nan"))
    return elapsed, int(rss[-1]) / 1024.0 if rss else float("nan"), done.returncode, user, system


def best_of(runs, cmd, stdin_path=None, env=None):
    """The best elapsed time of the runs, the largest peak memory, the last exit status, and the
    CPU times (user, system) of the run with the best elapsed time."""
    results = [run_timed(cmd, stdin_path, env) for _ in range(runs)]
    best = min(results, key=lambda r: r[0])
    return best[0], max(r[1] for r in results), results[-1][2], best[3], best[4]


def write_dates(path, lines, first_year=1901, last_year=2050):
    rng = random.Random(20200523)
    first, last = date(first_year, 1, 1).toordinal(), date(last_year, 12, 31).toordinal()
    with open(path, "w") as f:
        for _ in range(lines):
            f.write(date.fromordinal(rng.randint(first, last)).strftime("%Y%m%d") + "\n")


def main():
    build = sys.argv[1]
    lines = 1_000_000
    runs = 3
    args = sys.argv[2:]
    if "--lines" in args:
        lines = int(args[args.index("--lines") + 1])
    if "--runs" in args:
        runs = int(args[args.index("--runs") + 1])

    print("## Routines (Google Benchmark)\n")
    out = subprocess.run([f"{build}/bench/datecalc_bench", "--benchmark_format=json",
                          "--benchmark_min_time=0.5"], capture_output=True, text=True, check=True).stdout
    bench = {b["name"]: b for b in json.loads(out)["benchmarks"]}
    rate = {name: b.get("items_per_second", 0.0) for name, b in bench.items()}
    print("| benchmark | time per call | items/s |")
    print("|---|---|---|")
    for name, b in bench.items():
        print(f"| {name} | {b['real_time']:.1f} {b['time_unit']} | {rate[name]:,.0f} |")
    print()
    for ours, icu in (("BM_SolarToLunarCode", "BM_IcuSolarToLunar"), ("BM_LunarToSolar", "BM_IcuLunarToSolar"),
                      ("BM_AlmanacLunarDateOfDay", "BM_IcuLunarDateOfDay"),
                      ("BM_AlmanacDayNumberOfLunarDate", "BM_IcuLunarToSolar")):
        if rate.get(icu):
            print(f"- {ours} / {icu}: {rate[ours] / rate[icu]:,.0f} times ICU's rate")
    print()

    with tempfile.TemporaryDirectory() as tmp:
        dates = os.path.join(tmp, "dates.txt")
        write_dates(dates, lines)
        floor_s, floor_rss, _, floor_user, floor_sys = best_of(runs, [f"{build}/bench/datecalc_floor"], dates)
        print(f"## Command line over {lines:,} dated lines (best of {runs})\n")
        print("| run | seconds | x floor | user s | system s | max RSS MiB | exit |")
        print("|---|---|---|---|---|---|---|")
        print(f"| floor program | {floor_s:.3f} | 1.00 | {floor_user:.2f} | {floor_sys:.2f} | {floor_rss:.0f} | 0 |")
        cli = f"{build}/cli/datecalc-cli"
        for calc in ("12", "9", "14", "20"):
            s, rss, status, user, system = best_of(runs, [cli, "--now", "20201216", calc, "-"], dates)
            print(f"| datecalc-cli {calc} - | {s:.3f} | {s / floor_s:.2f} | {user:.2f} | {system:.2f} | {rss:.0f} "
                  f"| {status} |")
        half = os.path.join(tmp, "half.txt")
        write_dates(half, lines // 2)
        s, rss, _, user, system = best_of(1, [cli, "12", "-"], half)
        print(f"| datecalc-cli 12 - ({lines // 2:,} lines) | {s:.3f} | {s / floor_s:.2f} | {user:.2f} | {system:.2f} "
              f"| {rss:.0f} | |")
        # The full lunar answer (row 49: the calendar shown, terms, festivals, markers, the Moon's
        # quarters) against the plain lunar date (row 12), both on a fresh process, over 200,000 dates
        # spread over 1950..2100: every year's calendar is worked out on first use.
        spread = os.path.join(tmp, "spread.txt")
        write_dates(spread, 200_000, 1950, 2100)
        s12 = best_of(runs, [cli, "12", "-"], spread)[0]
        s49, rss, status, user, system = best_of(runs, [cli, "49", "-"], spread)
        print(f"| datecalc-cli 12 - (200,000 dates of 1950..2100) | {s12:.3f} | | | | | |")
        print(f"| datecalc-cli 49 - (the same dates) | {s49:.3f} | {s49 / s12:.2f} x row 12 | {user:.2f} "
              f"| {system:.2f} | {rss:.0f} | {status} |")
        for label, cmd in (("41, count 2,000,000,000", [cli, "41", "20200103", "2000000000"]),
                           ("33, 101 birthdays", [cli, "33", "19900815"])):
            s, rss, status, user, system = best_of(runs, cmd)
            print(f"| datecalc-cli {label} | {s:.4f} | | {user:.2f} | {system:.2f} | {rss:.0f} | {status} |")
        # The kept list of anniversaries at 1,000 entries, half of them lunar, listed whole and due
        # within 30 days, each on a fresh process (the lunar years worked out on first use).
        config = os.path.join(tmp, "config")
        os.makedirs(os.path.join(config, "datecalc"))
        with open(os.path.join(config, "datecalc", "anniversaries.txt"), "w") as f:
            for k in range(1000):
                y, m, d = 1940 + k % 80, 1 + k % 12, 1 + k % 28
                f.write(f"{'农历' if k % 2 else ''}{y:04d}{m:02d}{d:02d} 纪念日{k} 提前={k % 8}\n")
        env = dict(os.environ, XDG_CONFIG_HOME=config)
        for label, cmd in (("--anniversaries list (1,000 entries)", ["--anniversaries", "list"]),
                           ("--upcoming 30 (1,000 entries)", ["--upcoming", "30"])):
            s, rss, status, user, system = best_of(runs, [cli, "--now", "20261218", *cmd], env=env)
            print(f"| datecalc-cli {label} | {s:.4f} | | {user:.2f} | {system:.2f} | {rss:.0f} | {status} |")
        print()

    probe = f"{build}/tests/ui/datecalc-ui-probe"
    if os.path.exists(probe):
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        print(f"## Window, offscreen (best of {runs})\n")
        for what in (["startup"], ["bulk", "100000"]):
            outs = [subprocess.run([probe, *what], capture_output=True, text=True, env=env).stdout.strip()
                    for _ in range(runs)]
            timed = [o for o in outs if re.search(r":\s*(\d+) ms", o)]
            best = min(timed, key=lambda o: int(re.search(r":\s*(\d+) ms", o).group(1)), default="no figure")
            print(f"- {best}")


if __name__ == "__main__":
    main()
