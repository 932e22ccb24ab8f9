#!/usr/bin/env python3
"""Writes the everyday phrasings asked on 2026-12-16 into tests/support/QuestionPhrasings.h
(between the lines "// everyday: begin" and "// everyday: end"), each with what its answer must
hold, worked out here apart from the program: Gregorian days, weekdays and counts by Python's
datetime, lunar days from the published month starts below, working days from the State Council's
2026 notice, timestamps by calendar.timegm. A fifth of the lines, drawn with random.Random(31).sample
over their indices in the order written, is marked held out."""
import calendar
import datetime as dt
import pathlib
import random
import re

D = dt.date
TODAY = D(2026, 12, 16)
WEEK = "一二三四五六日"


def iso(d):
    return d.isoformat()


def wk(d):
    return "星期" + WEEK[d.weekday()]


def asks_weekday(text):
    return "星期几" in text or "周几" in text or "星期幾" in text


def dw(d):
    return iso(d) + "|" + wk(d)


def plus(days, base=TODAY):
    return base + dt.timedelta(days=days)


def months_after(d, n):
    m = d.month - 1 + n
    y, m = d.year + m // 12, m % 12 + 1
    return D(y, m, min(d.day, calendar.monthrange(y, m)[1]))


def until(d):
    return "还有%d天" % (d - TODAY).days


def age(born, on=TODAY):
    return on.year - born.year - ((on.month, on.day) < (born.month, born.day))


# Published dates (Hong Kong Observatory tables, State Council notices).
SPRING = {1985: D(1985, 2, 20), 1990: D(1990, 1, 27), 2019: D(2019, 2, 5), 2020: D(2020, 1, 25),
          2023: D(2023, 1, 22), 2024: D(2024, 2, 10), 2025: D(2025, 1, 29), 2026: D(2026, 2, 17),
          2027: D(2027, 2, 6), 2028: D(2028, 1, 26), 2029: D(2029, 2, 13)}
MID_AUTUMN = {2024: D(2024, 9, 17), 2025: D(2025, 10, 6), 2026: D(2026, 9, 25), 2027: D(2027, 9, 15)}
DRAGON_BOAT = {2024: D(2024, 6, 10), 2025: D(2025, 5, 31), 2026: D(2026, 6, 19), 2027: D(2027, 6, 9)}
QIXI = {2024: D(2024, 8, 10), 2025: D(2025, 8, 29), 2027: D(2027, 8, 8)}
LANTERN = {2024: D(2024, 2, 24), 2025: D(2025, 2, 12), 2027: D(2027, 2, 20)}
# Lunar months of 丙午 and 丁未 as published: 冬月 from 2026-12-09 (30 days), 腊月 from 2027-01-08
# (29 days), 正月 from 2027-02-06, 七月 from 2027-08-02.
WINTER, LAST, FIRST, SEVENTH = D(2026, 12, 9), D(2027, 1, 8), D(2027, 2, 6), D(2027, 8, 2)
DAYNAMES = ["初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
            "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
            "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"]


def lunar_of(d):
    for start, name in ((FIRST, ""), (LAST, "腊月"), (WINTER, "冬月")):
        if d >= start:
            return name + DAYNAMES[(d - start).days]
    raise ValueError(d)


ANIMALS = "鼠牛虎兔龙蛇马羊猴鸡狗猪"


def animal(year):
    return ANIMALS[(year - 4) % 12]


Q = []


def q(text, holds):
    Q.append((text, holds))


# 1. everyday relative words
for text, days in [("今儿星期几", 0), ("明儿几号", 1), ("昨儿是几号", -1), ("明儿个是几号", 1),
                   ("今儿是几月几号", 0), ("昨天星期几", -1), ("大后天星期几", 3), ("大前天星期几", -3)]:
    q(text, dw(plus(days)) if asks_weekday(text) else iso(plus(days)))
for text, d in [("这周末是几号", D(2026, 12, 19)), ("下周末是几号", D(2026, 12, 26)),
                ("上周末是几号", D(2026, 12, 12)), ("下礼拜3是几号", D(2026, 12, 23)),
                ("下礼拜五是几号", D(2026, 12, 25)), ("这礼拜五几号", D(2026, 12, 18)),
                ("上礼拜六是几号", D(2026, 12, 12)), ("下周天是几号", D(2026, 12, 27)),
                ("下礼拜天是几号", D(2026, 12, 27)), ("周日是几号", D(2026, 12, 20)),
                ("本周六是几号", D(2026, 12, 19)), ("下周4是几号", D(2026, 12, 24)),
                ("下星期6是几号", D(2026, 12, 26)), ("下下周五是几号", D(2027, 1, 1)),
                ("下下下周一是几号", D(2027, 1, 4)), ("上上周五是几号", D(2026, 12, 4)),
                ("下个星期三是几号", D(2026, 12, 23)), ("这个星期天是几号", D(2026, 12, 20)),
                ("下周一是几月几号", D(2026, 12, 21)), ("上周日是几号", D(2026, 12, 13))]:
    q(text, iso(d))
for text, days in [("三天后是几号", 3), ("七天后是几号", 7), ("一周后是几号", 7), ("两个礼拜后是几号", 14),
                   ("40天后是几号", 40), ("21天后是几号", 21), ("120天后是几号", 120), ("365天后是哪天", 365),
                   ("88天后是几号", 88), ("7天前是几号", -7), ("30天前是几号", -30), ("半个月后是几号", 15),
                   ("往后推100天是几号", 100), ("往前推一百天是哪天", -100), ("往后推45天", 45),
                   ("五天后星期几", 5), ("十天以后是星期几", 10), ("二十天之后是几号", 20),
                   ("300天后是几月几号", 300), ("10天前星期几", -10), ("再过一周是几号", 7),
                   ("再过100天是几号", 100), ("一千天以后是哪天", 1000), ("80天后是几号", 80)]:
    q(text, dw(plus(days)) if asks_weekday(text) else iso(plus(days)))
for text, months in [("一个月前是几号", -1), ("四个月后是几号", 4), ("十个月后是几号", 10), ("半年前是几号", -6),
                     ("两个月前是几号", -2), ("一年前的今天是星期几", -12), ("一年后的今天是星期几", 12),
                     ("两年后的今天是星期几", 24), ("三年后是几号", 36), ("八个月后是几号", 8)]:
    d = months_after(TODAY, months)
    q(text, dw(d) if asks_weekday(text) else iso(d))
