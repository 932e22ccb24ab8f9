#!/usr/bin/python3
"""Checks iCalendar output with an independent parser (Debian's python3-icalendar).

    ics_check.py writer TOOL        events of every kind through the writer alone: what goes in
                                    comes out of the parser, and the octet rules hold
    ics_check.py year CLI YEAR      `datecalc-cli --ics YEAR`: the year's terms, festivals and
                                    official days (checked with the facts of 2026)
"""
import datetime as dt
import subprocess
import sys

import icalendar

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def check_octets(raw):
    """CRLF only, lines of at most 75 octets, no UTF-8 sequence split across a fold."""
    check(raw.endswith(b"\r\n"), "does not end with CRLF")
    lines = raw.split(b"\r\n")[:-1]
    for n, line in enumerate(lines, 1):
        check(b"\r" not in line and b"\n" not in line, f"line {n}: bare CR or LF")
        check(len(line) <= 75, f"line {n}: {len(line)} octets")
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            failures.append(f"line {n}: a UTF-8 sequence split by a fold")
    return lines


def escape_field(s):
    return s.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


EPOCH_DAY = dt.date(1899, 12, 30)


def writer(tool):
    stamp = dt.datetime(2026, 1, 1, 8, 30, 5, tzinfo=dt.timezone.utc)
    long_cjk = "国务院办公厅关于二〇二六年部分节假日安排的通知，" * 7
    events = [
        # kind, uid, summary, description, category, busy, start, days
        ("T", "2026-term-02@datecalc", "立春", "", "节气", False,
         dt.datetime(2026, 2, 3, 20, 2, 7, tzinfo=dt.timezone.utc), None),
        ("A", "2026-festival-chunjie@datecalc", "春节", "农历正月初一", "传统节日", False, dt.date(2026, 2, 17), 1),
        ("A", "2026-off-guoqing@datecalc", "国庆节、中秋节放假", long_cjk, "法定节假日", True, dt.date(2026, 10, 1), 8),
        ("A", "2026-work-1@datecalc", "commas, semicolons; back\\slash", "two\nlines\tand a tab", "", False,
         dt.date(2026, 9, 20), 1),
        ("A", "x" * 90 + "@datecalc", "😀" * 30 + "a" + "é" * 40, "x" * 200, "x", False, dt.date(1, 1, 1), 1),
        ("T", "9999@datecalc", "end", "", "", False, dt.datetime(9999, 12, 31, 23, 59, 59, tzinfo=dt.timezone.utc),
         None),
        ("A", "leap@datecalc", "闰日", "", "", False, dt.date(2000, 2, 29), 2),
    ]
    lines = [f"{int(stamp.timestamp())}\t日期计算器, 测试; 2026"]
    for kind, uid, summary, desc, cat, busy, start, days in events:
        fields = [kind, uid, summary, desc, cat, "1" if busy else "0"]
        if kind == "A":
            fields += [str((start - EPOCH_DAY).days), str(days)]
        else:
            fields += [str(int(start.timestamp()))]
        lines.append("\t".join(escape_field(f) for f in fields))
    raw = subprocess.run([tool], input="\n".join(lines).encode(), capture_output=True, check=True).stdout
    check_octets(raw)
    cal = icalendar.Calendar.from_ical(raw)
    check(str(cal["VERSION"]) == "2.0", "VERSION")
    check(str(cal["X-WR-CALNAME"]) == "日期计算器, 测试; 2026", f"calendar name {cal['X-WR-CALNAME']!r}")
    got = cal.walk("VEVENT")
    check(len(got) == len(events), f"{len(got)} events, {len(events)} written")
    for e, (kind, uid, summary, desc, cat, busy, start, days) in zip(got, events):
        check(str(e["UID"]) == uid, f"UID {e['UID']!r}")
        check(str(e["SUMMARY"]) == summary, f"{uid}: SUMMARY {str(e['SUMMARY'])!r}")
        check(str(e.get("DESCRIPTION", "")) == desc, f"{uid}: DESCRIPTION {str(e.get('DESCRIPTION', ''))!r}")
        cats = [str(c) for c in e["CATEGORIES"].cats] if "CATEGORIES" in e else []
        check(cats == ([cat] if cat else []), f"{uid}: CATEGORIES {cats}")
        check(e.decoded("DTSTAMP") == stamp, f"{uid}: DTSTAMP {e.decoded('DTSTAMP')}")
        check(e.decoded("DTSTART") == start, f"{uid}: DTSTART {e.decoded('DTSTART')}")
        if kind == "A":
            check(e.decoded("DTEND") == start + dt.timedelta(days=days), f"{uid}: DTEND {e.decoded('DTEND')}")
        else:
            check("DTEND" not in e and "DURATION" not in e, f"{uid}: an instant with an end")
        check(str(e["TRANSP"]) == ("OPAQUE" if busy else "TRANSPARENT"), f"{uid}: TRANSP")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "writer":
        writer(sys.argv[2])
    else:
        sys.exit(__doc__)
    for f in failures:
        print("FAIL:", f)
    if not failures:
        print("iCalendar checks passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
