#!/usr/bin/python3
"""Checks iCalendar output with an independent parser (Debian's python3-icalendar).

    ics_check.py writer TOOL        events of every kind through the writer alone: what goes in
                                    comes out of the parser, and the octet rules hold
    ics_check.py year CLI DATA      `datecalc-cli --ics YEAR`: 2026's terms against published
                                    instants, its festivals, its official days against the
                                    holiday file DATA; the labels of a computed year
    ics_check.py rows CLI           `datecalc-cli --ics CALC ...`: every row with events, a birthday
                                    for 30 years, UIDs across clocks, alarms, folding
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
        # kind, uid, summary, description, category, start, days
        ("T", "2026-term-02@datecalc", "立春", "", "节气",
         dt.datetime(2026, 2, 3, 20, 2, 7, tzinfo=dt.timezone.utc), None),
        ("A", "2026-festival-chunjie@datecalc", "春节", "农历正月初一", "传统节日", dt.date(2026, 2, 17), 1),
        ("A", "2026-off-guoqing@datecalc", "国庆节、中秋节放假", long_cjk, "法定节假日", dt.date(2026, 10, 1), 8),
        ("A", "2026-work-1@datecalc", "commas, semicolons; back\\slash", "two\nlines\tand a tab", "",
         dt.date(2026, 9, 20), 1),
        ("A", "x" * 90 + "@datecalc", "😀" * 30 + "a" + "é" * 40, "x" * 200, "x", dt.date(1, 1, 1), 1),
        ("T", "9999@datecalc", "end", "", "", dt.datetime(9999, 12, 31, 23, 59, 59, tzinfo=dt.timezone.utc),
         None),
        ("A", "leap@datecalc", "闰日", "", "", dt.date(2000, 2, 29), 2),
    ]
    lines = [f"{int(stamp.timestamp())}\t日期计算器, 测试; 2026"]
    for kind, uid, summary, desc, cat, start, days in events:
        fields = [kind, uid, summary, desc, cat]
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
    for e, (kind, uid, summary, desc, cat, start, days) in zip(got, events):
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
        check(str(e["TRANSP"]) == "TRANSPARENT", f"{uid}: TRANSP")  # a day off is free time too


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
    # The seasonal markers: the three 伏 over their days (30 or 40 in all), 入梅, 出梅 and 一九 (on
    # 冬至, 2026-12-22), and the 13 full moons of 2026 (two in May), the first 2026-01-03 10:03 UT
    # as the U.S. Naval Observatory lists it.
    fu = [e for e in events if "三伏" in category(e)]
    check([str(e["SUMMARY"]) for e in fu] == ["初伏", "中伏", "末伏"], f"三伏 {[str(e['SUMMARY']) for e in fu]}")
    check(len(days_of(events, "三伏")) in (30, 40), "三伏 lasts 30 or 40 days")
    check([str(e["UID"]) for e in fu] == [f"2026-dogdays-{i}@datecalc" for i in (1, 2, 3)], "三伏 UIDs")
    plum = sorted(str(e["SUMMARY"]) for e in events if "入梅出梅" in category(e))
    check(plum == ["入梅", "出梅"], f"入梅出梅 {plum}")
    nines = [e for e in events if "数九" in category(e)]
    check(len(nines) == 1 and nines[0].decoded("DTSTART") == dt.date(2026, 12, 22), "一九 on 冬至 2026-12-22")
    full = [e for e in events if "月相" in category(e)]
    check(len(full) == 13, f"{len(full)} full moons in 2026")
    first = full[0].decoded("DTSTART") if full else None
    check(first is not None and abs((first - dt.datetime(2026, 1, 3, 10, 3, tzinfo=utc)).total_seconds()) <= 31,
          f"first full moon {first}")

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

    # The program without its holiday data (a copy with no share/ folder beside it): no file, the
    # reason on standard error, status 1, so that a script publishing the file keeps the last good one.
    import os, shutil, tempfile
    with tempfile.TemporaryDirectory() as tmp:
        os.mkdir(os.path.join(tmp, "bin"))
        lone = shutil.copy(cli, os.path.join(tmp, "bin", "datecalc-cli"))
        env = {"TZ": "Asia/Shanghai", "HOME": "/nonexistent", "XDG_CONFIG_HOME": "/nonexistent"}
        r = subprocess.run([lone, "--ics", "2026"], capture_output=True, env=env)
        check(r.returncode == 1 and not r.stdout, f"--ics without holiday data: status {r.returncode}, {len(r.stdout)} bytes")
        check("找不到节假日数据文件" in r.stderr.decode(errors="replace"), f"--ics without holiday data: {r.stderr!r}")

    # A year without a notice: its days off are computed, and say so.
    _, events2030 = run_ics(cli, 2030, "20260101")
    computed = [e for e in events2030 if "法定节假日" in category(e)]
    check(len(computed) >= 7, f"{len(computed)} computed holidays in 2030")
    for e in computed:
        check(str(e["SUMMARY"]).endswith("（推算）") and "2030年按放假办法推算（含补假，未含调休）" in str(e["DESCRIPTION"]),
              f"2030: {str(e['SUMMARY'])} not labelled as computed")


def run_row(cli, now, *args, remind=None, status=0):
    env = {"TZ": "Asia/Shanghai", "LC_ALL": "C", "HOME": "/nonexistent", "XDG_CONFIG_HOME": "/nonexistent"}
    options = ["--now", now] + (["--remind", str(remind)] if remind is not None else [])
    r = subprocess.run([cli, *options, "--ics", *args], capture_output=True, env=env)
    check(r.returncode == status, f"--ics {args} exited {r.returncode}: {r.stderr.decode(errors='replace')}")
    check_octets(r.stdout)
    return icalendar.Calendar.from_ical(r.stdout), r


def rows(cli):
    utc = dt.timezone.utc
    # A lunar birthday for 30 years: 中秋 of each year, as published for 2026-2029.
    cal, _ = run_row(cli, "20260101", "52", "农历19600815 妈妈生日", "30")
    check(str(cal["X-WR-CALNAME"]) == "纪念日倒计时天数（日期计算器）", f"calendar name {cal['X-WR-CALNAME']!r}")
    events = cal.walk("VEVENT")
    check(len(events) == 30, f"{len(events)} birthdays, 30 asked for")
    starts = [e.decoded("DTSTART") for e in events]
    check(starts[:4] == [dt.date(2026, 9, 25), dt.date(2027, 9, 15), dt.date(2028, 10, 3), dt.date(2029, 9, 22)],
          f"first birthdays {starts[:4]}")
    for e in events:
        start = e.decoded("DTSTART")
        check(isinstance(start, dt.date) and not isinstance(start, dt.datetime), "a birthday with a time")
        check(e.decoded("DTEND") == start + dt.timedelta(days=1), f"{start}: not one whole day")
        check(str(e["SUMMARY"]) == "妈妈生日", f"SUMMARY {str(e['SUMMARY'])!r}")
        check(e.decoded("DTSTAMP") == dt.datetime(2025, 12, 31, 16, 0, tzinfo=utc), f"DTSTAMP {e.decoded('DTSTAMP')}")
        check("VALARM" not in [c.name for c in e.subcomponents], "an alarm without --remind")
    check(str(events[0]["DESCRIPTION"]) == "农历19600815，满66周年", f"DESCRIPTION {str(events[0]['DESCRIPTION'])!r}")
    uids = {str(e["UID"]): e.decoded("DTSTART") for e in events}
    check(len(uids) == 30, "UIDs repeat")

    # Another clock, years later: the years in common keep their UIDs and days.
    later, _ = run_row(cli, "20301001:235959", "52", "农历19600815 妈妈生日", "30")
    again = {str(e["UID"]): e.decoded("DTSTART") for e in later.walk("VEVENT")}
    common = set(uids) & set(again)
    check(len(common) == 25, f"{len(common)} UIDs in common, 25 expected (2031-2055)")
    check(all(uids[u] == again[u] for u in common), "a UID names another day on another run")

    # Alarms at 09:00 local time, DAYS before; the day itself with 0.
    for remind, trigger in ((0, dt.timedelta(hours=9)), (1, dt.timedelta(hours=-15)), (7, dt.timedelta(days=-7, hours=9))):
        cal, _ = run_row(cli, "20260101", "52", "19960229 结婚", "4", remind=remind)
        for e in cal.walk("VEVENT"):
            alarms = e.walk("VALARM")
            check(len(alarms) == 1, f"--remind {remind}: {len(alarms)} alarms")
            for a in alarms:
                check(str(a["ACTION"]) == "DISPLAY", "ACTION")
                check(a.decoded("TRIGGER") == trigger, f"--remind {remind}: TRIGGER {a.decoded('TRIGGER')}")
                check(str(a["DESCRIPTION"]) == "结婚", "the alarm's text")
    # A solar term keeps its instant; its alarm is 09:00 Beijing time the day before (立春 begins
    # 2026-02-04 04:02 Beijing time).
    cal, _ = run_row(cli, "20260101", "46", "2026", remind=1)
    terms = cal.walk("VEVENT")
    check(len(terms) == 24, f"{len(terms)} terms")
    lichun = [e for e in terms if str(e["SUMMARY"]) == "立春"]
    check(len(lichun) == 1 and lichun[0].decoded("DTSTART").date() == dt.date(2026, 2, 3), "立春 2026")
    if lichun:
        check(lichun[0].walk("VALARM")[0].decoded("TRIGGER") == dt.datetime(2026, 2, 3, 1, 0, tzinfo=utc),
              f"立春's alarm {lichun[0].walk('VALARM')[0].decoded('TRIGGER')}")

    # Folding: a long name of CJK characters comes back whole.
    name = "我们的结婚纪念日，" * 12
    cal, r = run_row(cli, "20260101", "52", "20100505 " + name)
    check(str(cal.walk("VEVENT")[0]["SUMMARY"]) == name, "a long name folded and unfolded")
    check(b"\r\n " in r.stdout, "no folded line")

    # Every row with events imports: one all-day event per dated line (the terms at instants).
    for args, count in ((["30", "2026"], 1), (["31", "2026"], 1), (["33", "19600815"], 101), (["34", "2026"], 1),
                        (["35", "2026"], 1), (["36", "2026"], 1), (["37", "2026"], 1), (["38", "2026"], 1),
                        (["39", "2026"], 1), (["40", "2026"], 1), (["45", "2026"], None), (["46", "2026"], 24),
                        (["53", "2024"], 14), (["54", "2024"], 50), (["55", "2024"], 73)):
        cal, _ = run_row(cli, "20260101", *args)
        got = cal.walk("VEVENT")
        check(len(got) >= 1 and (count is None or len(got) == count), f"row {args}: {len(got)} events")
        check(len({str(e["UID"]) for e in got}) == len(got), f"row {args}: UIDs repeat")
        timed = args[0] in ("46", "54")
        for e in got:
            check(isinstance(e.decoded("DTSTART"), dt.datetime) == timed, f"row {args}: {e.decoded('DTSTART')}")
    mothers = run_row(cli, "20260101", "30", "2026")[0].walk("VEVENT")[0]
    check(mothers.decoded("DTSTART") == dt.date(2026, 5, 10), "母亲节 2026")
    # Row 45's days off carry the same UIDs as the year's file.
    year_uids = {str(e["UID"]) for e in run_row(cli, "20260101", "2026")[0].walk("VEVENT")}
    row45 = {str(e["UID"]) for e in run_row(cli, "20260101", "45", "2026")[0].walk("VEVENT")}
    check(len(row45 & year_uids) >= 7, f"row 45 and --ics 2026 share {len(row45 & year_uids)} UIDs")

    seasons(cli)


def row_text(cli, *args):
    env = {"TZ": "Asia/Shanghai", "LC_ALL": "C", "HOME": "/nonexistent", "XDG_CONFIG_HOME": "/nonexistent"}
    r = subprocess.run([cli, "--now", "20260101", *args], capture_output=True, env=env)
    check(r.returncode == 0, f"{args} exited {r.returncode}")
    return [line.split("\t") for line in r.stdout.decode().splitlines()]


def seasons(cli):
    """Rows 53-55 of 2024 as events: the same days and instants as the rows' own answers, the same
    UIDs under another clock, and the UIDs of --ics 2024 for the events the year's file has too."""
    utc = dt.timezone.utc
    beijing = dt.timezone(dt.timedelta(hours=8))
    year_uids = {str(e["UID"]) for e in run_row(cli, "20260101", "2024")[0].walk("VEVENT")}

    def starts(events):
        return {str(e["UID"]): e.decoded("DTSTART") for e in events}

    for row in ("53", "54", "55"):
        one = starts(run_row(cli, "20260101", row, "2024")[0].walk("VEVENT"))
        two = starts(run_row(cli, "20300615:235959", row, "2024")[0].walk("VEVENT"))
        check(one == two, f"row {row}: UIDs or days differ under another clock")
        # 冬至 2023-12-22's 末候 begins 2024-01-01: it keeps the UID of the terms it belongs to.
        own = [u for u in one if u != "2023-pentad-72@datecalc"]
        check(all(u.startswith("2024-") and "2024" not in u[5:] and "@" in u for u in own), f"row {row}: UIDs {list(one)[:3]}")

    # Row 53: 初伏, 中伏, 末伏 over their days, 入梅, 出梅, 一九 … 九九 nine days each, from 冬至
    # (2024-12-21); the first days those of the row's lines.
    events = run_row(cli, "20260101", "53", "2024")[0].walk("VEVENT")
    text = {line[0]: dt.date.fromisoformat(line[1]) for line in row_text(cli, "53", "2024")}
    names = ["初伏", "中伏", "末伏", "入梅", "出梅", "一九（数九开始）", "二九", "三九", "四九", "五九", "六九", "七九", "八九", "九九"]
    check([str(e["SUMMARY"]) for e in events] == names, f"row 53 summaries {[str(e['SUMMARY']) for e in events]}")
    for e in events:
        name = str(e["SUMMARY"]).replace("（数九开始）", "")
        first, end = e.decoded("DTSTART"), e.decoded("DTEND")
        check(first == text.get(name), f"row 53 {name}: {first}, the row says {text.get(name)}")
        days = {"初伏": 10, "末伏": 10, "中伏": (end - first).days if (end - first).days in (10, 20) else -1,
                "入梅": 1, "出梅": 1}.get(name, 9)
        check((end - first).days == days, f"row 53 {name}: {(end - first).days} days")
    check(text.get("一九") == dt.date(2024, 12, 21) and text.get("出九") == dt.date(2025, 3, 12), "数九 of 2024")
    check(events[-1].decoded("DTEND") == text.get("出九"), "九九 ends the day before 出九")
    check(events[1].decoded("DTEND") == text.get("末伏"), "中伏 ends the day before 末伏")
    shared = {str(e["UID"]) for e in events} & year_uids
    check(len(shared) == 6, f"row 53 and --ics 2024 share {len(shared)} UIDs (the 伏, 入梅, 出梅, 一九)")

    # Row 54: every quarter at the instant of its line (Beijing time); the full moons with the UIDs
    # of the year's file. The first full moon of 2024, 2024-01-25 17:54 UT as the U.S. Naval
    # Observatory lists it.
    events = run_row(cli, "20260101", "54", "2024")[0].walk("VEVENT")
    lines = row_text(cli, "54", "2024")
    check(len(lines) == 50, f"row 54: {len(lines)} lines")
    for e, line in zip(events, lines):
        at = dt.datetime.strptime(line[1], "%Y-%m-%d %H:%M:%S").replace(tzinfo=beijing)
        check(e.decoded("DTSTART") == at, f"row 54 {line}: {e.decoded('DTSTART')}")
        check(str(e["SUMMARY"]).startswith(line[0]), f"row 54 {line}: {str(e['SUMMARY'])}")
    full = [e for e in events if str(e["SUMMARY"]).startswith("望")]
    check(bool(full) and abs((full[0].decoded("DTSTART") - dt.datetime(2024, 1, 25, 17, 54, tzinfo=utc)).total_seconds()) <= 31,
          "first full moon of 2024")
    check({str(e["UID"]) for e in full} <= year_uids and len(full) == 12, f"row 54: {len(full)} full moons not in --ics 2024")
    check(str(events[0]["UID"]) == "2024-lastquarter-01@datecalc", f"row 54 first UID {events[0]['UID']}")

    # Row 55: each 候 that begins in 2024 (the first is 冬至 2023's 末候, on 01-01) from the day of its
    # line up to the next 候's (冬至's 末候 up to 小寒 2025-01-05).
    events = run_row(cli, "20260101", "55", "2024")[0].walk("VEVENT")
    lines = row_text(cli, "55", "2024")
    check(len(lines) == 73, f"row 55: {len(lines)} lines")
    check(lines[0] == ["水泉动", "2024-01-01", "冬至末候"], f"row 55 first line {lines[0]}")
    for i, (e, line) in enumerate(zip(events, lines)):
        check(str(e["SUMMARY"]) == line[0] and e.decoded("DTSTART") == dt.date.fromisoformat(line[1]), f"row 55 {line}")
        nxt = dt.date.fromisoformat(lines[i + 1][1]) if i + 1 < len(lines) else dt.date(2025, 1, 5)
        check(e.decoded("DTEND") == nxt, f"row 55 {line}: ends {e.decoded('DTEND')}")
    check(str(events[7]["SUMMARY"]) == "东风解冻" and events[7].decoded("DTSTART") == dt.date(2024, 2, 4), "立春初候 2024")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "writer":
        writer(sys.argv[2])
    elif len(sys.argv) == 3 and sys.argv[1] == "rows":
        rows(sys.argv[2])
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