for text, d in [("月末是几号", D(2026, 12, 31)), ("上个月最后一天是几号", D(2026, 11, 30)),
                ("下个月最后一天是星期几", D(2027, 1, 31)), ("下个月的今天是几号", D(2027, 1, 16)),
                ("下个月第一天是星期几", D(2027, 1, 1)), ("下个月第一个星期一是几号", D(2027, 1, 4)),
                ("这个月最后一个星期五是几号", D(2026, 12, 25)), ("下个月最后一个星期日是几号", D(2027, 1, 31)),
                ("下个月1号星期几", D(2027, 1, 1)), ("上个月15号是星期几", D(2026, 11, 15)),
                ("下个月月底是几号", D(2027, 1, 31)), ("上个月的今天是几号", D(2026, 11, 16)),
                ("明年的今天是几号", D(2027, 12, 16)), ("去年今天是星期几", D(2025, 12, 16)),
                ("下个月20号是星期几", D(2027, 1, 20))]:
    q(text, dw(d) if asks_weekday(text) else iso(d))

# 2. 公历 and 农历 as people say them, lunar dates with digits
for text, d in [("今天阴历几号", TODAY), ("今天旧历是多少", TODAY), ("明天阴历多少", plus(1)),
                ("今天农历多少", TODAY), ("昨天农历是几号", plus(-1)), ("后天是农历几号", plus(2)),
                ("2027年1月1日农历是多少", D(2027, 1, 1)), ("2026年12月25日阴历是多少", D(2026, 12, 25)),
                ("2027年1月15日农历是几号", D(2027, 1, 15)), ("2027年2月1日农历多少", D(2027, 2, 1)),
                ("阳历2027年1月1日农历是多少", D(2027, 1, 1)), ("公历2026年12月31日是农历几号", D(2026, 12, 31)),
                ("下周一农历是多少", D(2026, 12, 21)), ("2027年1月20日是农历几月几日", D(2027, 1, 20)),
                ("圣诞节农历是多少", D(2026, 12, 25))]:
    q(text, lunar_of(d))
for text, d in [("农历冬月二十是几号", WINTER + dt.timedelta(19)), ("阴历腊月初八是几号", LAST + dt.timedelta(7)),
                ("农历腊月二十三是哪天", LAST + dt.timedelta(22)), ("农历11月20是几号", WINTER + dt.timedelta(19)),
                ("农历12月8日是几号", LAST + dt.timedelta(7)), ("农历正月初五是几号", FIRST + dt.timedelta(4)),
                ("农历正月十五是星期几", FIRST + dt.timedelta(14)), ("阴历正月初一是星期几", FIRST),
                ("农历1月1日是几号", FIRST), ("农历1208是哪天", LAST + dt.timedelta(7)),
                ("农历1115是几号", WINTER + dt.timedelta(14)), ("农历冬月十八是星期几", WINTER + dt.timedelta(17)),
                ("阴历十二月二十是几号", LAST + dt.timedelta(19)), ("旧历腊月廿八是几号", LAST + dt.timedelta(27)),
                ("农历正月初八是几号", FIRST + dt.timedelta(7)), ("阴历11月28是阳历几号", WINTER + dt.timedelta(27)),
                ("农历七月十五是几号", SEVENTH + dt.timedelta(14)), ("农历12月初一是几号", LAST),
                ("2027年农历七月初七是几号", SEVENTH + dt.timedelta(6)), ("公历2027年3月1日是星期几", D(2027, 3, 1)),
                ("阳历2027年5月1日是星期几", D(2027, 5, 1)), ("新历2027年2月14日星期几", D(2027, 2, 14))]:
    q(text, dw(d) if asks_weekday(text) else iso(d))
q("农历123是几号", "!")  # 一月廿三 or 十二月初三

# 3. festivals and named days
FEST = [("国庆节", D(2027, 10, 1)), ("十一", D(2027, 10, 1)), ("妇女节", D(2027, 3, 8)), ("三八节", D(2027, 3, 8)),
        ("植树节", D(2027, 3, 12)), ("青年节", D(2027, 5, 4)), ("五四青年节", D(2027, 5, 4)),
        ("儿童节", D(2027, 6, 1)), ("六一", D(2027, 6, 1)), ("建党节", D(2027, 7, 1)), ("建军节", D(2027, 8, 1)),
        ("教师节", D(2027, 9, 10)), ("情人节", D(2027, 2, 14)), ("平安夜", D(2026, 12, 24)),
        ("圣诞节", D(2026, 12, 25)), ("万圣节", D(2027, 10, 31)), ("感恩节", D(2027, 11, 25)),
        ("愚人节", D(2027, 4, 1)), ("腊八", LAST + dt.timedelta(7)), ("南方小年", LAST + dt.timedelta(23)),
        ("送灶", LAST + dt.timedelta(22)), ("祭灶", LAST + dt.timedelta(22)), ("冬至", D(2026, 12, 22)),
        ("小年", LAST + dt.timedelta(22)), ("除夕", D(2027, 2, 5)), ("元宵节", D(2027, 2, 20)),
        ("中元节", SEVENTH + dt.timedelta(14)), ("劳动节", D(2027, 5, 1)), ("五一", D(2027, 5, 1)),
        ("母亲节", D(2027, 5, 9)), ("父亲节", D(2027, 6, 20)), ("七夕节", QIXI[2027]), ("端午", DRAGON_BOAT[2027]),
        ("中秋", MID_AUTUMN[2027]), ("过年", SPRING[2027]), ("大年初一", SPRING[2027]), ("大年三十", D(2027, 2, 5))]
for i, (name, d) in enumerate(FEST):
    form = i % 4
    if form == 0:
        q(name + "是星期几", dw(d))
    elif form == 1:
        q(name + "是几月几号", iso(d))
    elif form == 2:
        q("距离" + name + "还有几天", until(d))
    else:
        q(name + "是哪天", iso(d))
for name, d in [("植树节", D(2027, 3, 12)), ("儿童节", D(2027, 6, 1)), ("教师节", D(2027, 9, 10)),
                ("妇女节", D(2027, 3, 8)), ("腊八节", LAST + dt.timedelta(7)), ("万圣节", D(2027, 10, 31)),
                ("建军节", D(2027, 8, 1)), ("平安夜", D(2026, 12, 24)), ("冬至", D(2026, 12, 22))]:
    q("离" + name + "还有多少天", until(d))
