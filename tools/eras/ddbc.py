#!/usr/bin/env python3
"""Writes data/eras.txt from the Chinese part of the DDBC Time Authority Database.

Source: Dharma Drum Institute of Liberal Arts (法鼓文理學院), Time Authority Database,
https://github.com/ddbc/Authority-Databases, file authority_time/SQL/authority_time_chinese.sql,
licensed under Creative Commons Attribution-ShareAlike 3.0 Unported. The generated file is under
the same licence.

    git clone https://github.com/ddbc/Authority-Databases /tmp/ddbc
    python3 tools/eras/ddbc.py /tmp/ddbc/authority_time/SQL/authority_time_chinese.sql > data/eras.txt

Names are converted to simplified characters with the OpenCC command-line tool (Debian package
`opencc`, configuration t2s.json), needed only to run this script; the traditional spelling of
every name is kept beside it so that input in either script is read.

What is taken: every month the database marks standard (status S) with its era, emperor and
dynasty. Months it marks proleptic (status P: an era counted on before or after its historical
use) are left out, except where the era was in fact counted on until the next began (RUN_ON, and
南明's 崇祯十七年 after 思宗's death). 民國 is not taken (the program counts 民国 years from the Gregorian calendar).
The corrections below follow the standard histories where the database's extents differ.
"""
import collections
import re
import subprocess
import sys

# --- corrections ------------------------------------------------------------------------------
# Each entry: (era id in the database, what is changed, why). Applied in Corrections() below.
# Month records whose first day disagrees with the month start the other regimes give the same
# month: {month record id: (corrected first day, why)}.
FIRST_DAY = {
    # 遼 天贊元年二月: recorded from day 2057800 as its 22nd day, which would make the month start
    # 2057779, 100 days before 二月 (2057879 in every other regime that year) and the month 129
    # days long; 2057900 (the 22nd of 二月) is meant.
    23237: (2057900, '遼天贊元年二月'),
    # 金 天會元年九月: recorded as beginning on its 16th day but with the month's first day
    # (2131498) as its first; the era begins on the 16th, 2131513 (the month ends 2131526).
    29472: (2131513, '金天會元年九月'),
}

# Month records with a wrong month name: {month record id: (name, why)}.
MONTH_NAME = {
    # 清 光緒三十四年: the days 十月廿二 .. 三十 after 德宗's death (1908-11-14, 十月廿一) are
    # recorded under 宣統帝 as 十二月 (its first day, 2418240, is that of 十月, and 十二月 follows).
    85904: '十',
    # 漢高祖三年 / 楚 (204 BCE): the month after 四月 (first day 1647079) is recorded as 七月, and
    # 六月, 七月, 八月 follow it; it is 五月.
    206: '五',
    43983: '五',
}

