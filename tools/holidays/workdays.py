#!/usr/bin/env python3
"""Counts working days the way rows 43 and 44 should, from data/holidays.txt and, for the years
without a notice, the 全国年节及纪念日放假办法 with its 补假, to check the tests' expected values
from outside the C++ code. The lunar dates and 清明 come from datecalc-cli's rows 47 (the lunar
months of a year) and 46 (the solar terms), not from the holiday code.

    python3 tools/holidays/workdays.py build/cli/datecalc-cli data/holidays.txt between 2003-12-31 2028-01-01
    python3 tools/holidays/workdays.py build/cli/datecalc-cli data/holidays.txt later 2020-01-01 100000
    python3 tools/holidays/workdays.py build/cli/datecalc-cli data/holidays.txt statutory 2028
"""
import datetime, functools, subprocess, sys

D = datetime.date
ONE = datetime.timedelta(days=1)
cli, data_path = sys.argv[1], sys.argv[2]

official_years, marks = set(), {}
for line in open(data_path, encoding='utf-8'):
    f = line.split()
    if not f or f[0].startswith('#'):
        continue
    if f[0].startswith('['):
        official_years.add(int(f[0][1:5]))
    else:
        marks[D.fromisoformat(f[0])] = f[1]

def run(*args):
    return subprocess.run([cli, *args], capture_output=True, text=True, check=True).stdout

@functools.lru_cache(None)
def festivals(year):
    months = {}
    for line in run('47', str(year)).splitlines():
        name, first = line.split('\t')[:2]
        months.setdefault(name, D.fromisoformat(first))
    terms = dict(line.split('\t')[:2] for line in run('46', str(year)).splitlines())
    return months['正月'], months['五月'] + 4 * ONE, months['八月'] + 14 * ONE, D.fromisoformat(terms['清明'][:10])

def weekend(d):
    return d.weekday() >= 5

@functools.lru_cache(None)
def statutory(year):
    """The days off of a year without a notice: the 办法's days, then 补假 for each that falls on a
    weekend or on a day another holiday already has, on the next free Monday to Friday."""
    new_year, dragon_boat, mid_autumn, qingming = festivals(year)
    days = [D(year, 1, 1)]
    if year <= 2007 or 2014 <= year <= 2024:
        days += [new_year + i * ONE for i in range(3)]
    elif year <= 2013:
        days += [new_year + (i - 1) * ONE for i in range(3)]
    else:
        days += [new_year + (i - 1) * ONE for i in range(4)]
    if year >= 2008:
        days += [qingming, dragon_boat, mid_autumn]
    days += [D(year, 5, 1) + i * ONE for i in range(3 if year <= 2007 else 1 if year <= 2024 else 2)]
    days += [D(year, 10, 1) + i * ONE for i in range(3)]
    days.sort()
    off = set(days)
    for i, d in enumerate(days):
        if weekend(d) or (i > 0 and days[i - 1] == d):
            s = d + ONE
            while weekend(s) or s in off:
                s += ONE
            off.add(s)
    return off

def working(d):
    if d.year in official_years or d in marks:
        kind = marks.get(d)
        if kind is not None:
            return kind == '班'
        if d.year in official_years:
            return not weekend(d)
    return not weekend(d) and d not in statutory(d.year)

what = sys.argv[3]
if what == 'between':
    a, b = sorted([D.fromisoformat(sys.argv[4]), D.fromisoformat(sys.argv[5])])
    n, d = 0, a
    while d <= b:
        n += working(d)
        d += ONE
    print(n)
elif what == 'later':
    d, left = D.fromisoformat(sys.argv[4]), int(sys.argv[5])
    step = ONE if left > 0 else -ONE
    left = abs(left)
    while left:
        d += step
        left -= working(d)
    print(d)
else:
    print(' '.join(x.isoformat() for x in sorted(statutory(int(sys.argv[4])))))