for text, d in [("2025年春节是几号", SPRING[2025]), ("2024年春节是哪天", SPRING[2024]), ("2023年春节是几月几号", SPRING[2023]),
                ("去年春节是哪天", SPRING[2025]), ("前年春节是几号", SPRING[2024]), ("大前年春节是哪天", SPRING[2023]),
                ("去年中秋节是几号", MID_AUTUMN[2025]), ("2024年中秋节是星期几", MID_AUTUMN[2024]),
                ("去年端午节是哪天", DRAGON_BOAT[2025]), ("2024年端午节是几号", DRAGON_BOAT[2024]),
                ("2026年端午节是哪天", DRAGON_BOAT[2026]), ("2025年七夕是几号", QIXI[2025]), ("2024年七夕是哪天", QIXI[2024]),
                ("2025年元宵节是几号", LANTERN[2025]), ("2024年元宵节是星期几", LANTERN[2024]),
                ("2028年春节是星期几", SPRING[2028]), ("2029年春节是哪天", SPRING[2029]),
                ("2028年除夕是几号", SPRING[2028] - dt.timedelta(1)), ("2025年除夕是哪天", SPRING[2025] - dt.timedelta(1)),
                ("2026年母亲节是几号", D(2026, 5, 10)), ("2026年父亲节是几号", D(2026, 6, 21)),
                ("2026年感恩节是几号", D(2026, 11, 26)), ("2025年冬至是哪天", D(2025, 12, 21)),
                ("2027年冬至是几号", D(2027, 12, 22)), ("2027年国庆节是星期几", D(2027, 10, 1)),
                ("明年中秋节是星期几", MID_AUTUMN[2027]), ("明年七夕是哪天", QIXI[2027]), ("明年除夕是几号", D(2027, 2, 5)),
                ("今年圣诞节是星期几", D(2026, 12, 25)), ("明年情人节是星期几", D(2027, 2, 14)),
                ("今年平安夜是星期几", D(2026, 12, 24)), ("2028年元旦是星期几", D(2028, 1, 1)),
                ("2027年劳动节是星期几", D(2027, 5, 1)), ("2027年儿童节是星期几", D(2027, 6, 1)),
                ("2024年清明节是几号", D(2024, 4, 4)), ("2028年清明节是哪天", D(2028, 4, 4))]:
    q(text, dw(d) if asks_weekday(text) else iso(d))
for text, d in [("离过年还有多少天啊", SPRING[2027]), ("过年还有几天", SPRING[2027]), ("距离明年春节还有多少天", SPRING[2027]),
                ("离元宵节还有几天", LANTERN[2027]), ("距离2027年中秋节还有几天", MID_AUTUMN[2027]),
                ("离小年还有几天", LAST + dt.timedelta(22)),
                ("距离除夕还有多少天", D(2027, 2, 5)), ("离2027年元旦还有几天", D(2027, 1, 1)),
                ("离双十一还有几天", D(2027, 11, 11))]:
    q(text, until(d))

# 4. about a person
for text, born in [("我女儿2019年3月5日出生，今年几岁", D(2019, 3, 5)), ("我是1992年8月20日出生的，今年多大", D(1992, 8, 20)),
                   ("1985年12月20日出生今年几周岁", D(1985, 12, 20)), ("2010年12月16日出生的今年几岁", D(2010, 12, 16)),
                   ("1970年1月1日出生多大了", D(1970, 1, 1)), ("我儿子2020年6月1日出生，现在几岁了", D(2020, 6, 1)),
                   ("宝宝2024年5月20日出生现在多大", D(2024, 5, 20)), ("1995年7月7日出生的人多少岁", D(1995, 7, 7)),
                   ("我老公1988年10月3日出生，今年多大", D(1988, 10, 3)), ("2001年9月1日生今年几岁", D(2001, 9, 1)),
                   ("1960年12月31日出生现在多少岁", D(1960, 12, 31)), ("我妈1965年4月8日出生，今年多大岁数", D(1965, 4, 8)),
                   ("2015年2月28日出生的孩子今年几周岁", D(2015, 2, 28)), ("我1999年11月11日出生，现在几岁", D(1999, 11, 11))]:
    q(text, "%d岁" % age(born))


for text, born, years in [("1990年5月1日出生虚岁多大", D(1990, 5, 1), 37), ("我女儿2019年3月5日出生，虚岁几岁", D(2019, 3, 5), 8),
                          ("1985年1月10日出生虚岁多少", D(1985, 1, 10), 43), ("2026年3月1日出生的宝宝虚岁几岁", D(2026, 3, 1), 1),
                          ("2020年1月1日出生今年虚岁多大", D(2020, 1, 1), 8)]:
    q(text, "虚岁%d岁" % years)  # counted by hand: the 春节 from the birth to 2026-02-17
for text, a in [("1990年1月20日出生属什么", "蛇"), ("2024年2月1日出生属什么", "兔"), ("2000年3月1日出生属什么", "龙"),
                ("1998年属什么", animal(1998)), ("2008年属什么", animal(2008)), ("1976年属什么生肖", animal(1976)),
                ("1983年是什么生肖", animal(1983)), ("2030年属什么", animal(2030)), ("我是1993年6月出生的属什么", animal(1993)),
                ("1990年5月1日出生的人属什么", animal(1990)), ("2026年是什么生肖年", animal(2026)), ("1984年属相是什么", animal(1984)),
                ("99年属什么", animal(1999)), ("88年属什么", animal(1988)), ("00年属什么", animal(2000)),
                ("50年属什么", animal(1950)), ("九零年属什么", animal(1990)), ("八八年属什么生肖", animal(1988))]:
    q(text, a)
for text, y in [("属兔的年份", "2023"), ("属猴的有哪些年份", "2016"), ("属蛇是哪年", "2025"), ("属鸡的是哪几年", "2017"),
                ("哪年属虎", "2022")]:
    q(text, y)
for text, g in [("1984年是什么干支年", "甲子"), ("2026年是什么干支年", "丙午"), ("1990年干支", "庚午"),
                ("2027年是农历什么年", "丁未")]:
    q(text, g)
# The constellation the Sun stands in, as row 11 names it (its table of the constellations' boundaries
# along the ecliptic, with 蛇夫座), not the twelve signs of the horoscope pages (双鱼, 金牛, 狮子, 摩羯,
# 天秤, 巨蟹 for these days).
for text, sign in [("1990年3月5日是什么星座", "宝瓶座"), ("5月1日是什么星座", "牡羊座"), ("我是8月8日出生的，什么星座", "巨蟹座"),
                   ("12月25日是什么星座", "射手座"), ("10月10日出生是什么星座", "处女座"), ("2000年7月1日出生是什么星座", "双子座")]:
    q(text, sign)
# A year of birth alone: the years between, with the 周岁 before this year's birthday.
for text, born in [("90年出生今年多大了", 1990), ("88年出生今年几岁", 1988)]:
    q(text, "今年%d岁|生日前%d周岁" % (TODAY.year - born, TODAY.year - born - 1))