# Month records whose first days the annals contradict: {era id: [(year, month name in the
# database, corrected name or None, corrected first day, why)]}. The day before a corrected month
# ends the record that ended the day before its old first day. The day names (干支) quoted decide:
# a month 丙寅朔 begins on a 丙寅 day, and a day named in a month lies within it.
RESTART = {
    # 明 嘉靖元年五月 .. 三年十一月 (1522-1524): 27 months recorded one or two days late. 《明史·世宗纪》
    # dates 二年五月庚午 and 十一月丁卯 (with the database's months 庚午 is 四月廿九 and 丁卯 十月三十)
    # and 三年春正月丙寅朔 (the database begins 正月 on 丁卯). Corrected: the true new moons of the
    # 大统历, 五月 二年 庚午朔, 十一月 丁卯朔, 三年正月 丙寅朔.
    645: [(1, '五', None, 2277113, '嘉靖元年五月'), (1, '六', None, 2277143, ''), (1, '七', None, 2277172, ''),
          (1, '八', None, 2277201, ''), (1, '九', None, 2277231, ''), (1, '十', None, 2277260, ''),
          (1, '十一', None, 2277290, ''), (1, '十二', None, 2277320, ''),
          (2, '正', None, 2277350, '嘉靖二年'), (2, '二', None, 2277379, ''), (2, '三', None, 2277409, ''),
          (2, '四', None, 2277439, ''), (2, '閏四', None, 2277468, ''), (2, '五', None, 2277497, '五月庚午朔'),
          (2, '六', None, 2277527, ''), (2, '七', None, 2277556, ''), (2, '八', None, 2277585, ''),
          (2, '九', None, 2277615, ''), (2, '十', None, 2277644, ''), (2, '十一', None, 2277674, '十一月丁卯朔'),
          (2, '十二', None, 2277704, ''),
          (3, '正', None, 2277733, '嘉靖三年正月丙寅朔'), (3, '四', None, 2277822, ''), (3, '六', None, 2277881, ''),
          (3, '八', None, 2277940, ''), (3, '九', None, 2277969, ''), (3, '十一', None, 2278028, '')],
    # 唐 元和四年 (809): the leap month is 閏三月, not 閏二月 (《资治通鉴》 and 《旧唐书·宪宗纪》 date
    # events in 閏三月 of 元和四年 and none in a 閏二月). The month the database calls 閏二月
    # (丁丑朔) is 三月, and 閏三月 begins on 丙午, the day before the database's 三月 (丁未).
    384: [(4, '閏二', '三', 2016624, '元和四年三月'), (4, '三', '閏三', 2016653, '元和四年閏三月')],
    # 明 景泰八年正月 (1457): recorded from 乙丑 (2253252), the last day of 景泰七年十二月, though
    # 英宗's 天顺元年正月 of the same month is recorded from 丙寅 (2253253). 《明史·英宗后纪》 dates
    # 英宗's restoration (夺门, 正月十七) 正月壬午, which puts 初一 on 丙寅.
    640: [(8, '正', None, 2253253, '景泰八年正月丙寅朔')],
    # 唐 武德四年 (621): 七月, 九月, 閏十月 and 十二月 recorded a day late. 《资治通鉴》 (唐纪) dates
    # 武德四年九月乙卯, the new moon's day; the database begins 九月 on 丙辰, making 乙卯 the last
    # day of 八月. Corrected with the months about it (each a day earlier, 29 and 30 days in turn).
    330: [(4, '七', None, 1948083, '武德四年七月'), (4, '九', None, 1948142, '武德四年九月乙卯朔'),
          (4, '閏十', None, 1948201, '武德四年閏十月'), (4, '十二', None, 1948260, '武德四年十二月')],
    # 后汉 (and 吴越, on the same calendar) 天福十二年六月 (947): the annals of 后汉 give 六月甲寅朔;
    # the database begins it on 乙卯.
    419: [(12, '六', None, 2067121, '天福十二年六月甲寅朔')],
    756: [(12, '六', None, 2067121, '天福十二年六月甲寅朔')],
}

# Eras whose months run on until the next era began where the database marks those months
# proleptic (status P) though the era was in use: {era id: (first day, last day, why)}; the
# proleptic months of the era within those days are taken.
RUN_ON = {
    # 北宋 靖康二年: 钦宗 was taken north in 三月, but 靖康 was counted until 高宗 began 建炎 on
    # 五月初一 (1127-06-12); the database stops at 二月初六.
    499: (2132774, 2132856, '靖康二年二月初七 .. 四月'),
    # 元 至顺: after 文宗's death (至顺三年八月) the era was counted under 宁宗 and, after his death,
    # until 顺帝 began 元统 in 至顺四年十月; the database marks the months between the reigns
    # proleptic (至顺三年八月 .. 十月初三, 十一月廿七 .. 四年六月初七).
    629: (2207817, 2207866, '至顺三年八月 .. 十月初三 (宁宗)'),
    630: (2207920, 2208135, '至顺三年十一月廿七 .. 四年六月初七 (顺帝)'),
}

# Records whose day of the month they begin on is corrected: {month record id: (day, why)}.
START_FROM = {
    # 元 至顺四年六月 under 顺帝: the database's proleptic record of the month runs from its first day
    # (2208129) to 2208135, and the standard one from 2208136 is recorded as beginning the month
    # (a 23-day month); it begins on the month's 8th day.
    52037: (8, '至顺四年六月初八'),
}

# Records whose last day is corrected: {month record id: (last day, why)}.
LAST_DAY = {
    # 后周 显德七年正月: 赵匡胤 took the throne after the mutiny at 陈桥 on 正月初四 (甲辰, 960-02-03)
    # and 建隆 began on 初五 (the database's first day of 建隆); 显德 was in use to 初四 (吴越's
    # record of 显德七年 runs to 初四), the database stops 后周's on 初三.
    52519: (2071731, '后周显德七年正月初四'),
}

# 南明: 崇祯十七年 counted on after 思宗's death (三月十九) until 弘光元年 (1645) began; the database
# marks those months of 明's 崇祯 proleptic. Taken as an era of 南明's first emperor:
# (era id of 崇祯, era id of 弘光, first day, last day).
SOUTHERN_MING_CHONGZHEN = (650, 651, 2321635, 2321911)
SOUTHERN_MING_ERA = 1_000_650  # the era's id here (not one of the database's)

