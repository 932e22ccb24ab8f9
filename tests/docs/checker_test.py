#!/usr/bin/env python3
"""The documentation checker fails on a page that has drifted, naming each kind of drift:
    checker_test.py CHECK_DOCS CLI_DIR DRIFT_PAGE"""
import subprocess
import sys

check, cli_dir, page = sys.argv[1:4]
r = subprocess.run([sys.executable, check, cli_dir, ".", page], capture_output=True, text=True)
expected = [
    "5 commands checked, 4 failed",  # the last shows no output; a "$ " line outside a block is no command
    "9 20270102\n  the page shows:\n    星期五\n  it prints:\n    星期六",
    "$ datecalc-cli 9 20270101\n  every datecalc-cli needs --now",
    "12 2020052x\n  exited 1",
    ":15: $ datecalc-cli --now 20261218 9 20270101\n  the page shows:\n    (nothing)\n  it prints:\n    星期五",
]
missing = [e for e in expected if e not in r.stdout]
if r.returncode != 1 or missing:
    print(r.stdout, r.stderr)
    sys.exit(f"status {r.returncode}; not said: {missing}")
print("the checker found every drift")