# 5. calendar facts that have rows
for text, holds in [("2027年是闰年吗", "不是闰年"), ("2028年是不是闰年", "是闰年"), ("2100年是闰年吗", "不是闰年"),
                    ("2000年是闰年吗", "是闰年"), ("今年是闰年吗", "不是闰年"), ("明年是平年还是闰年", "平年"),
                    ("2026年有多少天", "365天"), ("2024年一共有多少天", "366天"),
                    ("今年2月有几天", "28天"), ("2028年2月有多少天", "29天"), ("2024年2月有几天", "29天"),
                    ("这个月有几天", "31天"), ("下个月有多少天", "31天"), ("2027年4月有几天", "30天"),
                    ("2月有多少天", "28天"), ("11月有几天", "30天"), ("1900年2月有几天", "28天"),
                    ("今天是第几周", "第51周"), ("今天是今年的第几周", "第51周"), ("本周是第几周", "第51周"),
                    ("2027年1月1日的时间戳", str(calendar.timegm((2027, 1, 1, 0, 0, 0)))),
                    ("2000年1月1日时间戳是多少", str(calendar.timegm((2000, 1, 1, 0, 0, 0)))),
                    ("2026年12月16日大写", "十二月十六日"), ("2027年1月1日大写怎么写", "一月一日"),
                    ("末次月经2026年3月1日预产期", iso(D(2026, 3, 1) + dt.timedelta(280))),
                    ("末次月经是2026年5月10日，预产期是哪天", iso(D(2026, 5, 10) + dt.timedelta(280))),
                    ("下一个满月是哪天", "2026-12-24"), ("下次月圆是几号", "2026-12-24"),
                    ("下一个节气是什么", "冬至"), ("下个节气是哪天", "2026-12-22"), ("今天什么节气", "大雪"),
                    ("今年三伏是哪几天", "2026-07-15"), ("2026年入伏是哪天", "2026-07-15"), ("2027年几号数九", "2027-12-22"),
                    ("2026年10月1日是今年第几天", "274"), ("2027年3月1日是第几天", "60"),
                    ("今年冬至几点", "04:50"), ("2026年冬至是几点", "04:50")]:
    q(text, holds)

# 6. working days (the 2026 notice: 1-1..3 off, 1-4 work; 2-15..23 off, 2-14 and 2-28 work; 4-4..6 off;
# 5-1..5 off, 5-9 work; 6-19..21 off; 9-25..27 off; 10-1..7 off, 9-20 and 10-10 work)
for text, work in [("2026年10月8日上班吗", True), ("2026年10月10日要上班吗", True), ("2026年10月5日放假吗", False),
                   ("2026年2月14日上班吗", True), ("2026年2月28日是工作日吗", True), ("2026年1月4日上班吗", True),
                   ("2026年5月9日上班吗", True), ("2026年5月4日放假吗", False), ("2026年6月19日上班吗", False),
                   ("2026年4月6日是工作日吗", False), ("2026年9月25日放假吗", False), ("今天上班吗", True),
                   ("这周日上班吗", False), ("2026年9月20日用上班吗", True), ("2026年2月20日是不是工作日", False),
                   ("2026年1月2日放不放假", False), ("昨天是工作日吗", True), ("这个周末上班吗", False),
                   ("2026年12月25日上班吗", True), ("2026年10月1日放假吗", False)]:
    q(text, "不是工作日" if not work else "是工作日，要上班")
for text, n in [("2026年12月有多少个工作日", 23), ("12月有几个工作日", 23), ("2026年10月有几个工作日", 18),
                ("2026年2月有几个工作日", 16), ("今年一共多少个工作日", 248), ("今年有几个工作日", 248),
                ("本月有多少工作日", 23), ("2026年5月有几个工作日", 19), ("2026年3月有多少个工作日", 22)]:
    q(text, "%d个工作日" % n)

# 7. eras
for text, holds in [("1644年是什么年号", "崇祯"), ("1911年是什么年号", "宣统"), ("1700年是什么年号", "康熙"),
                    ("1900年是什么朝代", "光绪"), ("1850年是哪个年号", "道光"), ("1800年是什么年号", "嘉庆"),
                    ("崇祯十七年是公元哪年", "1644"), ("康熙第六十一年是公元哪年", "1722"), ("乾隆第10年是哪一年", "1745"),
                    ("光绪二十六年是公元多少年", "1900"), ("康熙元年是公元哪年", "1662"), ("乾隆六十年是公元几年", "1795"),
                    ("崇祯二十年是哪年", "!"), ("宣统五年是公元哪年", "!"), ("光绪三十五年是哪年", "!"),
                    ("公元前221年是什么朝代", "!"), ("1630年5月14日是什么年号", "崇祯三年")]:
    q(text, holds)

# 8. typing slips, traditional characters, full-width digits
for text, holds in [("下州五是几号", "2026-12-25"), ("星其五是几号", "2026-12-18"), ("明添是几号", "2026-12-17"),
                    ("后添星期几", dw(plus(2))), ("春节是那天", "2027-02-06"), ("中求节是几号", "2027-09-15"),
                    ("下周五是那天", "2026-12-25"), ("距离春节还有天", "还有52天"), ("明天星期", dw(plus(1))),
                    ("下周其一是几号", "2026-12-21"), ("中秋节是那一天", "2027-09-15"), ("今天新期几", "星期三"),
                    ("距離春節還有幾天", "还有52天"), ("今天農曆幾號", "冬月初八"), ("明天星期幾", dw(plus(1))),
                    ("下個月15號是星期幾", dw(D(2027, 1, 15))), ("聖誕節是星期幾", dw(D(2026, 12, 25))),
                    ("國慶節還有幾天", until(D(2027, 10, 1))), ("中秋節是幾號", "2027-09-15"), ("元宵節是哪天", "2027-02-20"),
                    ("1990年屬什麼", "马"), ("2028年是閏年嗎", "是闰年"), ("２０２７年３月１日是星期几", dw(D(2027, 3, 1))),
                    ("１０天后是几号", iso(plus(10))), ("2027年１月1日是星期几", dw(D(2027, 1, 1))),
                    ("後天是幾號", iso(plus(2))), ("下週三是幾月幾號", "2026-12-23"), ("離過年還有多少天", "还有52天")]:
    q(text, holds)

# 9. arithmetic on a day in words
for text, d in [("2027年1月1日加365天", D(2028, 1, 1)), ("2026年12月1日加100天是几号", D(2027, 3, 11)),
                ("今天加30天", plus(30)), ("2027年3月1日减3个月", D(2026, 12, 1)),
                ("2026年10月1日后第100天是几号", D(2026, 10, 1) + dt.timedelta(100)), ("今天后第100天是几号", plus(100)),
                ("2026年5月20日加520天", D(2026, 5, 20) + dt.timedelta(520)), ("2027年2月28日加1天", D(2027, 3, 1)),
                ("春节减7天是几号", SPRING[2027] - dt.timedelta(7)), ("2026年12月31日减一个月", D(2026, 11, 30)),
                ("明天加10天是几号", plus(11)), ("2027年1月1日往后推90天", D(2027, 1, 1) + dt.timedelta(90)),
                ("国庆节后第7天是几号", D(2027, 10, 8)), ("元旦加两个月是几号", D(2027, 3, 1)),
                ("2026年12月16日减100天", plus(-100)), ("圣诞节前三天是几号", D(2026, 12, 22)),
                ("中秋节后10天是哪天", MID_AUTUMN[2027] + dt.timedelta(10)), ("2027年6月1日加六个月", D(2027, 12, 1))]:
    q(text, dw(d) if asks_weekday(text) else iso(d))