DROP = {
    # 唐德宗: the database lists the rest of 大曆十四年 (779) after 代宗's death twice, as era 1507
    # 大曆 and as an unnamed era 798 with the same months (its first day one day earlier, the day
    # 代宗's own 大曆 still covers). 《旧唐书·德宗纪》: 德宗 kept 大历 to the year's end and began
    # 建中 in 780. Kept: 1507.
    798: '唐德宗 unnamed duplicate of 大曆十四年',
}

# Short names written before an era name (魏景初元年); the full name goes in the parentheses
# (曹魏明帝). Dynasties not listed use their full name both ways.
SHORT = {
    '西漢': '汉', '東漢': '汉', '曹魏': '魏', '蜀漢': '蜀', '孫吳': '吴', '西晉': '晋', '東晉': '晋',
    '劉宋': '宋', '南齊': '齐', '南梁': '梁', '北宋': '宋', '南宋': '宋', '胡夏': '夏', '南吳': '吴',
    '冉魏': '魏', '翟魏': '魏', '漢趙': '汉', '南楚': '楚',
}

# Month codes of the data file (see the header it writes).
BRANCHES = '子丑寅卯辰巳午未申酉戌亥'


def parse_values(s):
    """The rows of one MySQL `INSERT INTO ... VALUES (...),(...);` line."""
    rows = []
    i = s.index('VALUES') + 6
    n = len(s)
    while i < n:
        c = s[i]
        if c == '(':
            row = []
            i += 1
            while True:
                if s[i] == "'":
                    j = i + 1
                    buf = []
                    while True:
                        if s[j] == '\\':
                            buf.append(s[j + 1])
                            j += 2
                            continue
                        if s[j] == "'":
                            if j + 1 < n and s[j + 1] == "'":
                                buf.append("'")
                                j += 2
                                continue
                            break
                        buf.append(s[j])
                        j += 1
                    row.append(''.join(buf))
                    i = j + 1
                else:
                    j = i
                    while s[j] not in ',)':
                        j += 1
                    tok = s[i:j]
                    row.append(None if tok == 'NULL' else int(tok) if re.fullmatch(r'-?\d+', tok) else tok)
                    i = j
                if s[i] == ',':
                    i += 1
                    continue
                if s[i] == ')':
                    i += 1
                    break
            rows.append(row)
        elif c in ' ,;\r\n':
            i += 1
        else:
            raise ValueError('unexpected text in VALUES at %d' % i)
    return rows


def load(path):
    tables = collections.defaultdict(list)
    with open(path, encoding='utf-8') as f:
        for line in f:
            m = re.match(r'INSERT INTO `(\w+)` VALUES', line)
            if m:
                tables[m.group(1)].extend(parse_values(line))
    return tables


def simplify(names):
    """Each name in simplified characters, through OpenCC (one call for all)."""
    names = sorted(set(names))
    out = subprocess.run(['opencc', '-c', 't2s.json'], input='\n'.join(names) + '\n', capture_output=True,
                         text=True, check=True).stdout.split('\n')
    return dict(zip(names, out[:len(names)]))


def month_code(name, leap_flag):
    """The data file's code of a month the database names `name`."""
    table = {'正': 1, '一': None, '二': 2, '三': 3, '四': 4, '五': 5, '六': 6, '七': 7, '八': 8, '九': 9, '十': 10,
             '十一': 11, '十二': 12}
    if name.startswith('閏'):
        return 'r%d' % table[name[1:]]
    if name.startswith('後'):
        return 'h%d' % table[name[1:]]
    if name == '臘':
        return 'la'
    if name == '一':
        return 'yi'
    if name in BRANCHES:
        return 'b%d' % BRANCHES.index(name)
    return '%d' % table[name]


def restarted(records):
    """The month records with the corrections of RESTART: a new first day (and name), and the day
    before it as the last day of the record that ended the day before the old first day."""
    records = [list(r) for r in records]
    by_era = collections.defaultdict(list)
    for r in records:
        by_era[r[5]].append(r)
    for era, fixes in RESTART.items():
        ends = {}  # old first day -> new first day
        targets = []
        for year, name, new_name, new_first, _ in fixes:
            found = [r for r in by_era[era] if r[1] == year and r[3] == name and r[9] == 1]
            if len(found) != 1:
                raise ValueError('era %d: no single record of month %s of year %d' % (era, name, year))
            targets.append((found[0], new_name, new_first))
        for r, new_name, new_first in targets:
            ends[r[6]] = new_first
            r[6] = new_first
            if new_name:
                r[3] = new_name
        for r in by_era[era]:
            if r[7] + 1 in ends and r[6] < ends[r[7] + 1]:
                r[7] = ends[r[7] + 1] - 1
        for r in by_era[era]:  # the months in order and whole again
            if r[6] > r[7]:
                raise ValueError('era %d: record %d left empty' % (era, r[0]))
    return records


