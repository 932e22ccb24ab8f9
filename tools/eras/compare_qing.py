#!/usr/bin/env python3
"""Lists every month 1645-1912 where the months the 清 calendar issued (data/eras.txt) differ from
the computed calendar (row 47 of datecalc-cli, today's rules): a month starting on another day, or
a leap month elsewhere. Run from the repository after building:

    python3 tools/eras/compare_qing.py [build/cli/datecalc-cli] > differences.txt
"""
import subprocess, sys, datetime
# 清 months from the data file: (start day JDN, code)
CLI = sys.argv[1] if len(sys.argv) > 1 else 'build/cli/datecalc-cli'
lines = open('data/eras.txt', encoding='utf-8').read().split('\n')
months = []
dyn = None
for l in lines:
    if l.startswith('#') or not l: continue
    f = l.split(' ')
    if f[0] == '朝代': dyn = f[2]; continue
    if f[0] in ('皇帝', '年号'): continue
    if dyn != '清': continue
    jdn = int(f[1])
    for t in f[2:]:
        n = 30 if t.endswith('+') else 29
        code = t.rstrip('+')
        months.append((jdn, code, n))
        jdn += n
def jd2g(j):
    return datetime.date.fromordinal(j - 1721425)
data = {}
for j, c, n in months:
    d = jd2g(j)
    if d.year >= 1645: data[j] = (c, n)
names = {'正':'1','二':'2','三':'3','四':'4','五':'5','六':'6','七':'7','八':'8','九':'9','十':'10','十一':'11','十二':'12','冬':'11','腊':'12'}
comp = {}
for y in range(1645, 1913):
    out = subprocess.run([CLI, '47', str(y)], capture_output=True, text=True).stdout
    for line in out.splitlines():
        p = line.split('\t')
        if len(p) < 3: continue
        nm = p[0].replace('月', '')
        leap = nm.startswith('闰')
        nm = nm.lstrip('闰')
        code = ('r' if leap else '') + names.get(nm, nm)
        d = datetime.date.fromisoformat(p[1])
        comp[d.toordinal() + 1721425] = code
lo = min(data); hi = max(data)
diffs = []
for j in sorted(set(data) | set(comp)):
    if j < lo or j > hi: continue
    a = data.get(j); b = comp.get(j)
    if a and b == a[0]: continue
    diffs.append((jd2g(j), a[0] if a else '-', b or '-'))
for d in diffs: print(d[0], 'issued:', d[1], 'computed:', d[2])
print(len(diffs), file=sys.stderr)