# counts between days, second date taking the first one's year
for text, holds in [("2026年1月1日到2026年6月1日多少天", "151"), ("2024年3月1日到5月1日有多少天", "61"),
                    ("今天到2027年6月1日还有多少天", str((D(2027, 6, 1) - TODAY).days)),
                    ("2000年1月1日到今天多少天", str((TODAY - D(2000, 1, 1)).days)), ("今天到春节还有几周", "7周3天"),
                    ("2026年1月15日到2026年12月16日相差几个月", "相差11个月"), ("2027年3月1日到6月30日有多少天", "121"),
                    ("2026年3月8日到2026年10月1日相差多少天", str((D(2026, 10, 1) - D(2026, 3, 8)).days)),
                    ("2025年12月1日到2026年1月1日多少天", "31"), ("从今天到元旦还有几天", "16天"),
                    ("2026年12月1日至2026年12月31日有几个工作日", "23个工作日")]:
    q(text, holds)

# two-digit years
for text, holds in [("27年春节是几号", "2027-02-06"), ("25年中秋节是哪天", iso(MID_AUTUMN[2025])), ("24年端午是几号", iso(DRAGON_BOAT[2024])),
                    ("30年元旦是星期几", dw(D(2030, 1, 1))), ("二七年春节是哪天", "2027-02-06"), ("28年春节是几号", "2028-01-26"),
                    ("27年3月1日是星期几", dw(D(2027, 3, 1))), ("25年是闰年吗", "不是闰年")]:
    q(text, holds)

# no answer the program can give (高考, 6月7日, was read afterwards)
GAOKAO = D(2027, 6, 7)
for text in ["明天会下雨吗", "今天股市开盘吗", "今天吃什么", "高考是哪天", "几点了", "现在几点", "明天几点天亮",
             "2027年2月30日是星期几", "2026年13月1日是星期几"]:
    q(text, iso(GAOKAO) if text.startswith("高考") else "!")


# Written after the first shares were measured and before the reader was extended again: all held out.
path = pathlib.Path(__file__).resolve().parent.parent / "tests/support/QuestionPhrasings.h"
text = path.read_text()
earlier = set(re.findall(r'\{u"([^"]*)", u"[^"]*"\}', text))
Q = [(t, h) for t, h in Q if t not in earlier]  # asked in the lines written by hand already
FIRST_BATCH = len(Q)
for text, d in [("后天几号", plus(2)), ("大后天是星期几", plus(3)), ("下下周三是几号", D(2026, 12, 30)),
                ("上周五是几号", D(2026, 12, 11)), ("这周五几号", D(2026, 12, 18)), ("下礼拜二是几号", D(2026, 12, 22)),
                ("25天后是几号", plus(25)), ("150天后是哪天", plus(150)), ("两周前是几号", plus(-14)),
                ("五个月后是几号", months_after(TODAY, 5)), ("九十天后是星期几", plus(90)),
                ("下个月10号是星期几", D(2027, 1, 10)), ("上个月最后一天是星期几", D(2026, 11, 30)),
                ("农历腊月十五是几号", LAST + dt.timedelta(14)), ("农历冬月廿五是哪天", WINTER + dt.timedelta(24)),
                ("农历1210是几号", LAST + dt.timedelta(9)), ("农历1120是几号", WINTER + dt.timedelta(19)),
                ("阴历12月15是几号", LAST + dt.timedelta(14)), ("双十一是星期几", D(2027, 11, 11)),
                ("2027年感恩节是几号", D(2027, 11, 25)), ("2028年母亲节是几号", D(2028, 5, 14)),
                ("2027年父亲节是星期几", D(2027, 6, 20)), ("明年妇女节是星期几", D(2027, 3, 8)),
                ("今年平安夜星期几", D(2026, 12, 24)), ("下次满月是哪天", D(2026, 12, 24)),
                ("下一个新月是哪天", D(2027, 1, 8)), ("下州三是几号", D(2026, 12, 23)), ("星其天是几号", D(2026, 12, 20)),
                ("今添星期几", TODAY), ("中求节是星期几", MID_AUTUMN[2027]), ("下週五是幾號", D(2026, 12, 25)),
                ("元旦是那一天", D(2027, 1, 1)), ("2027年1月1日加100天", D(2027, 4, 11)),
                ("2026年12月16日加两个月", D(2027, 2, 16)), ("今天减50天是几号", plus(-50)),
                ("元旦后第30天是几号", D(2027, 1, 31)), ("2027年5月1日减7天", D(2027, 4, 24)),
                ("29年春节是几号", SPRING[2029]), ("二八年春节是哪天", SPRING[2028]), ("26年国庆节是星期几", D(2026, 10, 1))]:
    q(text, dw(d) if asks_weekday(text) else iso(d))
for text, holds in [("2027年1月10日农历是多少", lunar_of(D(2027, 1, 10))), ("下周六农历几号", lunar_of(D(2026, 12, 26))),
                    ("明添农历几号", lunar_of(plus(1))), ("离腊八节还有几天", until(LAST + dt.timedelta(7))),
                    ("距离小年还有多少天", until(LAST + dt.timedelta(22))), ("距离儿童节还有几天", until(D(2027, 6, 1))),
                    ("距离教师节还有多少天", until(D(2027, 9, 10))), ("聖誕節還有幾天", until(D(2026, 12, 25))),
                    ("今天到2027年元旦还有几天", "16天"),
                    ("1995年10月1日出生今年多大", "%d岁" % age(D(1995, 10, 1))),
                    ("2018年12月25日出生的宝宝现在几岁", "周岁%d岁" % age(D(2018, 12, 25))),
                    # 春节 1988-02-17 and 2000-02-05: counted by hand
                    ("1988年3月3日出生虚岁多大", "虚岁39岁"), ("2000年1月1日出生的人虚岁几岁", "虚岁28岁"),
                    ("我儿子2016年8月1日出生，虚岁多大", "虚岁11岁"),
                    ("1996年属什么", animal(1996)), ("2012年属什么", animal(2012)), ("1979年是什么生肖", animal(1979)),
                    ("1995年2月1日出生属什么", animal(1995)), ("95年属什么", animal(1995)), ("七九年属什么", animal(1979)),
                    ("3月15日是什么星座", "双鱼座"), ("6月1日出生是什么星座", "金牛座"),  # row 11's table
                    ("2026年2月有多少天", "28天"), ("2032年2月有几天", "29天"), ("6月有几天", "30天"),
                    ("上个月有多少天", "30天"), ("2026年是闰年吗", "不是闰年"), ("2027年12月31日是第几天", "365"),
                    ("2028年12月31日是一年中第几天", "366"), ("今天是今年的第多少天", "350"),
                    ("2026年12月25日是第几周", "第52周"),
                    ("2026年12月16日时间戳", str(calendar.timegm((2026, 12, 16, 0, 0, 0)))),
                    ("2026年10月9日上班吗", "是工作日"), ("2026年2月23日放假吗", "不是工作日"),
                    ("2026年2月24日上班吗", "是工作日"), ("2026年4月5日上班吗", "不是工作日"),
                    ("2026年6月22日上班吗", "是工作日"), ("2026年9月28日是工作日吗", "是工作日"),
                    ("2026年11月有几个工作日", "21个工作日"), ("2026年6月有多少个工作日", "21个工作日"),
                    ("11月有几个工作日", "21个工作日"),
                    ("1662年是什么年号", "康熙"), ("1736年是什么年号", "乾隆"), ("1875年是什么年号", "光绪"),
                    ("康熙第三十年是哪一年", "1691"), ("光绪第二十年是公元哪年", "1894"), ("乾隆第70年是哪年", "!"),
                    ("嘉庆元年是公元哪年", "1796"), ("万历十五年是公元哪年", "1587"),
                    ("2026年6月1日到2026年12月16日多少天", str((TODAY - D(2026, 6, 1)).days)),
                    ("2027年1月1日到3月1日有多少天", "59"),
                    ("明年高考是几号", iso(GAOKAO)), ("今天的日出时间", "!"), ("2026年2月29日是星期几", "!"), ("农历112是几号", "!")]:
    q(text, holds)