def main():
    t = load(sys.argv[1])
    dyn_names = collections.defaultdict(list)
    for d, name, rank, lang in t['t_dynasty_names']:
        if lang in (0, 1):  # 0: unknown, 1: Chinese (10: Korean is left out)
            dyn_names[d].append((rank, name))
    emp_names = collections.defaultdict(list)
    for e, name, rank, lang in t['t_emperor_names']:
        if lang in (0, 1):  # 0: unknown, 1: Chinese (10: Korean is left out)
            emp_names[e].append((rank, name))
    era_names = collections.defaultdict(list)
    for e, name, rank, lang in t['t_era_names']:
        if lang in (0, 1):  # 0: unknown, 1: Chinese (10: Korean is left out)
            era_names[e].append((rank, name))
    emp_dyn = {e: d for e, d in t['t_emperor']}
    era_emp = {e: m for e, m in t['t_era']}

    old_era, new_era, ming_first, ming_last = SOUTHERN_MING_CHONGZHEN
    era_emp[SOUTHERN_MING_ERA] = era_emp[new_era]
    era_names[SOUTHERN_MING_ERA] = era_names[old_era]

    months = collections.defaultdict(list)
    # every record of a month by its first day, to learn the full length of a month one record cuts short
    by_start = collections.defaultdict(list)
    for mid, year, mon, mname, leap, era, first, last, gz, start_from, status, ecl in restarted(t['t_month']):
        if mid in FIRST_DAY:
            first = FIRST_DAY[mid][0]
            if mid == 29472:
                last = 2131526
        if mid in LAST_DAY:
            last = LAST_DAY[mid][0]
        if mid in START_FROM:
            start_from = START_FROM[mid][0]
        if mid in MONTH_NAME:
            mname = MONTH_NAME[mid]
        day1 = first - start_from + 1
        if status != 'S' and era == old_era and ming_first <= first and last <= ming_last:
            era, status = SOUTHERN_MING_ERA, 'S'
        by_start[(emp_dyn[era_emp[era]], day1)].append(last)
        by_start[day1].append(last)
        if status != 'S' and not (era in RUN_ON and RUN_ON[era][0] <= first and last <= RUN_ON[era][1]):
            continue
        months[era].append((day1, first, last, year, month_code(mname, leap)))
    for era in DROP:
        del months[era]
    # a month recorded twice in one era (the database holds some eras' months twice, e.g. 南漢
    # 白龍, 閩 天德, 後蜀 明德): one record, over both records' days
    duplicates = 0
    for era, ms in months.items():
        merged = {}
        for day1, f, l, year, code in ms:
            key = (day1, code)
            if key in merged:
                duplicates += 1
                m = merged[key]
                merged[key] = (day1, min(f, m[1]), max(l, m[2]), year, code)
            else:
                merged[key] = (day1, f, l, year, code)
        months[era] = list(merged.values())
        seen = collections.Counter((m[3], m[4]) for m in months[era])
        for key, n in seen.items():
            if n > 1:
                print('era %d: month %s of year %d recorded %d times' % (era, key[1], key[0], n), file=sys.stderr)
    print('duplicate month records merged: %d' % duplicates, file=sys.stderr)

    all_names = [n for v in list(dyn_names.values()) + list(emp_names.values()) + list(era_names.values()) for _, n in v]
    s = simplify(all_names + list(SHORT))

    # dynasties in order of their first month, each with its emperors and eras in order
    dyn_eras = collections.defaultdict(list)
    for era, ms in months.items():
        d = emp_dyn[era_emp[era]]
        if dyn_names[d][0][1] == '民國':
            continue
        ms.sort()
        dyn_eras[d].append(era)
    order = sorted(dyn_eras, key=lambda d: (min(months[e][0][0] for e in dyn_eras[d]), d))

    out = []
    stats = collections.Counter()
    for d in order:
        full = sorted(dyn_names[d])
        fname = full[0][1]
        names = [s[fname]] + sorted({n for _, n in full if n != s[fname]} | ({s[n] for _, n in full[1:]}))
        short = SHORT.get(fname, s[fname])
        out.append('')
        out.append('朝代 %s %s' % (short, ' '.join(dict.fromkeys(names))))
        stats['dynasties'] += 1
        eras = sorted(dyn_eras[d], key=lambda e: (months[e][0][0], e))
        last_emp = None
        for era in eras:
            emp = era_emp[era]
            if emp != last_emp:
                en = sorted(emp_names[emp])
                spell = [s[en[0][1]]] + [n for n in dict.fromkeys([en[0][1]] + [x for _, x in en[1:]] +
                                                                    [s[x] for _, x in en[1:]]) if n != s[en[0][1]]]
                out.append('皇帝 %s' % ' '.join(spell))
                last_emp = emp
                stats['emperors'] += 1
            ms = months[era]
            en = sorted(era_names[era])
            main_name = en[0][1]
            if main_name == '（無年號）':
                label = '-'
            else:
                label = s[main_name].replace('（', '(').replace('）', ')')
                if main_name != s[main_name] and not main_name.startswith('（'):
                    label += ',' + main_name
            variants = []
            for _, n in en[1:]:
                if n.startswith('（'):
                    continue
                v = s[n] + (',' + n if n != s[n] else '')
                variants.append(v)
            first = min(m[1] for m in ms)
            last = max(m[2] for m in ms)
            out.append('年号 %d %d %s%s' % (first, last, label, ''.join(' ' + v for v in variants)))
            stats['eras'] += 1
            # month lines, one per era year (a new line also where the months are not contiguous)
            cur_year = None
            line = None
            expect = None
            for i, (day1, f, l, year, code) in enumerate(ms):
                # the month's length: to the next month of the era, else from the month's records
                # in this dynasty, else in any dynasty (an era that ends within a month)
                length = ms[i + 1][0] - day1 if i + 1 < len(ms) else 0
                if length not in (29, 30):
                    length = max(by_start[(emp_dyn[era_emp[era]], day1)]) - day1 + 1
                if length not in (29, 30):
                    length = max(by_start[day1]) - day1 + 1
                if length not in (29, 30):
                    token = '%s/%d' % (code, length)
                    stats['odd lengths'] += 1
                else:
                    token = code + ('+' if length == 30 else '')
                if year != cur_year or day1 != expect:
                    if line:
                        out.append(' '.join(line))
                    line = ['%d' % year, '%d' % day1]
                    cur_year = year
                line.append(token)
                expect = day1 + length
                stats['months'] += 1
            out.append(' '.join(line))
    print(HEADER.strip('\n'))
    print('# dynasties %(dynasties)d, emperors %(emperors)d, eras %(eras)d, months %(months)d' % stats)
    print('\n'.join(out))
    print(stats, file=sys.stderr)


