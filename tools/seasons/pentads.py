#!/usr/bin/env python3
"""Writes data/pentads.txt, the names of the 七十二候, from the source transcribed below.

    python3 tools/seasons/pentads.py > data/pentads.txt

Source: 《月令七十二候集解》 by 吴澄 (元, 1249-1333), the common reference for the 72 names; the
text is in the public domain. Its headwords are transcribed here in simplified characters, in the
book's order (立春 first), from the chapter-by-chapter copies at https://meirishici.com/ (for
example https://meirishici.com/poetry/zpYu, 寒露) and https://24jq.cn/dushu/m/read/81605/ (for
example 第二十节 小雪), with one change the modern lists all make: 玄鸟 (春分, 白露) where the
Qing copies write 元鸟 to avoid the Kangxi emperor's name. The book's own variant readings (候雁北,
《月令》 鸿雁北) are not taken: the headword stands.
"""

import sys

SOURCE = "《月令七十二候集解》（元·吴澄），公有领域"

# (term, 初候, 次候, 末候) in the book's order.
PENTADS = [
    ("立春", "东风解冻", "蛰虫始振", "鱼陟负冰"),
    ("雨水", "獭祭鱼", "候雁北", "草木萌动"),
    ("惊蛰", "桃始华", "仓庚鸣", "鹰化为鸠"),
    ("春分", "玄鸟至", "雷乃发声", "始电"),
    ("清明", "桐始华", "田鼠化为鴽", "虹始见"),
    ("谷雨", "萍始生", "鸣鸠拂其羽", "戴胜降于桑"),
    ("立夏", "蝼蝈鸣", "蚯蚓出", "王瓜生"),
    ("小满", "苦菜秀", "靡草死", "麦秋至"),
    ("芒种", "螳螂生", "鵙始鸣", "反舌无声"),
    ("夏至", "鹿角解", "蜩始鸣", "半夏生"),
    ("小暑", "温风至", "蟋蟀居壁", "鹰始挚"),
    ("大暑", "腐草为萤", "土润溽暑", "大雨时行"),
    ("立秋", "凉风至", "白露降", "寒蝉鸣"),
    ("处暑", "鹰乃祭鸟", "天地始肃", "禾乃登"),
    ("白露", "鸿雁来", "玄鸟归", "群鸟养羞"),
    ("秋分", "雷始收声", "蛰虫坯户", "水始涸"),
    ("寒露", "鸿雁来宾", "雀入大水为蛤", "菊有黄华"),
    ("霜降", "豺乃祭兽", "草木黄落", "蛰虫咸俯"),
    ("立冬", "水始冰", "地始冻", "雉入大水为蜃"),
    ("小雪", "虹藏不见", "天气上升地气下降", "闭塞而成冬"),
    ("大雪", "鹖鴠不鸣", "虎始交", "荔挺出"),
    ("冬至", "蚯蚓结", "麋角解", "水泉动"),
    ("小寒", "雁北乡", "鹊始巢", "雉始雊"),
    ("大寒", "鸡始乳", "征鸟厉疾", "水泽腹坚"),
]

HEADER = f"""\
# 七十二候的名称：每个节气一行，节气名、初候、次候、末候，以制表符分隔。
# The names of the 72 pentads (七十二候): one line per solar term, the term, then its first,
# second and third pentad, separated by tabs. Lines that are empty or begin with "#" are comments.
#
# Source: {SOURCE}; headwords in simplified characters, 玄鸟 for the 元鸟 of the Qing copies.
# Licence: the source text is in the public domain; this list may be used without restriction.
# Written by tools/seasons/pentads.py; edit the list there and regenerate.
"""


def main() -> int:
    assert len(PENTADS) == 24 and len({p[0] for p in PENTADS}) == 24
    names = [n for p in PENTADS for n in p[1:]]
    assert len(names) == 72 and all(n and " " not in n for n in names)
    out = [HEADER]
    for row in PENTADS:
        out.append("\t".join(row) + "\n")
    sys.stdout.write("".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