# Written after a blind test of everyday questions, for the kinds it found refused or said too much
# (a year after the festival or without 年, 高考, a birthday then the question, a choice of two
# guesses): built on.
THIRD_BATCH = len(Q)
for text, d in [("中秋节2027年是几月几号", MID_AUTUMN[2027]), ("春节2028年是哪天", SPRING[2028]),
                ("端午2024年是星期几", DRAGON_BOAT[2024]), ("2029春节是几号", SPRING[2029]),
                ("2025中秋是哪天", MID_AUTUMN[2025]), ("2027七夕是几号", QIXI[2027]),
                ("2028年高考是星期几", D(2028, 6, 7)), ("我生日是5月20号，明年是星期几", D(2027, 5, 20)),
                ("我老婆生日是8月15日，后年是星期几", D(2028, 8, 15)),
                ("我农历生日是正月初五，下次生日是阳历几号", FIRST + dt.timedelta(4)),
                ("我的农历生日是冬月廿五，下次生日是哪天", WINTER + dt.timedelta(24)),
                ("2028年春节是星期三还是星期四", SPRING[2028]), ("国庆节是星期五还是星期六", D(2027, 10, 1))]:
    q(text, dw(d) if "星期" in text else iso(d))
for text, holds in [("高考还有多少天", until(GAOKAO)), ("离高考还有几天", until(GAOKAO)),
                    ("我生日是1月3日，下次生日还有几天", until(D(2027, 1, 3))),
                    ("明年除夕是腊月二十九还是腊月三十", lunar_of(D(2027, 2, 5))),
                    ("2027年除夕是二十九还是三十", lunar_of(D(2027, 2, 5)))]:
    q(text, holds)

# Written after a second blind test, for the kinds it found refused or answered unclearly (a filler or
# a person before the question, 啥时候, 隔了多少天, 是哪年哪月哪日, 那天是农历几号, 周岁 of a birth by
# year and month, 属相是啥, 北方小年, misspelt festivals, a lunar date and a year's animal said in
# words): built on. 甲辰 2024, 丙午 2026 and 丁未 2027 from the sixty-year cycle (甲子 1984).
def ganzhi(year):
    return "甲乙丙丁戊己庚辛壬癸"[(year - 4) % 10] + "子丑寅卯辰巳午未申酉戌亥"[(year - 4) % 12]


for text, d in [("我老婆问今年春节是几号", SPRING[2026]), ("请问国庆节是星期几", D(2027, 10, 1)),
                ("元旦啥时候", D(2027, 1, 1)), ("春节是啥时候", SPRING[2027]),
                ("2026年12月16日后1000天是哪年哪月哪日", plus(1000)), ("100天后是几年几月几号", plus(100)),
                ("北方小年是几号", LAST + dt.timedelta(22)), ("南方小年是几月几号", LAST + dt.timedelta(23)),
                ("元霄节是几号", LANTERN[2027]), ("端五节是星期几", DRAGON_BOAT[2027]), ("中湫节是哪天", MID_AUTUMN[2027]),
                ("除息是几号", SPRING[2027] - dt.timedelta(1)), ("腊巴节是哪天", LAST + dt.timedelta(7)),
                ("七希是星期几", QIXI[2027])]:
    q(text, dw(d) if "星期" in text else iso(d))
for text, holds in [("咋算 距离春节还有几天", until(SPRING[2027])),
                    ("帮我算一下2026年5月1日到今天多少天", str((TODAY - D(2026, 5, 1)).days) + "天"),
                    ("我2020年9月1日开学的 到今天多少天了", str((TODAY - D(2020, 9, 1)).days) + "天"),
                    ("我2018年5月20日结婚的到今天有多少天", str((TODAY - D(2018, 5, 20)).days) + "天"),
                    ("2026年1月1日到2026年6月1日隔了多少天", "%d天" % (D(2026, 6, 1) - D(2026, 1, 1)).days),
                    ("2025年10月1日和2026年10月1日相隔多少天", "%d天" % (D(2026, 10, 1) - D(2025, 10, 1)).days),
                    ("2026年3月1日到2026年4月1日差几天", "%d天" % (D(2026, 4, 1) - D(2026, 3, 1)).days),
                    ("中秋节那天农历是几号", "八月十五"), ("圣诞节那天是农历几号", lunar_of(D(2026, 12, 25))),
                    ("我儿子2019年8月出生 现在几周岁", "周岁%d岁" % (TODAY.year - 2019)),
                    ("我女儿2020年3月出生，今年几周岁", "周岁%d岁" % (TODAY.year - 2020)),
                    ("2019年12月出生现在几周岁", "!"),  # this month: the day of birth decides
                    ("1984年出生的属相是啥", animal(1984)), ("1990年属相是啥", animal(1990)),
                    ("我农历生日是腊月十八，下次生日是哪天", "农历%s年腊月十八|%s" % (ganzhi(2026), iso(LAST + dt.timedelta(17)))),
                    ("今天是今年的第几天", "%s是2026年的第%d天" % (iso(TODAY), TODAY.timetuple().tm_yday)),
                    ("2027年属什么", "2027年（农历%s年）属%s" % (ganzhi(2027), animal(2027))),
                    ("2024年属什么", "2024年（农历%s年）属%s" % (ganzhi(2024), animal(2024)))]:
    q(text, holds)

# The almanac of a day: its 冲 (the animal of the day's branch + 6) from the sixty-day count (甲子
# 1949-10-01), and its 值神 in 子月 (大雪 2026-12-07 to 小寒 2027-01-05), where 青龙 stands on 申 and
# the twelve follow day by day (青龙 明堂 天刑 朱雀 金匮 天德 白虎 玉堂 天牢 玄武 司命 勾陈; 黄道: the
# first two, 金匮 天德 玉堂 司命). What a day 宜 or 忌 is the book's, not worked here: only the day asked.
ANIMALS = "鼠牛虎兔龙蛇马羊猴鸡狗猪"
DEITIES = ["青龙", "明堂", "天刑", "朱雀", "金匮", "天德", "白虎", "玉堂", "天牢", "玄武", "司命", "勾陈"]


