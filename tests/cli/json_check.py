#!/usr/bin/python3
"""datecalc-cli --json checked against docs/datecalc.schema.json (Debian's python3-jsonschema), and
against the text form of the same run: the answers carry exactly the lines the text form prints.

usage: json_check.py DATECALC_CLI SCHEMA HOLIDAYS_TXT
"""
import json
import os
import re
import subprocess
import sys
import tempfile

import jsonschema

CLI, SCHEMA, HOLIDAYS = sys.argv[1:4]
validator = jsonschema.Draft202012Validator(json.load(open(SCHEMA, encoding="utf-8")))
failures = []
home = tempfile.mkdtemp()
ENV = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), LC_ALL="C.UTF-8")
CLOCK = ["--now", "20261218", "--uptime-ms", "5000"]


def check(ok, what):
    if not ok:
        failures.append(what)


def run(args, stdin=b""):
    p = subprocess.run([CLI] + args, input=stdin, capture_output=True, env=ENV)
    return p.returncode, p.stdout, p.stderr


def document(args, stdin=b""):
    """Runs with --json: one valid document on stdout, nothing on stderr, its status the exit status."""
    code, out, err = run(["--json"] + args, stdin)
    try:
        doc = json.loads(out.decode("utf-8"))
    except ValueError as e:
        failures.append(f"{args}: not JSON ({e}): {out[:200]!r}")
        return {}
    errors = sorted(validator.iter_errors(doc), key=str)
    check(not errors, f"{args}: {errors[0].message if errors else ''} at {list(errors[0].path) if errors else ''}")
    check(doc.get("status") == code, f"{args}: status {doc.get('status')} but exit status {code}")
    check(err == b"", f"{args}: wrote on stderr with --json: {err[:200]!r}")
    check(out.endswith(b"}\n") and out.count(b"\n") == 1, f"{args}: not one document on one line")
    return doc


# A representative input for every row, with a refused line where the row reads a batch.
DATES = "20200101\nabc\n20200202"
YEARS = "2027\nx\n2028"
ROWS = {0: [], 1: ["20200101", "20200301"], 2: ["20200101", "20200301"], 3: ["20200101", "20200301"],
        4: ["20200101", "20200301"], 5: ["20200101", "3"], 6: ["20200101", "3"], 7: ["20200101", "3"],
        8: ["20200101", "3"], 22: ["20200101", "20200301"], 23: ["20200101", "1"], 24: ["20200101", "1"],
        26: ["20200101", "28"], 30: ["2027"], 31: ["2027"], 32: ["龙"], 34: ["2027"], 35: ["2027"], 36: ["2027"],
        37: ["2027"], 38: ["2027"], 39: ["2027"], 40: ["2027"], 41: ["20260930", "10"],
        42: ["11010519491231002X\nx"], 43: ["20260930\nabc\n20261001", "10"], 44: ["20261001\nx", "20261031"],
        45: [YEARS], 46: [YEARS], 47: [YEARS], 48: ["2020闰0401\n20201340"], 49: ["20270206\n20260721\nx"],
        50: ["20240204:162700\nx"], 51: ["202705\nx"], 52: ["20270206 春节\nx\n农历19600815 妈妈"], 53: [YEARS],
        54: [YEARS], 55: [YEARS], 56: ["崇祯三年四月初三\nxx"], 57: ["16300514\nx"], 58: ["20240918\nx"],
        59: ["202705\nx", "嫁娶"]}
