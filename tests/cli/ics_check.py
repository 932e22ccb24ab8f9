#!/usr/bin/python3
"""Checks iCalendar output with an independent parser (Debian's python3-icalendar).

    ics_check.py writer TOOL        events of every kind through the writer alone: what goes in
                                    comes out of the parser, and the octet rules hold
    ics_check.py year CLI DATA      `datecalc-cli --ics YEAR`: 2026's terms against published
                                    instants, its festivals, its official days against the
                                    holiday file DATA; the labels of a computed year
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


def run_ics(cli, year, now):
    env = {"TZ": "Asia/Shanghai", "LC_ALL": "C", "HOME": "/nonexistent", "XDG_CONFIG_HOME": "/nonexistent"}
    r = subprocess.run([cli, "--now", now, "--ics", str(year)], capture_output=True, env=env)
    check(r.returncode == 0, f"--ics {year} exited {r.returncode}: {r.stderr.decode(errors='replace')}")
    check_octets(r.stdout)
    return r.stdout, icalendar.Calendar.from_ical(r.stdout).walk("VEVENT")


def category(e):
    return [str(c) for c in e["CATEGORIES"].cats] if "CATEGORIES" in e else []


def days_of(events, cat):
    days = set()
    for e in events:
        if cat in category(e):
            d = e.decoded("DTSTART")
            while d < e.decoded("DTEND"):
                days.add(d)
                d += dt.timedelta(days=1)
    return days


def shipped_days(data, year, kind):
    """The days of `kind` (休 or 班) in `year` that the holiday file lists, under any notice."""
    days = set()
    with open(data, encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 3 and parts[1] == kind and parts[0].startswith(f"{year}-"):
                days.add(dt.date.fromisoformat(parts[0]))
    return days


def year(cli, data):
    utc = dt.timezone.utc
    raw, events = run_ics(cli, 2026, "20260101:083005")
    # The stamp is the clock's local time in UTC; everything else is the same on every run.
    for e in events:
        check(e.decoded("DTSTAMP") == dt.datetime(2026, 1, 1, 0, 30, 5, tzinfo=utc), f"DTSTAMP {e.decoded('DTSTAMP')}")
    raw2, again = run_ics(cli, 2026, "20270315")
    check(raw.replace(b"20260101T003005Z", b"20270315T*") == raw2.replace(b"20270314T160000Z", b"20270315T*"),
          "a second run differs in more than DTSTAMP")
    uids = [str(e["UID"]) for e in events]
    check(len(uids) == len(set(uids)), "UIDs repeat")

    # The 24 terms at their instants: the equinoxes and solstices as the U.S. Naval Observatory
    # publishes them (to the minute), and 立春.
    terms = {str(e["SUMMARY"]): e.decoded("DTSTART") for e in events if "二十四节气" in category(e)}
    check(len(terms) == 24, f"{len(terms)} solar terms")
    published = {"立春": dt.datetime(2026, 2, 3, 20, 2, tzinfo=utc), "春分": dt.datetime(2026, 3, 20, 14, 46, tzinfo=utc),
                 "夏至": dt.datetime(2026, 6, 21, 8, 24, tzinfo=utc), "秋分": dt.datetime(2026, 9, 23, 0, 5, tzinfo=utc),
                 "冬至": dt.datetime(2026, 12, 21, 20, 50, tzinfo=utc)}
    for name, when in published.items():
        got = terms.get(name)
        check(got is not None and abs((got - when).total_seconds()) <= 60, f"{name} at {got}, published {when}")

    # The same instants as row 46 writes them in Beijing time.
    rows = subprocess.run([cli, "--list"], capture_output=True, check=True).stdout.decode()
    if "\t指定年份节气时刻\t" in rows:
        row46 = subprocess.run([cli, "指定年份节气时刻", "2026"], capture_output=True, check=True).stdout.decode()
        beijing = dt.timezone(dt.timedelta(hours=8))
        ours = "".join(f"{name}\t{when.astimezone(beijing):%Y-%m-%d %H:%M:%S}\n"
                       for name, when in sorted(terms.items(), key=lambda t: t[1]))
        check(ours == row46, "the terms' instants differ from row 46")

    # Festivals as all-day events on their days, once the program has the full lunar answer.
    festivals = {(str(e["SUMMARY"]), e.decoded("DTSTART")) for e in events if "节日" in category(e)}
    for name, day in [] if "\t公历转农历全信息\t" not in rows else [("春节", dt.date(2026, 2, 17)), ("除夕", dt.date(2026, 2, 16)), ("端午", dt.date(2026, 6, 19)),
                      ("中秋", dt.date(2026, 9, 25)), ("国庆节", dt.date(2026, 10, 1))]:
        check((name, day) in festivals, f"no {name} on {day}")

    # Every day off and make-up day of the year as the shipped data lists them, none more.
    off, work = days_of(events, "法定节假日"), days_of(events, "调休上班")
    check(off == shipped_days(data, 2026, "休"), f"days off differ: {sorted(off ^ shipped_days(data, 2026, '休'))}")
    check(work == shipped_days(data, 2026, "班"), f"make-up days differ: {sorted(work ^ shipped_days(data, 2026, '班'))}")
    check(dt.date(2026, 10, 10) in work and dt.date(2026, 10, 7) in off, "国庆节 2026")

    # A make-up day for the next year's 元旦 keeps that year's UID.
    _, events2005 = run_ics(cli, 2005, "20260101")
    dec31 = [e for e in events2005 if e.decoded("DTSTART") == dt.date(2005, 12, 31) and "调休上班" in category(e)]
    check(len(dec31) == 1 and str(dec31[0]["UID"]).startswith("2006-"), "2005-12-31 make-up day for 元旦 2006")

    # Years 1 and 9999 answer; anything else is a usage error.
    for y in ("1", "9999"):
        _, edge = run_ics(cli, y, "20260101")
        check(sum("二十四节气" in category(e) for e in edge) == 24, f"{y}: not 24 terms")
    for bad in (["--ics", "0"], ["--ics", "10000"], ["--ics", "２０２６"], ["--ics", "+2026"], ["--ics"],
                ["--ics", "2026", "12"]):
        r = subprocess.run([cli, *bad], capture_output=True)
        check(r.returncode == 2 and not r.stdout, f"{bad}: status {r.returncode}")

    # A failed write is reported, as for any answer.
    with open("/dev/full", "wb") as full:
        r = subprocess.run([cli, "--ics=2026"], stdout=full, stderr=subprocess.PIPE)
    check(r.returncode == 1 and b"write error" in r.stderr, f"--ics into a full device: status {r.returncode}")

    # A year without a notice: its days off are computed, and say so.
    _, events2030 = run_ics(cli, 2030, "20260101")
    computed = [e for e in events2030 if "法定节假日" in category(e)]
    check(len(computed) >= 7, f"{len(computed)} computed holidays in 2030")
    for e in computed:
        check(str(e["SUMMARY"]).endswith("（推算）") and "2030年按放假办法推算（含补假，未含调休）" in str(e["DESCRIPTION"]),
              f"2030: {str(e['SUMMARY'])} not labelled as computed")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "writer":
        writer(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "year":
        year(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)
    for f in failures:
        print("FAIL:", f)
    if not failures:
        print("iCalendar checks passed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
