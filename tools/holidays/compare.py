#!/usr/bin/env python3
"""Lists every day on which data/holidays.txt and the installed data sets disagree.

    node tools/holidays/extract.js            # in a folder with the npm packages; writes out/*.tsv
    python3 tools/holidays/compare.py data/holidays.txt out/*.tsv

Each set is read as date -> 休/班 over 2004..2027. "effect" marks a disagreement on whether the day
is worked (a weekday off, or a weekend day worked); the others only differ on listing a weekend day.
"""
import datetime, sys

def read_ours(path):
    d = {}
    for line in open(path, encoding='utf-8'):
        f = line.split()
        if f and f[0][:1].isdigit():
            d[f[0]] = f[1]
    return d

def read_set(path):
    d = {}
    for line in open(path, encoding='utf-8'):
        f = line.rstrip('\n').split('\t')
        d[f[0]] = f[1]
    return d

def worked(date, kind):
    weekend = datetime.date.fromisoformat(date).weekday() >= 5
    return kind == '班' or (kind != '休' and not weekend)

ours = read_ours(sys.argv[1])
sets = {p.rsplit('/', 1)[-1].removesuffix('.tsv'): read_set(p) for p in sys.argv[2:]}
first_year = {n: min(int(k[:4]) for k in s if k >= '2004') for n, s in sets.items()}
dates = sorted(set(ours).union(*sets.values()))
for date in dates:
    if not '2003-12-01' <= date <= '2027-12-31':
        continue
    mine = ours.get(date, '-')
    for name, s in sets.items():
        if int(date[:4]) < first_year[name]:
            continue
        theirs = s.get(date, '-')
        if theirs != mine:
            effect = worked(date, mine) != worked(date, theirs)
            wd = '一二三四五六日'[datetime.date.fromisoformat(date).weekday()]
            print(f'{date} 周{wd} ours={mine} {name}={theirs}' + ('  effect' if effect else ''))