docs = {}
for row in range(60):
    params = ROWS.get(row, [DATES])
    doc = docs[row] = document(CLOCK + [str(row)] + params)
    if not doc:
        continue
    check(doc["row"]["index"] == row, f"row {row}: index {doc['row']}")
    code, text, _ = run(CLOCK + [str(row)] + params)
    printed = [a["text"] for line in doc["lines"] for a in line["answers"]]
    check(printed == text.decode("utf-8").splitlines(), f"row {row}: answers differ from the text form")
    for line in doc["lines"]:
        for a in line["answers"]:
            check("\t".join(str(f) if isinstance(f, str) else a["text"].split("\t")[i]
                            for i, f in enumerate(a["fields"])) == a["text"], f"row {row}: fields do not join to text")
    refused = [line for line in doc["lines"] if line["refused"]]
    check((code == 1) == (bool(refused) or doc["error"] is not None), f"row {row}: refused lines and status disagree")
    if row >= 43 and row != 51:  # the month calendar's grid has no named fields
        named = [a for line in doc["lines"] for a in line["answers"] if set(a) - {"text", "fields"}]
        check(named, f"row {row}: no answer with named fields")
    for line in refused:
        check(line["reason"] == "输入格式有误" or row >= 43, f"row {row}: reason {line['reason']}")
    # Each answer goes with the line it answers: a bad line is refused with its own text first,
    # the good lines around it are not.
    for line in doc["lines"]:
        bad = line["input"] in ("abc", "x", "xx", "20201340")
        if bad and line["answers"]:
            check(line["refused"] and str(line["answers"][0]["fields"][0]) == line["input"], f"row {row}: {line}")
        if not bad:
            check(not line["refused"] and line["answers"], f"row {row}: line {line['line']} has no answer")

# Values from published calendars and tables, not from this program.
spring = docs[49]["lines"][0]["answers"][0]  # 2027-02-06 is 正月初一 of 丁未 (春节 2027)
check(spring.get("lunar") == {"year": 2027, "month": 1, "leap": False, "day": 1, "text": "正月初一"}, f"49: {spring}")
check(spring.get("ganzhi") == "丁未" and "春节" in spring.get("festivals", []), f"49: {spring}")
check(spring.get("moonPhase", {}).get("name") == "朔", f"49: {spring}")  # new moon 2027-02-06 15:56 UTC
check(docs[49]["lines"][1]["answers"][0].get("lunar", {}).get("month") == 6, "49: 2026-07-21 is in 六月")
check(docs[49]["lines"][2]["refused"] and docs[49]["lines"][2]["input"] == "x", "49: x refused")
terms = {a["term"]: a["instant"] for a in docs[46]["lines"][0]["answers"] if "instant" in a}
check(terms.get("小寒", "").startswith("2027-01-05T22:"), f"46: 小寒 {terms.get('小寒')}")   # 22:10 Beijing
check(terms.get("冬至", "").startswith("2027-12-22T"), f"46: 冬至 {terms.get('冬至')}")
check(len(terms) == 24, f"46: {len(terms)} terms in 2027")
phases = [a for a in docs[54]["lines"][0]["answers"] if "instant" in a]
check(phases[0]["phase"] == "朔" and phases[0]["instant"].startswith("2027-01-08T04:2"), f"54: {phases[0]}")
months = [a for a in docs[47]["lines"][0]["answers"] if "newMoon" in a]
check(months[0]["name"] == "正月" and months[0]["firstDay"] == "2027-02-06", f"47: {months[0]}")
check([m["days"] for m in months].count(30) + [m["days"] for m in months].count(29) == len(months), "47: days")
national = [a for a in docs[45]["lines"][0]["answers"] if a.get("name") == "国庆节" and a.get("type") == "off"]
check(national and national[0]["dates"] == [f"2027-10-0{d}" for d in range(1, 8)], f"45: {national}")
work = [a for a in docs[45]["lines"][0]["answers"] if a.get("type") == "work"]
check(work and all(a["weekday"] in ("星期六", "星期日") for a in work), "45: make-up days on weekends")
check(docs[44]["lines"][0]["answers"][0].get("workingDays") == 18, "44: October 2026 has 18 working days")
check(docs[28]["lines"][0]["answers"][0]["fields"] == ["2020-01-01", 1577836800], "28: a timestamp is a number")
check(docs[42]["lines"][0]["answers"][0]["fields"] == ["11010519491231002X", "1949-12-31"], "42: fields")
check(docs[12]["lines"][1]["reason"] == "输入格式有误", "12: reason of a refused line")

# Bad bytes and control characters never make an invalid document.
doc = document(CLOCK + ["12", "2020\x01\x7f0101"])
bad = document(CLOCK + ["49", "-"], b"\xff\xfe2027\x00\n\xed\xa0\x80\n")
check(bad and bad["lines"][0]["input"].startswith("\ufffd"), f"bad bytes: {bad.get('lines')}")