def branch(d):
    return (d - D(1949, 10, 1)).days % 12


def clash(d):
    return "冲煞\t冲" + ANIMALS[(branch(d) + 6) % 12]


def deity(d):  # a day of 子月 2026
    assert D(2026, 12, 7) <= d < D(2027, 1, 5)
    i = (branch(d) - 8) % 12
    return "值神\t%s（%s）" % (DEITIES[i], "黄道" if i in (0, 1, 4, 5, 7, 10) else "黑道")


for text, holds in [("今天冲什么", clash(TODAY)), ("明天冲哪个生肖", clash(plus(1))),
                    ("2027年2月6日冲什么", clash(D(2027, 2, 6))), ("下周一冲什么生肖", clash(D(2026, 12, 21))),
                    ("后天是黄道吉日吗", deity(plus(2))), ("12月20日是黄道吉日吗", deity(D(2026, 12, 20))),
                    ("今天是黄道吉日吗", deity(TODAY)),
                    ("今天老黄历", iso(TODAY) + "|月建\t子月|" + clash(TODAY) + "|" + deity(TODAY)),
                    ("明天宜什么", iso(plus(1)) + "|" + clash(plus(1)) + "|" + deity(plus(1))),
                    ("2026年12月25日黄历", "2026-12-25|" + clash(D(2026, 12, 25)) + "|" + deity(D(2026, 12, 25))),
                    ("明天宜嫁娶吗", "2026-12-17|嫁娶"), ("后天适合搬家吗", "2026-12-18|移徙"),
                    ("明天宜吃饭吗", "!")]:
    q(text, holds)

# Written after a third blind test, for the kinds it found refused (a claim checked, a story before a
# count, 对应公历, 一共差, 还有几天过生日, a pronoun after the birth, a year's 干支 and animal together, an
# age by the year alone, 每月, 公元前 and 朝代) and for search-box titles of the same kinds: built on.
FOURTH_BATCH = len(Q)


def check(d, claim_weekday=None, claim_date=None):
    """对 or 不对 for a claim about day d, with the day itself."""
    if claim_weekday is not None:
        right = WEEK[d.weekday()] == claim_weekday
        return ("对" if right else "不对") + "|" + wk(d)
    m, day = claim_date
    return ("对" if (d.month, d.day) == (m, day) else "不对") + "|" + iso(d)