HEADER = '''
# 年号纪年数据 (Chinese era names and the months actually issued, 221 BCE - 1912)
# format 1
#
# Source: the Time Authority Database of Dharma Drum Institute of Liberal Arts (法鼓文理學院),
# https://github.com/ddbc/Authority-Databases, authority_time/SQL/authority_time_chinese.sql (2010),
# converted by tools/eras/ddbc.py. Licence: Creative Commons Attribution-ShareAlike 3.0 Unported
# (https://creativecommons.org/licenses/by-sa/3.0/); this file as a whole is under the same licence.
# Changes: names converted to simplified characters (OpenCC t2s) with the original spelling kept;
# only the months the database marks standard are kept (not its proleptic ones, except where an
# era was counted on until the next began); the corrections listed in tools/eras/ddbc.py.
#
# Format (UTF-8, fields separated by one space; '#' starts a comment line; blank lines ignored):
#   朝代 <short name> <name> [<other spelling>...]   a dynasty or state; the short name comes
#                         before an era name (魏景初), the name goes with the emperor (曹魏明帝)
#   皇帝 <name> [<other spelling>...]                 an emperor of the dynasty above
#   年号 <first> <last> <name>[,<spelling>...] [<variant>[,<spelling>...]...]
#                         an era of the emperor above, used from day <first> to day <last> (Julian
#                         Day Numbers); the name '-' for years counted without an era name; a name
#                         in parentheses, e.g. (后元), is written after the emperor (汉景帝后元元年);
#                         variants are other names the sources give the era
#   <year> <jdn> <month>...  months of the era's year <year>: the first begins on Julian Day Number
#                         <jdn>, each of the others on the day after the one before it ends
# A month is written as its code and its length: '+' after the code is a 30-day month, nothing a
# 29-day month, '/<n>' a month of n days. Codes: 1..12 the months 正月..十二月, r<n> 闰<n>月,
# h<n> 后<n>月 (the leap month of the Qin and early Han), la 腊月 and yi 一月 (the months the
# Zhou of Wu Zetian counted after 正月), b<k> 建子月..建亥月 (k = 0..11, 子..亥).
# An era may begin or end within a month: its first and last days bound it.
'''

if __name__ == '__main__':
    main()