# Standard input, --ask, --upcoming.
doc = document(CLOCK + ["49", "-"], b"20270206\n20270207\n")
check(doc["parameters"]["param1"] == "-" and [l["input"] for l in doc["lines"]] == ["20270206", "20270207"], "stdin")
doc = document(["--now", "20261216", "--ask", "下周三是几号"])
check(doc["mode"] == "ask" and doc["questions"][0]["answers"][0]["fields"] == ["2026-12-23"], f"ask: {doc}")
check(doc["questions"][0]["row"]["index"] == 5, "ask: row 5")
doc = document(["--now", "20261216", "--ask", "-"], "2027年除夕\n读不懂的话\n".encode())
check([q["understood"] for q in doc["questions"]] == [True, False] and doc["status"] == 2, f"ask -: {doc}")
check(doc["questions"][0]["answers"][0].get("date") == "2027-02-05", "ask: 2027年除夕 is 2027-02-05")
run(["--anniversaries", "add", "20270206", "春节", "提前=60"])
doc = document(["--now", "20261218", "--upcoming"])
check(doc["mode"] == "upcoming" and doc["answers"][0].get("date") == "2027-02-06", f"upcoming: {doc}")
check(doc["answers"][0].get("daysLeft") == 50, "upcoming: 50 days from 2026-12-18 to 2027-02-06")

# Errors: the message as the text form prints it, the status unchanged.
for args in (["12"] + [], [], ["--bogus"], ["5", "20200101", "abc"], ["99"], ["--upcoming", "999"],
             ["--export-holidays", "1999"], ["--export-holidays", "2027", "12"]):
    code, _, err = run(CLOCK + args)
    doc = document(CLOCK + args)
    if code != 0 and doc:
        check(doc["error"] is not None and doc["error"]["message"] in err.decode().splitlines(),
              f"{args}: message {doc['error']} against {err!r}")
    check(doc.get("status") == code, f"{args}: status {doc.get('status')} against {code}")

doc = document(["--ics", "2027"])  # --json goes with a row, --ask, --upcoming and --export-holidays only
check(doc.get("error", {}).get("kind") == "usage" and doc["status"] == 2, f"--json --ics: {doc}")

# --export-holidays: every year of the data, in the open data sets' shape, read back unchanged.
years = {}
for line in open(HOLIDAYS, encoding="utf-8"):
    m = re.match(r"\[(\d{4})\]", line)
    if m:
        year = int(m.group(1))
        years.setdefault(year, [])
    m = re.match(r"(\d{4}-\d{2}-\d{2})\s+(休|班)\s+(\S+)", line)
    if m:
        years[year].append({"name": m.group(3), "date": m.group(1), "isOffDay": m.group(2) == "休"})
folder = tempfile.mkdtemp()
files = []
for days in years.values():
    days.sort(key=lambda d: d["date"])  # a later notice of a year adds its days in date order
for year, days in sorted(years.items()):
    code, out, err = run(["--export-holidays", str(year)])
    exported = json.loads(out)
    check(code == 0 and exported["year"] == year and exported["days"] == days, f"export {year}")
    check(exported["papers"] and all(isinstance(p, str) for p in exported["papers"]), f"export {year}: papers")
    path = os.path.join(folder, f"{year}.json")
    open(path, "wb").write(out)
    files.append(path)
    code, out, err = run(["--now", "20261218", "--import-holidays", "--dry-run", path])
    check(code == 0 and f"{year}年：与现有安排相同".encode() in out, f"import --dry-run {year}: {out!r} {err!r}")
code, out, err = run(["--now", "20261218", "--import-holidays", "--force"] + files)
check(code == 0, f"import of every year: {err!r}")
for year, days in sorted(years.items()):
    code, out, _ = run(["--export-holidays", str(year)])  # now from the user's file
    check(code == 0 and json.loads(out)["days"] == days, f"export {year} after import")

for f in failures:
    print("FAIL:", f)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