for text, holds in [("我朋友说2027年情人节是周日，对吗", check(D(2027, 2, 14), "日")),
                    ("2027年情人节是星期六吧", check(D(2027, 2, 14), "六")),
                    ("听说明年春节是2月6号，是吗", check(SPRING[2027], claim_date=(2, 6))),
                    ("明年春节是2月7日对吗", check(SPRING[2027], claim_date=(2, 7))),
                    ("今天是星期三对吧", check(TODAY, "三")), ("明天是周五吗", check(plus(1), "五")),
                    ("我同事说今年圣诞节是星期五，对不对", check(D(2026, 12, 25), "五")),
                    ("2027年国庆节是周五对吗", check(D(2027, 10, 1), "五")),
                    ("元旦是星期五对吗", check(D(2027, 1, 1), "五")),
                    ("下周一是12月21号对吗", check(D(2026, 12, 21), claim_date=(12, 21))),
                    ("2028年2月29日是星期二，对吗", check(D(2028, 2, 29), "二")),
                    ("我和女朋友2024年5月20日在一起的，到今天过去了多少天", "%d天" % (TODAY - D(2024, 5, 20)).days),
                    ("我和老公2015年10月1日结婚，到今天多少天了", "%d天" % (TODAY - D(2015, 10, 1)).days),
                    ("我们2023年2月14日在一起，到今天一共多少天", "%d天" % (TODAY - D(2023, 2, 14)).days),
                    ("我2020年9月1日入职，到现在多久了", "%d天" % (TODAY - D(2020, 9, 1)).days),
                    ("我2019年7月1日参加工作，到现在多长时间了", "%d天" % (TODAY - D(2019, 7, 1)).days),
                    ("从2020年1月1日到现在过去了多少天", "%d天" % (TODAY - D(2020, 1, 1)).days),
                    ("2026年1月1日到2026年6月1日一共差几天", "%d天" % (D(2026, 6, 1) - D(2026, 1, 1)).days),
                    ("2025年12月25日到2026年3月1日总共差多少天", "%d天" % (D(2026, 3, 1) - D(2025, 12, 25)).days),
                    ("2026年10月1日和2027年1月1日相距多少天", "%d天" % (D(2027, 1, 1) - D(2026, 10, 1)).days),
                    ("农历八月十五对应公历哪天", iso(MID_AUTUMN[2027])),
                    ("农历腊月初八对应阳历是几号", iso(LAST + dt.timedelta(7))),
                    ("农历正月初一对应公历是几号", iso(FIRST)),
                    ("农历2027年正月十五对应的公历是几号", iso(FIRST + dt.timedelta(14))),
                    ("农历冬月二十对应的阳历是哪天", iso(WINTER + dt.timedelta(19))),
                    ("2027年1月1日对应农历是多少", lunar_of(D(2027, 1, 1))),
                    ("2026年12月25日对应的农历", lunar_of(D(2026, 12, 25))),
                    ("今天对应农历几号", lunar_of(TODAY)),
                    ("我生日是3月5号，还有几天过生日", until(D(2027, 3, 5))),
                    ("我生日是10月1号，还有多少天过生日", until(D(2027, 10, 1))),
                    ("我农历生日是腊月十八，还有几天过生日", until(LAST + dt.timedelta(17))),
                    ("我老婆生日是1月20日，离生日还有几天", until(D(2027, 1, 20))),
                    ("距离春节还剩多少天", until(SPRING[2027])), ("距离国庆节还剩下几天", until(D(2027, 10, 1))),
                    ("离元旦还剩几天", until(D(2027, 1, 1))), ("圣诞节是多少号", "2026-12-25"),
                    ("情人节是多少号", "2027-02-14"),
                    ("我女儿2019年6月1日出生，她现在几周岁了", "%d岁" % age(D(2019, 6, 1))),
                    ("我儿子2015年3月8日出生，他今年多大了", "%d岁" % age(D(2015, 3, 8))),
                    ("宝宝2024年12月20日出生，她现在几周岁", "%d岁" % age(D(2024, 12, 20))),
                    ("我儿子2015年3月出生，他今年几周岁", "周岁%d岁" % (TODAY.year - 2015)),
                    ("我儿子2020年1月1日出生，他属什么", animal(2019)),  # before 春节 2020-01-25
                    ("我女儿2021年5月1日出生，她属什么", animal(2021)),
                    ("2027年是什么年 属啥的", ganzhi(2027) + "|" + animal(2027)),
                    ("1990年是什么年属什么", ganzhi(1990) + "|" + animal(1990)),
                    ("2024年是什么年 属什么", ganzhi(2024) + "|" + animal(2024)),
                    ("92年出生今年多大", "%d岁" % (TODAY.year - 1992)),
                    ("1995年出生的人今年多少岁", "%d岁" % (TODAY.year - 1995)),
                    ("我是95年的今年多大", "%d岁" % (TODAY.year - 1995)),
                    ("85年出生的今年几岁了", "%d岁" % (TODAY.year - 1985)),
                    # 虚岁 of a birth after its year's 春节: one at birth and one at each 春节 to 2026-02-17.
                    ("1990年5月出生虚岁多大", "虚岁%d岁" % (2026 - 1990 + 1)),
                    ("我儿子2016年8月出生，虚岁几岁", "虚岁%d岁" % (2026 - 2016 + 1)),
                    ("1990年出生虚岁多大", "虚岁%d岁" % (2026 - 1990 + 1)),
                    ("1990年2月出生虚岁多大", "!"), ("2030年出生多大", "!"),
                    ("每月第一个星期一是几号", "2026-12-07"), ("每个月最后一个星期五是几号", "2026-12-25"),
                    ("每月最后一天是星期几", dw(D(2026, 12, 31))), ("每月15号是星期几", "!"),
                    ("下周期五是几号", "2026-12-25"), ("下周其三是几号", "2026-12-23"),
                    ("公元前200年是什么朝代", "汉"), ("公元前100年是什么朝代", "汉"),
                    ("感恩节是哪天", "感恩节是2027-11-25"),
                    # search-box titles of the same kinds
                    ("1999年阳历3月20日是星期几", dw(D(1999, 3, 20))), ("2026年阳历5月1日是星期几", dw(D(2026, 5, 1))),
                    ("明天是星期8吗", "!"), ("2027年情人节是周八，对吗", "!"),
                    ("我妈说今年冬至是12月22日，对吗", check(D(2026, 12, 22), claim_date=(12, 22))),
                    ("2027年除夕是2月5号吗", check(D(2027, 2, 5), claim_date=(2, 5))),
                    ("老婆问我明年中秋节是几号", iso(MID_AUTUMN[2027])),
                    ("我和老婆结婚纪念日是5月20日，还有几天", until(D(2027, 5, 20))),
                    ("我们结婚是2018年10月1日，到今天多少天了", "%d天" % (TODAY - D(2018, 10, 1)).days),
                    ("今天离春节还差几天", until(SPRING[2027])),
                    ("阴历腊月二十三对应阳历是哪一天", iso(LAST + dt.timedelta(22))),
                    ("宝宝2026年3月1日出生，现在几个月了", "9个月15天"),  # 03-01 + 9 months = 12-01, + 15 days
                    ("我女儿2026年5月20日出生的，到今天多少天了", "%d天" % (TODAY - D(2026, 5, 20)).days),
                    ("宝宝2027年10月1日出生现在几个月", "!"),
                    ("2027年5月1日是周几来着", dw(D(2027, 5, 1))), ("明天几号来着", iso(plus(1))),
                    ("我想问下后天是几号", iso(plus(2))), ("请问一下今天农历是多少", lunar_of(TODAY)),
                    ("麻烦问下春节是几号", iso(SPRING[2027])), ("你好，请问今天几号", iso(TODAY)),
                    ("今天是不是周五", check(TODAY, "五")), ("2027年元旦是不是星期五", check(D(2027, 1, 1), "五")),
                    ("下周三是不是圣诞节", "不对|2026-12-23"),
                    ("今天是农历几月初几", lunar_of(TODAY)), ("明天农历初几", lunar_of(plus(1))),
                    ("我是农历1990年8月15日出生的，阳历是哪天", "1990-10-03"),  # 中秋 1990, as published
                    ("我2000年1月1日出生的，是星期几", dw(D(2000, 1, 1))),
                    ("2026年3月1日出生的宝宝是星期几", dw(D(2026, 3, 1))),
                    ("我老公1988年10月3日的生日，今年多大", "%d岁" % age(D(1988, 10, 3))),
                    ("2026年是马年吗", "对|属" + animal(2026)), ("明年是羊年吗", "对|属" + animal(2027)),
                    ("2028年是不是龙年", "不对|属" + animal(2028)), ("2026年是猫年吗", "!"),
                    ("2028年是润年吗", "是闰年"), ("2027年农历有闰月吗", "没有闰月"),
                    ("明天是元旦吗", "不对|" + iso(plus(1))), ("12月22日是冬至吗", "对|2026-12-22"),
                    ("2026年12月24日是平安夜吗", "对|2026-12-24"), ("下周五是不是圣诞节", "对|2026-12-25"),
                    ("2027年2月5日是除夕吗", "对|2027-02-05"), ("今天是冬至吗", "不对|" + iso(TODAY))]:
    q(text, dw(holds) if isinstance(holds, D) else holds)

path = pathlib.Path(__file__).resolve().parent.parent / "tests/support/QuestionPhrasings.h"
text = path.read_text()
earlier = set(re.findall(r'\{u"([^"]*)", u"[^"]*"\}', text))
assert not any(t in earlier for t, _ in Q[FIRST_BATCH:]), [t for t, _ in Q[FIRST_BATCH:] if t in earlier]
Q = [(t, h) for t, h in Q if t not in earlier]  # asked in the lines written by hand already
assert len(set(t for t, _ in Q)) == len(Q), [t for t in set(x for x, _ in Q) if sum(1 for y, _ in Q if y == t) > 1]
held = set(random.Random(31).sample(range(FIRST_BATCH), FIRST_BATCH // 5)) | set(range(FIRST_BATCH, THIRD_BATCH))


def cpp(s):
    return s.replace("\\", "\\\\").replace('"', '\\"')


lines = ["// The lines from this index on were written after the first shares were measured (all held out).",
         "inline constexpr std::size_t kEverydaySecondBatch = %d;" % FIRST_BATCH,
         "// The lines from this index on were written after a blind test, for the kinds it found (built on).",
         "inline constexpr std::size_t kEverydayThirdBatch = %d;" % THIRD_BATCH,
         "// The lines from this index on were written after a third blind test, for its kinds (built on).",
         "inline constexpr std::size_t kEverydayFourthBatch = %d;" % FOURTH_BATCH,
         "inline constexpr TEverydayPhrasing kEverydayPhrasings[] = {"]
for i, (question, holds) in enumerate(Q):
    lines.append('    {u"%s", u"%s", %s},' % (cpp(question), cpp(holds), "true" if i in held else "false"))
lines.append("};")
begin, end = "// everyday: begin\n", "// everyday: end\n"
head, rest = text.split(begin)
_, tail = rest.split(end)
path.write_text(head + begin + "\n".join(lines) + "\n" + end + tail)
print(len(Q), "phrasings,", len(held), "held out")
