#!/usr/bin/env python3
"""Writes data/huangli.txt, the gods of the day and their 宜/忌, from the text of 《钦定协纪辨方书》.

    python3 tools/huangli/huangli.py BOOK > data/huangli.txt

BOOK is the Kanseki Repository's transcription of the book (kanripo KR3g0051, 四库全书 文渊阁本, one
file KR3g0051_NNN.txt per 卷, page breaks marked <pb:KR3g0051_WYG_NNN-10a>): either a folder holding
those files or a git directory whose HEAD holds them. The data file is checked in; only this script
needs the book.

Every table is read out of the book's own sentences, and each record cites its 卷 and leaf (卷十 27a is
leaf 27, recto, of 卷十 in the transcription's page marks):
  卷四, 卷五, 卷六 (義例)  each god's 歴例 sentence: where it stands in each month or season;
  卷十 (宜忌)        the 等第 rules by which a god of good standing lifts a forbidding god's 忌, and the
                     days on which only some activities are written ("止註…餘事不註": 無禄日, 月忌日, whose
                     days are 卷五's ten 無禄 干支 and 卷六's lunar 5th, 14th and 23rd);
  卷十一 (用事)      for each activity the gods that favour it (宜) and forbid it (忌);
  卷二十–卷三十一 (月表) the head of each month: 天德 月德 月空 月建 月破 月厭 月刑 月害 劫煞 災煞 月煞;
  卷十二             the rules of 三伏 and 社日, for the 伏社日 the program computes (with 土王用事後, 朔弦望日
                     and the 12th and 15th of the lunar month: day marks, calendar/huangli/DayAlmanac.h).
Where the book states a place twice (a 歴例 sentence and a month's head, or 卷十's "閉日 … 值王日") the
script checks one against the other and stops when they disagree. Nothing comes from another program.
"""

import os
import re
import subprocess
import sys

STEMS = "甲乙丙丁戊己庚辛壬癸"
BRANCHES = "子丑寅卯辰巳午未申酉戌亥"
TRIGRAMS = "乾坤艮巽"
MONTHS = ["正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"]
SEASONS = "春夏秋冬"
NUMERALS = "一二三四五六七八九十"


def month_branch(i):
    """Month i (0 = 正月) has the 月建 branch (i + 2) mod 12."""
    return (i + 2) % 12


def juan_name(n):
    """卷 n in Chinese numerals (n < 40)."""
    tens, ones = divmod(n, 10)
    return "卷" + ("" if tens == 0 else ("十" if tens == 1 else NUMERALS[tens - 1] + "十")) + ("" if ones == 0 else NUMERALS[ones - 1])


# The transcription numbers its files by order, and has no 卷十四: files 014 on hold 卷十五 on.
def file_of(juan):
    return juan if juan <= 13 else juan - 1


# --- reading the book -------------------------------------------------------------------------------
class Volume:
    """One 卷: its text with line ends and page marks removed, and where each leaf begins."""

    def __init__(self, juan, raw):
        self.juan, self.name = juan, juan_name(juan)
        self.text, self.leaves = "", []   # leaves: (offset, "27a")
        for line in raw.splitlines():
            line = line.replace("¶", "")
            if line.startswith("#"):
                continue
            for part in re.split(r"(<pb:[^>]*>)", line):
                m = re.match(r"<pb:KR3g0051_WYG_\d+-(\w+)>", part)
                if m:
                    self.leaves.append((len(self.text), m.group(1)))
                else:
                    self.text += part
            self.text += "\n"

    def leaf(self, offset):
        return [name for at, name in self.leaves if at <= offset][-1]

    def find(self, passage, start=0):
        """The offset of a passage as quoted (blanks and line ends of the book ignored); stops when absent."""
        pattern = r"[\s\u3000]*".join(re.escape(c) for c in passage)
        m = re.compile(pattern).search(self.text, start)
        if not m:
            raise SystemExit("not in %s: %s" % (self.name, passage))
        return m

    def cite(self, passage, start=0):
        m = self.find(passage, start)
        return "%s %s" % (self.name, self.leaf(m.start()))

    def flat(self, start, end):
        return re.sub(r"[\s\u3000]", "", self.text[start:end])


def read_book(path, juan):
    name = "KR3g0051_%03d.txt" % file_of(juan)
    if os.path.isfile(os.path.join(path, name)):
        with open(os.path.join(path, name), encoding="utf-8") as f:
            return Volume(juan, f.read())
    raw = subprocess.run(["git", "--git-dir", path, "show", "HEAD:" + name], capture_output=True, check=True).stdout
    return Volume(juan, raw.decode("utf-8"))


# The book's characters as this program writes them (simplified; the transcription's variant forms).
T2S = str.maketrans(
    "諸㑹倉儀冊劵動厭問啓學將專對壊塗執墻寶帶廢後徳復慶搖撫擊攢時會歸氣滿災無營牀獄獵産療磑禍種窮納結絡經緩繕續聖與興舉補製襲親觸訓詔護豎財貨賀賊賜賞賢迴進遊遠選邊醞醫釀針鑄閉開陽隂隄離頒頭願飾養餘馬驛魚鳴龍虛刼徃夘収啟壞產擾陳詞訟臨掃師則註併為從歲陣錯牆",
    "诸会仓仪册券动厌问启学将专对坏涂执墙宝带废后德复庆摇抚击攒时会归气满灾无营床狱猎产疗硙祸种穷纳结络经缓缮续圣与兴举补制袭亲触训诏护竖财货贺贼赐赏贤回进游远选边酝医酿针铸闭开阳阴堤离颁头愿饰养余马驿鱼鸣龙虚劫往卯收启坏产扰陈词讼临扫师则注并为从岁阵错墙")


def simple(text):
    return text.translate(T2S)


# --- the vocabulary: 卷十一's 民用三十七事 ------------------------------------------------------------
# Other words a user may type for an activity (the program's choice, not the book's).
OTHER_WORDS = {"修造动土": "动土 修造", "移徙": "搬家 入宅", "嫁娶": "结婚", "开市": "开业 开张", "安葬": "下葬"}
# The heading of 卷十一 under which each 民用 activity stands (its notes say "出行同", "移徙同", "裁衣同",
# "修造同", "会亲友同"; 立券 and 交易 share one heading; 剃头 and 疗病 are the 御用 names' short forms).
HEADING = {"上官": "上官赴任", "会亲友": "宴会", "出行": "行幸遣使", "移徙": "般移", "剃头": "整容剃头", "疗病": "求医疗病",
           "裁衣": "裁制", "修造动土": "兴造动土", "立券": "立券交易", "交易": "立券交易"}


def read_vocabulary(v11):
    heading = v11.find("民用三十七事", v11.find("作用事").end())
    end = v11.find("通書選擇六十事").start()
    names = [simple(w) for w in v11.text[heading.end():end].split()]
    if len(names) != 37:
        raise SystemExit("卷十一 民用三十七事: %d names" % len(names))
    return names, "%s %s" % (v11.name, v11.leaf(heading.start()))


# God names as the lists of 卷十一 write them (simplified), longest first when read.
GOD_WORDS = """天德合 月德合 天德 月德 天赦 天愿 月恩 四相 时德 天巫 开日 普护 福生 圣心 益后 续世 天狗 寅日 月建 月破
平日 收日 劫煞 灾煞 月煞 月刑 月害 月厌 大时 游祸 天吏 四废 临日 福德 闭日 月空 解神 王日 天恩 驿马 天马 建日 吉期
天喜 满日 官日 守日 相日 阳德 阴德 三合 五离 民日 六合 五合 酉日 成日 定日 五墓 丑日 天贼 往亡 巳日 兵福 兵宝 兵吉
危日 死神 死气 四击 四耗 四忌 四穷 兵禁 大煞 八专 专日 伐日 不将 厌对 亥日 天仓 九空 归忌 申日 除日 除神 亥子日
伏社日 丁日 天后 破日 天医 未日 朔弦望日 血支 血忌 复日 土府 土符 地囊 土王用事后 大耗 月虚 小耗 五虚 母仓 五富 九焦
天火 午日 庚日 辛日 甲日 壬日 卯日 九坎 鸣吠对 鸣吠 执日 生气 招摇 咸池 八风 触水龙 地火 乙日 重日
每月十二日 每月一日 六日 十二日 十五日 十九日 二十一日 二十三日 每月十五日""".split()


def read_gods(run, where):
    """Splits an unpunctuated run of god names into names, longest first."""
    words = sorted(GOD_WORDS, key=len, reverse=True)
    out, i = [], 0
    while i < len(run):
        w = next((w for w in words if run.startswith(w, i)), None)
        if w is None:
            raise SystemExit("%s: cannot read the gods at: %s" % (where, run[i:]))
        out.append(w)
        i += len(w)
    return out


def read_uses(v11, vocabulary):
    """activity -> ([宜 gods], [忌 gods], cite, [clauses left out]) from 卷十一 用事."""
    body_start = v11.find("啓攢", v11.find("通書選擇六十事").end()).end()
    end = v11.find("右用事與宜忌").start()
    blocks, current = {}, None
    at = body_start
    for line in v11.text[body_start:end].split("\n"):
        offset = at
        at += len(line) + 1
        if not line.strip():
            continue
        if not line.startswith("\u3000"):
            heading = simple(re.sub(r"\(.*?\)", "", line).strip())
            current = blocks.setdefault(heading, {"宜": [], "忌": [], "cite": "%s %s" % (v11.name, v11.leaf(offset)),
                                                  "skipped": [], "last": None})
            continue
        text = simple(re.sub(r"\(.*?\)", "", line).strip("\u3000 "))
        if line.startswith("\u3000\u3000"):
            kind = current["last"]
            if text.startswith("又") or "止" in text:       # a clause with a condition of its own
                current["skipped"].append(text)
                current["last"] = None
                continue
            if kind is None:
                continue
        else:
            kind, text = text[0], text[1:]
            current["last"] = kind
        if text == "无":
            continue
        season = re.match(r"(立冬后立春前|霜降后立春前|雨水后立夏前)", text)
        if season:                                         # a 宜 only in part of the year: a god of its own
            current.setdefault("season", []).append((kind, text))
            current["last"] = None
            continue
        current[kind].append(text)
    uses = {}
    for act in vocabulary:
        b = blocks[HEADING.get(act, act)]
        where = "卷十一 " + act
        good = read_gods("".join(b["宜"]), where)
        bad = read_gods("".join(b["忌"]), where)
        for kind, text in b.get("season", []):
            (good if kind == "宜" else bad).append(text)
        uses[act] = (good, bad, b["cite"], b["skipped"])
    return uses


# --- the places ---------------------------------------------------------------------------------------
def place_text(places):
    return " ".join("、".join(p) if p else "—" for p in places)


def read_month_heads(book):
    """god -> ([12 places], cite) from the heads of 卷二十 (正月) … 卷三十一 (十二月)."""
    names = ["天德合", "天德", "月德合", "月德", "月空", "月建", "月破", "月厌", "月刑", "月害", "劫煞", "灾煞", "月煞"]
    stem_gods = {"天德合", "天德", "月德合", "月德", "月空"}
    heads = {n: [[] for _ in range(12)] for n in names}
    cites = []
    for i in range(12):
        v = book[20 + i]
        m = v.find("忌修造取土")
        start = v.find("天道").start()
        head = simple(v.flat(start, m.end()))
        cites.append(v.leaf(start))
        for god, place in re.findall(r"(天德合|天德|月德合|月德|月空|月建|月破|月厌|月刑|月害|劫煞|灾煞|月煞)在(.)", head):
            # the transcription often writes 巳 for 己 and now and then 己 for 巳: the god's kind decides
            if god in stem_gods:
                place = "己" if place == "巳" else place
                if place not in STEMS + TRIGRAMS:
                    raise SystemExit("%s: %s在%s" % (juan_name(20 + i), god, place))
            else:
                place = "巳" if place == "己" else place
                if place not in BRANCHES:
                    raise SystemExit("%s: %s在%s" % (juan_name(20 + i), god, place))
            heads[god][i] = [place]
    check(set(cites) == {"2a"}, "月表 heads on leaf 2a")
    cite = "卷二十至卷三十一 月表 各月之首（各卷 2a）："
    return heads, cite


def read_sentence(volume, anchor, length=120):
    """The 歴例 sentence after an anchor (up to the next ○), simplified, and its cite."""
    m = volume.find(anchor)
    rule = volume.find("歴例曰", m.end())
    text = volume.flat(rule.end(), rule.end() + length * 2)
    text = text.split("○")[0]
    return simple(text), "%s %s" % (volume.name, volume.leaf(rule.start()))


def split_places(text, kind):
    """A run of places: 干支 pairs when kind is 'cycle', else single stems or branches."""
    if kind == "cycle":
        if len(text) % 2:
            raise SystemExit("not 干支 pairs: " + text)
        return [text[i:i + 2] for i in range(0, len(text), 2)]
    return list(text)


GROUPS = {"四孟": "寅巳申亥", "四仲": "子卯午酉", "四季": "丑辰未戌", "十二辰": BRANCHES, "六陽辰": "子寅辰午申戌"}


def moving(rule):
    """'辰逆行四季' -> 12 places: 正月 on 辰, each month one step back (逆) or on (順) within the group."""
    m = re.match(r"(.)(逆|順|顺)行(四孟|四仲|四季|十二辰|六陽辰)$", rule)
    if not m:
        raise SystemExit("not a moving rule: " + rule)
    group = GROUPS[m.group(3)]
    at, step = group.index(m.group(1)), -1 if m.group(2) == "逆" else 1
    return [[group[(at + step * i) % len(group)]] for i in range(12)]


def fix_stem(c):
    return "己" if c == "巳" else c


def by_month(text, kind):
    """'正月甲午二月甲戌…十二月癸未' -> 12 places."""
    out = []
    at = 0
    for i, name in enumerate(MONTHS):
        if not text.startswith(name, at):
            raise SystemExit("expected %s at: %s" % (name, text[at:]))
        at += len(name)
        if text.startswith("在", at):
            at += 1
        nxt = len(text) if i == 11 else text.find(MONTHS[i + 1], at)
        if i == 0 and MONTHS[1] in text[at:nxt]:
            nxt = text.find(MONTHS[1], at)
        out.append(split_places(text[at:nxt], kind))
        at = nxt
    return out


def by_season(text, kind, cut=None):
    """'春戊寅夏甲午秋戊申冬甲子' -> 12 places (春 = 寅卯辰 months, …)."""
    if cut:
        text = text[:text.index(cut)]
    parts = re.match(r"春(.+?)夏(.+?)秋(.+?)冬(.+)$", text)
    if not parts:
        raise SystemExit("not by season: " + text)
    seasons = [split_places(p, kind) for p in parts.groups()]
    return [seasons[i // 3] for i in range(12)]


def check(condition, what):
    if not condition:
        raise SystemExit("the book disagrees with itself: " + what)


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: huangli.py BOOK   (the kanripo KR3g0051 transcription: a folder or a git directory)")
    book = {j: read_book(sys.argv[1], j) for j in [4, 5, 6, 10, 11, 12] + list(range(20, 32))}
    v5, v6, v10, v11 = book[5], book[6], book[10], book[11]
    vocabulary, vocabulary_cite = read_vocabulary(v11)

    gods = {}   # name -> (12 places, source[, when])
    more = {}   # name -> (12 places, when, source): a second 神 line of a god, in force on days with a mark

    def officer(name, offset, word):
        gods[name] = ([[BRANCHES[(month_branch(i) + offset) % 12]] for i in range(12)],
                      "建除：日支距月建%d位为%s日" % (offset, word))

    heads, head_cite = read_month_heads(book)
    officer("月建", 0, "建")
    check(heads["月建"] == gods["月建"][0], "月表 月建")
    gods["月建"] = (gods["月建"][0], gods["月建"][1] + "；" + head_cite + "“月建在寅”…“月建在丑”")
    for name, offset, word in [("除日", 1, "除"), ("满日", 2, "满"), ("平日", 3, "平"), ("定日", 4, "定"), ("执日", 5, "执")]:
        officer(name, offset, word)
    officer("月破", 6, "破")
    check(heads["月破"] == gods["月破"][0], "月表 月破")
    gods["月破"] = (gods["月破"][0], gods["月破"][1] + "；" + head_cite + "“月破在申”…“月破在未”")
    for name, offset, word in [("危日", 7, "危"), ("成日", 8, "成"), ("收日", 9, "收"), ("开日", 10, "开"), ("闭日", 11, "闭")]:
        officer(name, offset, word)

    quote = {"天德": "天德在丁", "天德合": "天德合在壬", "月德": "月德在丙", "月德合": "月德合在辛", "月空": "月空在壬",
             "月厌": "月厌在戌", "月刑": "月刑在巳", "月害": "月害在巳", "劫煞": "劫煞在亥", "灾煞": "灾煞在子", "月煞": "月煞在丑"}
    for god, q in quote.items():
        gods[god] = (heads[god], head_cite + "“" + q + "”（正月）…")

    # 卷五 and 卷六: each god's 歴例 sentence.
    text, cite = read_sentence(v5, "天恩者施")
    m = re.match(r"常以(..)至(..)(..)至(..)(..)至(..)凡一十五日", text)
    check(m is not None, "卷五 天恩")
    cycle = [STEMS[i % 10] + BRANCHES[i % 12] for i in range(60)]
    days = []
    for a, b in zip(m.groups()[0::2], m.groups()[1::2]):
        a, b = fix_stem(a[0]) + a[1], fix_stem(b[0]) + b[1]
        days += cycle[cycle.index(a):cycle.index(b) + 1]
    check(len(days) == 15, "卷五 天恩 一十五日")
    gods["天恩"] = ([days] * 12, "%s：“%s”" % (cite, text.replace("巳卯", "己卯").replace("巳酉", "己酉")))
    text, cite = read_sentence(v5, "天赦者赦過")
    gods["天赦"] = (by_season(text.replace("是也", ""), "cycle"), "%s：“%s”" % (cite, text))
    text, cite = read_sentence(v5, "天願者月中")
    gods["天愿"] = (by_month(text.replace("天愿者", ""), "cycle"), "%s：“%s”" % (cite, text))
    text, cite = read_sentence(v5, "月恩者陽建")
    gods["月恩"] = ([[fix_stem(c) for c in p] for p in by_month(text.replace("月恩者", ""), "single")],
                   "%s：“%s”" % (cite, text.replace("四月巳", "四月己")))
    text, cite = read_sentence(v5, "四相者四時")
    gods["四相"] = ([[fix_stem(c) for c in p] for p in by_season(text, "single")], "%s：“%s”" % (cite, text.replace("戊巳", "戊己")))
    text, cite = read_sentence(v5, "四時天徳者")
    gods["时德"] = (by_season(text, "single"), "%s：“%s”（亦名时德）" % (cite, text))
    text, cite = read_sentence(v5, "母倉者五行")
    check("土王后巳午" in text and "如遇土王后则以巳午为之" in simple(v5.flat(v5.find("母倉者五行").start(), v5.find("母倉者五行").end() + 40)),
          "卷五 母倉 土王后")
    gods["母仓"] = (by_season(text, "single", cut="土王后"), "%s：“%s”（土王用事后以巳午代之：“如遇土王后则以巳午为之”）"
                   % (cite, text), "非土王用事后")
    more["母仓"] = ([["巳", "午"]] * 12, "土王用事后", "%s：“土王后巳午”" % cite)
    text, cite = read_sentence(v5, "王官相民守日者")
    # 卷十 names the 閉日 of 子午卯酉 months 王日 and of 辰戌丑未 months 官日, the 平日 of 寅申巳亥 months
    # 相日: 王日 the 臨官 (春寅), 官日 the 帝旺 (春卯), as the sentence's notes "今易為" say.
    m = re.match(r"王日者(春.+?冬.)\(今易为/官日\)官日者(春.+?冬.)\(今易为/王日\)相日者(春.+?冬.)民日者(春.+?冬.)守日者(春.+?冬.)",
                 text.replace("（", "(").replace("）", ")"))
    check(m is not None, "卷五 王官相民守日")
    gods["王日"] = (by_season(m.group(1), "single"), "%s：“王日者%s(今易为官日)”" % (cite, m.group(1)))
    gods["官日"] = (by_season(m.group(2), "single"), "%s：“官日者%s(今易为王日)”" % (cite, m.group(2)))
    gods["相日"] = (by_season(m.group(3), "single"), "%s：“相日者%s”" % (cite, m.group(3)))
    gods["民日"] = (by_season(m.group(4), "single"), "%s：“民日者%s”" % (cite, m.group(4)))
    # 卷十 names the 滿日 of 寅申 months and the 除日 of 卯酉 months 守日 ("為四時旺土"), which 卷五's sentence
    # does not give (春酉): 卷五's, the one rule for every month, is taken.
    gods["守日"] = (by_season(m.group(5), "single"), "%s：“守日者%s”（卷十以寅申月满日、卯酉月除日为守日，不从）"
                   % (cite, m.group(5)))
    for i in range(12):
        b = month_branch(i)
        closed, level = BRANCHES[(b + 11) % 12], BRANCHES[(b + 3) % 12]
        if BRANCHES[b] in "子午卯酉":
            check(closed in gods["王日"][0][i], "卷十 子午卯酉月閉日值王日")
        if BRANCHES[b] in "辰戌丑未":
            check(closed in gods["官日"][0][i], "卷十 辰戌丑未月閉日值官日")
        if BRANCHES[b] in "寅申巳亥":
            check(level in gods["相日"][0][i], "卷十 寅申巳亥月平日值相日")
    for anchor, name in [("四耗者謂", "四耗"), ("四廢者四時衰謝", "四废")]:
        text, cite = read_sentence(v5, anchor)
        gods[name] = (by_season(text, "cycle"), "%s：“%s”" % (cite, text))
    text, cite = read_sentence(v5, "四窮者謂")
    gods["四穷"] = (by_season(text, "cycle"), "%s：“%s”" % (cite, text))
    m = v5.find("四忌春甲子")
    gods["四忌"] = (by_season("春甲子夏丙子秋庚子冬壬子", "cycle"), "%s %s：“四忌春甲子夏丙子秋庚子冬壬子”" % (v5.name, v5.leaf(m.start())))
    # 卷六's month list of 三合 gives 十二月 as 八月's (丑巳); the same passage's groups ("寅午戌火之三合巳酉丑
    # 金之三合申子辰水之三合亥夘未木之三合") give 巳酉, and are taken; every other month agrees with them.
    text, cite = read_sentence(v6, "三合者異位")
    v6.find("寅午戌火之三合巳酉丑金之三合申子辰水之三合亥夘未木之三合")
    listed = by_month(text, "single")
    sanhe = []
    for i in range(12):
        group = next(g for g in ["申子辰", "寅午戌", "亥卯未", "巳酉丑"] if BRANCHES[month_branch(i)] in g)
        sanhe.append([c for c in group if c != BRANCHES[month_branch(i)]])
        check(i == 11 or sorted(listed[i]) == sorted(sanhe[i]), "卷六 三合")
    check(listed[11] == ["丑", "巳"], "卷六 三合 十二月")
    gods["三合"] = (sanhe, "%s：“巳酉丑金之三合”…“%s”（十二月“丑巳”依同条之局当作巳酉）" % (cite, text))
    text, cite = read_sentence(v6, "臨日者上臨")
    gods["临日"] = (by_month(text.replace("臨日者", "").replace("临日者", ""), "single"), "%s：“%s”" % (cite, text))
    m = v6.find("六合者日月合宿")
    liuhe = [[BRANCHES[(13 - month_branch(i)) % 12]] for i in range(12)]   # 正月亥, then back one branch a month
    check(liuhe[0] == ["亥"], "卷六 六合")
    gods["六合"] = (liuhe, "%s %s：“正月在亥逆行十二辰”" % (v6.name, v6.leaf(m.start())))
    text, cite = read_sentence(v6, "歸忌者月内")
    gods["归忌"] = ([["丑"], ["寅"], ["子"]] * 4, "%s：“%s”（孟月 寅申巳亥，仲月 子午卯酉，季月 辰戌丑未）" % (cite, text))
    check(text.startswith("孟月丑仲月寅季月子"), "卷六 歸忌")

    # 天吏, 大時, 遊禍: 卷六's sentences and 卷十's "三合死地 / 敗地 / 臨官", checked on the 建除 days 卷十 names.
    text, cite = read_sentence(v6, "天吏者月中")
    check(text.startswith("天吏者正月起酉逆行四仲"), "卷六 天吏")
    sixth = ["酉", "午", "卯", "子"]
    gods["天吏"] = ([[sixth[i % 4]] for i in range(12)], "%s：“天吏者正月起酉逆行四仲”；%s：“按天吏又名致死为三合死地”"
                   % (cite, v10.cite("按天吏又名致死為三合死地")))
    LINGUAN = {"申子辰": "亥", "寅午戌": "巳", "亥卯未": "寅", "巳酉丑": "申"}
    BAI = {"申子辰": "酉", "寅午戌": "卯", "亥卯未": "子", "巳酉丑": "午"}
    group = lambda i: next(g for g in LINGUAN if BRANCHES[month_branch(i)] in g)
    gods["大时"] = ([[BAI[group(i)]] for i in range(12)], "%s：“按大时又名大败为三合败地”" % v10.cite("按大時又名大敗為三合敗地"))
    gods["游祸"] = ([[LINGUAN[group(i)]] for i in range(12)], "%s：“按游祸日本不为凶第为三合临官”" % v10.cite("按遊禍日本不為凶第為三合臨官"))
    offset = lambda god, i: (BRANCHES.index(gods[god][0][i][0]) - month_branch(i)) % 12
    for i in range(12):
        b = BRANCHES[month_branch(i)]
        if b in "寅申巳亥":
            check(offset("天吏", i) == 7 and offset("大时", i) == 1, "卷十 寅申巳亥月 天吏危日 大时除日")
        elif b in "辰戌丑未":
            check(offset("天吏", i) == 11, "卷十 辰戌丑未月 天吏闭日")
        else:
            check(offset("天吏", i) == 3 and offset("大时", i) == 9, "卷十 子午卯酉月 天吏平日 大时收日")
    # 卷十's headings give a 建除 day its other names ("成日(天喜/)　(天醫/)": every 成日 is also 天喜 and 天醫).
    for officer_name, heading, names in [("月建", "建日(兵福/)", ["兵福"]), ("月建", "月建(小時/)　(土府/)", ["土府"]),
                                         ("除日", "除日(吉期/)　(兵寶/)", ["吉期", "兵宝"]),
                                         ("满日", "滿日(天巫/)　(福德/)", ["天巫", "福德"]), ("平日", "平日(死神/)", ["死神"]),
                                         ("定日", "定日(時隂/)", ["时阴"]), ("月破", "月破(大耗/)", ["大耗"]),
                                         ("成日", "成日(天喜/)　(天醫/)", ["天喜", "天医"]),
                                         ("开日", "開日(時陽/)　(生氣/)", ["时阳", "生气"])]:
        cite = v10.cite(heading)
        for n in names:
            gods[n] = (gods[officer_name][0], "%s：“%s”（%s又为%s）" % (cite, simple(heading).replace("/", "").replace("\u3000", ""), officer_name, n))
    # 卷十一 writes the 建日 and 破日 of its 宜 lists so, and of its 忌 lists as 月建 and 月破.
    GOD_ALIAS["建日"] = "月建"
    GOD_ALIAS["破日"] = "月破"
    # More of 卷五's and 卷六's sentences: "正月在辰逆行四季" and the like, month lists, days of a branch.
    for volume, anchor, name, expected in [(v5, "九空者", "九空", "九空者正月在辰逆行四季"),
                                           (v6, "天倉者", "天仓", "天仓者正月起寅逆行十二辰")]:
        text, cite = read_sentence(volume, anchor)
        check(text.startswith(expected), name)
        gods[name] = (moving(expected[len(name) + 4:]), "%s：“%s”" % (cite, expected))
    m = v6.find("驛馬者正月起申逆行四孟")
    gods["驿马"] = (moving("申逆行四孟"), "%s %s：“驿马者正月起申逆行四孟”" % (v6.name, v6.leaf(m.start())))
    text, cite = read_sentence(v6, "天后者月中")
    check(text.startswith("天后与驿马同位"), "卷六 天后")
    gods["天后"] = (gods["驿马"][0], "%s：“天后与驿马同位”" % cite)
    for name, anchor in [("往亡", "往者去也亡者無也"), ("土符", "土符土神也"), ("地囊", "兵之大禁歟")]:
        text, cite = read_sentence(v6, anchor)
        kind = "cycle" if name == "地囊" else "single"
        gods[name] = (by_month(text[len(name) + 1:], kind), "%s：“%s”" % (cite, text))
    # Sentences naming months in groups, read as written (the script checks the book says exactly this).
    for volume, anchor, name, expected, places in [
            (v5, "五墓者", "五墓", "五墓者正二月乙未四五月丙戌七八月辛丑十月十一月壬辰四季月戊辰也",
             ["乙未", "乙未", "戊辰", "丙戌", "丙戌", "戊辰", "辛丑", "辛丑", "戊辰", "壬辰", "壬辰", "戊辰"]),
            (v5, "復日者", "复日", "复日者正七月甲庚二八月乙辛四十月丙壬五十一月丁癸三九六十二月戊巳日也",
             ["甲", "乙", "戊", "丙", "丁", "己", "庚", "辛", "戊", "壬", "癸", "己"]),
            (v5, "重日者", "重日", "重日者己亥二日也", ["巳、亥"] * 12),
            (v5, "五合者", "五合", "五合者寅卯日也", ["寅、卯"] * 12),
            (v5, "五離者", "五离", "五离者申酉日是也", ["申、酉"] * 12)]:
        text, cite = read_sentence(volume, anchor)
        check(text.startswith(expected), name)
        note = {"复日": "（三九月戊，六十二月己：月建之干）", "重日": "（巳亥二日；“己”当作“巳”）"}.get(name, "")
        gods[name] = ([p.split("、") for p in places], "%s：“%s”%s" % (cite, expected, note))
    for anchor, name in [("益後者月中", "益后"), ("續世者月中", "续世"), ("普䕶者神廕", "普护"), ("福生者月中", "福生"),
                         ("聖心者月中", "圣心")]:
        text, cite = read_sentence(v6, anchor)
        text = text.replace("是也", "").replace("䕶", "护")
        gods[name] = (by_month(text.replace(name + "者", ""), "single"), "%s：“%s”" % (cite, text))
    text, cite = read_sentence(v6, "五富者富盛")
    check(text.startswith("正月起亥順行四孟"), "卷六 五富")
    gods["五富"] = (moving("亥順行四孟"), "%s：“正月起亥顺行四孟”" % cite)
    text, cite = read_sentence(v5, "九焦者月中")
    check(text.startswith("正月在辰逆行四季五月在卯逆行四仲九月在寅逆行四孟"), "卷五 九焦")
    gods["九焦"] = (moving("辰逆行四季")[:4] + moving("卯逆行四仲")[:4] + moving("寅逆行四孟")[:4],
                   "%s：“正月在辰逆行四季五月在卯逆行四仲九月在寅逆行四孟”" % cite)
    text, cite = read_sentence(v5, "解神者月中")
    check(text.startswith("正二月申三四月戌五六月子七八月寅九十月辰十一月十二月午"), "卷五 解神")
    gods["解神"] = ([[c] for c in "申申戌戌子子寅寅辰辰午午"], "%s：“正二月申三四月戌五六月子七八月寅九十月辰十一月十二月午也”" % cite)
    m = book[4].find("厭對者月厭所衝之辰也")
    gods["厌对"] = ([[BRANCHES[(BRANCHES.index(p[0]) + 6) % 12]] for p in gods["月厌"][0]],
                   "%s %s：“厌对者月厌所冲之辰也”" % (book[4].name, book[4].leaf(m.start())))
    m = v6.find("天馬者正月起午順行六陽辰")
    gods["天马"] = (moving("午順行六陽辰"), "%s %s：“天马者正月起午顺行六阳辰”" % (v6.name, v6.leaf(m.start())))
    for anchor, name, days in [("八專日忌出軍嫁娶丁未己未庚申甲寅癸丑也", "八专", "丁未己未庚申甲寅癸丑"),
                               ("鳴吠日者庚午壬申癸酉壬午甲申乙酉庚寅丙申丁酉壬寅丙午己酉庚申辛酉也", "鸣吠",
                                "庚午壬申癸酉壬午甲申乙酉庚寅丙申丁酉壬寅丙午己酉庚申辛酉")]:
        m = v5.find(anchor)
        gods[name] = ([split_places(days, "cycle")] * 12, "%s %s：“%s”" % (v5.name, v5.leaf(m.start()), simple(anchor)))
    # 鳴吠對: ten days of the cycle, listed.
    m = v5.find("鳴吠對日者丙寅丁夘丙子辛夘甲午庚子癸夘壬子甲寅乙夘也")
    days = split_places(simple("丙寅丁夘丙子辛夘甲午庚子癸夘壬子甲寅乙夘"), "cycle")
    check(all(d in cycle for d in days), "卷五 鳴吠對 干支")
    gods["鸣吠对"] = ([days] * 12, "%s %s：“鸣吠对日者丙寅丁卯丙子辛卯甲午庚子癸卯壬子甲寅乙卯也”" % (v5.name, v5.leaf(m.start())))
    # 卷四's gods that keep a fixed distance from the month's branch ("常居月建前五辰": 月建 + 5, the 執日),
    # checked against 卷四's and 卷十's headings that give the 建除 day the same name.
    v4 = book[4]
    for name, anchor, ahead, heading in [("天狗", "天狗者常居月建前二辰", 2, (v10, "滿日(天狗/)")),
                                         ("死气", "死氣者常居月建前四辰", 4, (v4, "定(時隂/)　(官符/)　(死氣/)")),
                                         ("小耗", "小耗者常居月建前五辰", 5, None)]:
        m = v4.find(anchor)
        also = ""
        if heading:
            shown = simple(heading[1]).replace("/", "").replace("\u3000", "")
            also = "；%s：“%s”" % (heading[0].cite(heading[1]), shown)
        gods[name] = ([[BRANCHES[(month_branch(i) + ahead) % 12]] for i in range(12)],
                      "%s %s：“%s”%s" % (v4.name, v4.leaf(m.start()), simple(anchor), also))
    check(gods["小耗"][0] == gods["执日"][0], "卷四 小耗 執日")
    m = v4.find("地火者正月起戌逆行十二辰")
    gods["地火"] = (moving("戌逆行十二辰"), "%s %s：“地火者正月起戌逆行十二辰”；%s：“月厌(地火)”"
                   % (v4.name, v4.leaf(m.start()), v10.cite("月厭(地火/)")))
    check(gods["地火"][0] == gods["月厌"][0], "卷十 月厭(地火)")
    m = v6.find("天賊者正月在丑逆行十二辰")
    gods["天贼"] = (moving("丑逆行十二辰"), "%s %s：“天贼者正月在丑逆行十二辰”" % (v6.name, v6.leaf(m.start())))
    m = v5.find("除神與五合對衝之日也")
    gods["除神"] = ([[BRANCHES[(BRANCHES.index(b) + 6) % 12] for b in "寅卯"]] * 12,
                   "%s %s：“除神与五合对冲之日也”（五合寅卯，冲申酉）" % (v5.name, v5.leaf(m.start())))
    check(gods["除神"][0] == gods["五离"][0], "卷五 五離(除神)")
    # 不將: 卷四's month lists of 干支 (the transcription's 己/巳 read by place: a stem first, a branch second).
    m = v4.find("不將者正月辛亥")
    text = simple(v4.flat(m.start(), m.start() + 600)).split("○")[0].replace("不将者", "")
    listed = by_month(text, "cycle")
    listed = [[fix_stem(p[0]) + ("巳" if p[1] == "己" else p[1]) for p in ps] for ps in listed]
    check(all(p in cycle for ps in listed for p in ps), "卷四 不將 干支")
    gods["不将"] = (listed, "%s %s：“不将者正月辛亥辛丑辛卯…”（十二月各列干支）" % (v4.name, v4.leaf(m.start())))
    # Days of 卷十's 所忌 list that are no stem or branch: day marks the program computes (DayAlmanac.h).
    v12 = book[12]
    for name, passage, note in [
            ("土王用事后", "土王用事　忌營建宫室", "义同土府；立春、立夏、立秋、立冬前十八日"),
            ("伏社日", "伏社　忌沐浴", "初伏、中伏、末伏之日（%s：“夏至后三庚为初伏四庚为中伏立秋后初庚为末伏”）与春社、秋社（%s："
                                  "“二分前后近戊为社”）" % (v12.cite("夏至後三庚為初伏四庚為中伏立秋後初庚為末"),
                                                      v12.cite("二分前後近戊為社"))),
            ("朔弦望日", "朔弦朢　忌求醫療病", "朔、上弦、望、下弦所在之日"),
            ("每月十二日", "十二日在髮際十五日在徧身忌剃頭", "农历每月十二日"),
            ("每月十五日", "十五日　忌求醫療病", "农历每月十五日")]:
        gods[name] = ([["日"]] * 12, "%s：“%s”（%s）" % (v10.cite(passage), simple(passage).replace("\u3000", " "), note), name)
    GOD_ALIAS["十五日"] = "每月十五日"
    # 卷十's heading "閉日(血支/)": every 閉日 is also 血支 (its only 忌, 針刺, is none of the 民用三十七事).
    gods["血支"] = (gods["闭日"][0], "%s：“闭日(血支)”（闭日又为血支）" % v10.cite("閉日(血支/)"))
    # Days of a stem or a branch, as 卷十一 names them (寅日 忌祭祀, 亥日 忌嫁娶 …).
    for c in STEMS + BRANCHES:
        gods.setdefault(c + "日", ([[c]] * 12, "卷十一 用事：“%s日”" % c))
    gods["亥子日"] = ([["亥", "子"]] * 12, "%s：“亥子日 宜沐浴 取水旺也”" % v10.cite("亥子日宜沐浴"))

    # 卷十's days on which "止註…餘事不註": only the activities named may be written at all.
    only = read_only_written(book[5], book[6], v10, gods)
    for name, (places, src, *when) in only.items():
        gods[name] = (places, src, *when)

    # 卷十 月厭's days on which "諸事皆忌": each kind of day a god that forbids all 37 (unless 等 below lifts it).
    all_bad = read_all_forbidden(v10, gods)
    all_bad.update(read_all_forbidden_unless_de(v10, gods))
    for name, (places, src) in all_bad.items():
        gods[name] = (places, src)
    # 卷十 月厭's 陽錯 陰錯 歲薄 逐陣: days that forbid what 月建 (or 月厭) forbids.
    following = read_following(v10, gods)
    for name, (places, src, _) in following.items():
        gods[name] = (places, src)

    # 卷十一: the 宜 and 忌 of each activity, turned round into each god's activities.
    uses = read_uses(v11, vocabulary)
    # 卷十一's 宜 that hold in part of the year ("宜立冬后立春前危日午日申日"): each clause a god of its own,
    # standing on its days in the months of the span; 霜降 falls inside 九月 (戌), so that span also needs
    # the day mark.
    for act in vocabulary:
        for clause in uses[act][0] + uses[act][1]:
            span = re.match(r"(立冬后立春前|霜降后立春前)(.+)$", clause)
            if not span or clause in gods:
                continue
            first = {"立冬后立春前": 9, "霜降后立春前": 8}[span.group(1)]
            days = read_gods(span.group(2), "卷十一 " + act)
            places = []
            for i in range(12):
                here = []
                for d in days:
                    b = gods[d][0][i][0] if d in gods and d.endswith("日") and d[0] not in STEMS + BRANCHES else d[0]
                    if b not in here:
                        here.append(b)
                places.append(sorted(here, key=BRANCHES.index) if i >= first else [])
            src = "%s %s：“宜%s”" % (v11.name, uses[act][2].split(" ")[1], clause)
            gods[clause] = (places, src) if first == 9 else (places, src, "霜降后立春前")
    favours, forbids = {}, {}
    for act in vocabulary:
        good, bad, cite, _ = uses[act]
        for names, table in [(good, favours), (bad, forbids)]:
            for g in names:
                g = GOD_ALIAS.get(g, g)
                if g in gods:
                    acts, cites = table.setdefault(g, ([], []))
                    acts.append(act)
                    cites.append("%s %s" % (act, cite.split(" ")[1]))
    used = set(favours) | set(forbids)
    # the days of a stem or a branch only where 卷十一 names them
    order = [g for g in gods if g in used or not (len(g) == 2 and g[1] == "日" and g[0] in STEMS + BRANCHES)]

    # 卷十's 等第: when a god of good standing stands with a forbidding god, what stays forbidden.
    def acts_of(run):
        yuyong = [simple(w) for w in YUYONG.split()]
        out = []
        for n in split_run(simple(run), yuyong):
            n = YUYONG_TO_MINYONG.get(n, n)
            if n in vocabulary and n not in out:
                out.append(n)
        return [a for a in vocabulary if a in out]

    grades = []
    check_not_favoured(gods)
    for bad, months, good, kept, passage in NOT_FAVOURED + GRADES + ALL_FORBIDDEN_GRADES:
        cite = v10.cite(passage)
        if kept in ("抵", "不宜", "不注"):
            keep = kept
        elif kept == "":
            keep = "无"
        else:
            keep = " ".join(acts_of(kept))
        grades.append((bad, months, good, keep, "%s：“%s”" % (cite, simple(passage))))

    w = sys.stdout.write
    w("# 老黄历的神煞与宜忌：《钦定协纪辨方书》（清·允禄等奉敕撰，1741，公有领域）。\n")
    w("# The gods of the day and their 宜/忌 after 《钦定协纪辨方书》 (1741, public domain), read from the book's text in\n")
    w("# the Kanseki Repository's transcription (漢籍リポジトリ, kanripo KR3g0051, 四库全书 文渊阁本; its Readme.org states\n")
    w("# no licence; the project says its texts are free for anyone to use: blog.kanripo.org/ja3.html, \"そこにあるテキストは誰でも\n")
    w("# 自由に利用できる\"). 卷十 27a is leaf 27, recto, of 卷十 there.\n")
    w("# Records, tab-separated:\n")
    w("#   事  name [other words]             an activity of 卷十一's 民用三十七事, in its order\n")
    w("#   神  god  places of 正月…十二月  source [when]   a place is a stem, branch, 干支, 日 (every day), several joined\n")
    w("#        by 、, a trigram, or —; when: a day mark the day must have (非: must not have), as the program\n")
    w("#        computes them (伏社日 土王用事后 朔弦望日 每月十二日 每月十五日 霜降后立春前 月忌日); a god with a when may\n")
    w("#        have a second 神 line\n")
    w("#   宜/忌  god  activities  source      卷十一 用事, turned round: the activities whose 宜 (忌) names the god;\n")
    w("#        the gods of 卷十's 诸事皆忌 days forbid all 37; 阳错 (阴错 岁薄 逐阵) forbid what 月建 (月厌) forbids\n")
    w("#   等  gods  months  with  kept  source   卷十 宜忌: when one of the forbidding gods stands in one of the months\n")
    w("#        (月建 branches) with one of the gods of 'with', only 'kept' stays forbidden (无: nothing); 抵: an\n")
    w("#        activity it forbids that a god of the day favours is neither 宜 nor 忌 (\"凡所忌者则不注宜所宜者亦不注忌\");\n")
    w("#        不宜: it forbids all it forbids, and what the gods of 'with' favour is not written (\"亦不从德合所宜\")\n")
    w("#        不注: what it forbids is neither 宜 nor 忌, whatever favours it (\"则不忌亦不注宜\")\n")
    w("#   止  god  activities  source   卷十 \"止注…余事不注\": on the god's days only these activities may be written\n")
    w("#        under 宜 (\"余事虽不忌亦不注宜\", 卷十 69b); what the gods of the day forbid stays forbidden\n")
    w("# Written by tools/huangli/huangli.py from the book's text; edit the script and regenerate.\n")
    w("# 民俗参考: what the book prescribes, not a promise of anything.\n")
    w("# 卷十一 %s 民用三十七事.\n" % vocabulary_cite.split(" ")[1])
    for a in vocabulary:
        w("事\t%s%s\n" % (a, "\t" + OTHER_WORDS[a] if a in OTHER_WORDS else ""))
    for name in order:
        places, src = gods[name][:2]
        when = "\t" + gods[name][2] if len(gods[name]) > 2 else ""
        w("神\t%s\t%s\t%s%s\n" % (name, place_text(places), src, when))
        if name in more:
            places, when, src = more[name]
            w("神\t%s\t%s\t%s\t%s\n" % (name, place_text(places), src, when))
    for name in order:
        for word, table in [("宜", favours), ("忌", forbids)]:
            if name in table:
                acts, cites = table[name]
                w("%s\t%s\t%s\t卷十一 用事：%s\n" % (word, name, " ".join(acts), "、".join(cites)))
    for name, (_, src) in all_bad.items():
        w("忌\t%s\t%s\t%s\n" % (name, " ".join(vocabulary), src))
    for name, (_, src, like) in following.items():
        w("忌\t%s\t%s\t%s：从%s所忌（%s之忌见%s）\n" % (name, " ".join(forbids[like][0]), src.split("：")[0], like[1], like,
                                                "卷十一 用事"))
    for bad, months, good, keep, src in grades:
        w("等\t%s\t%s\t%s\t%s\t%s\n" % (bad, months, good, keep, src))
    for name, (_, _, *rest) in only.items():
        passage = ONLY_WRITTEN[name]
        w("止\t%s\t%s\t%s：“%s”\n" % (name, " ".join(acts_of(passage[2:-4])), v10.cite(passage), simple(passage)))
    skipped = sorted({g for act in vocabulary for names in uses[act][:2] for g in names if GOD_ALIAS.get(g, g) not in gods})
    if skipped:
        w("# 卷十一 names these gods too; their day rules are not in this file yet: %s\n" % " ".join(skipped))
    left = ["%s（%s）" % (act, "；".join(uses[act][3])) for act in vocabulary if uses[act][3]]
    w("# Clauses of 卷十一 with conditions of their own, not applied: %s\n" % "　".join(left))


# 卷十 月厭 (48a-49b): the days it names for "諸事皆忌", each kind a god. 厭建會 (the 月建 of 子午 months, which
# is also their 月厭) is lifted by 天赦 ("與天赦併如常例", an 等 record); the others whatever stands with them.
# 陽錯, 陰錯, 歲薄 and 逐陣 ("從建所忌", "從厭所忌") are read by read_following.
ALL_FORBIDDEN_KINDS = "隂陽大㑹 隂陽小㑹 隂位 隂陽交破 隂陽擊衝 陽破隂衝 隂道衝陽 三隂 隂陽俱錯 絶隂 絶陽".split()
ALL_FORBIDDEN_GRADES = [
    ("厌建会", "子午", "天赦", "", "子午月厭建㑹與天赦併如常例不與天赦併諸事皆忌"),
    ("月破灾煞 月破月刑", "子午未申", "月德 天德合 月德合", "解除求醫療病破屋壞垣",
     "子午月值災煞未申月值月刑與月德天德合月德合併不忌祭祀覃恩肆赦等事仍忌解除求醫療病破屋壞垣"),
    ("月刑平收", "子卯", "天德 月德 天德合 月德合", "", "子月值平日天吏夘月值收日大時未申月值月破與德合併如常例"),
    ("月煞闭平", "寅申巳亥辰戌丑未", "天德 月德 天德合 月德合", "", "寅申巳亥月值閉日辰戌丑未月值平日與天德月德天德合月德合併如常例"),
]


def read_all_forbidden(v10, gods):
    """god -> (12 places, source) for the days 卷十 月厭 says are 諸事皆忌."""
    start = v10.find("子午月厭建㑹與天赦併如常例")
    end = v10.find("亦諸事皆忌按月厭為隂建")
    text = simple(v10.flat(start.start(), end.end()))
    cite = v10.cite("子午月厭建㑹與天赦併如常例")
    out = {}
    check(text.startswith("子午月厌建会与天赦并如常例不与天赦并诸事皆忌卯酉月值月破灾煞雖与德合并仍诸事皆忌"), "卷十 月厭 諸事皆忌")
    out["厌建会"] = ([["子"] if BRANCHES[month_branch(i)] == "子" else ["午"] if BRANCHES[month_branch(i)] == "午" else []
                   for i in range(12)], "%s：“子午月厌建会与天赦并如常例不与天赦并诸事皆忌”" % cite)
    # 卯酉 months: the 月破 is also the 灾煞 and the 月厌 (checked against the month heads).
    po = []
    for i in range(12):
        b = month_branch(i)
        here = [BRANCHES[(b + 6) % 12]] if BRANCHES[b] in "卯酉" else []
        check(not here or (here == gods["月厌"][0][i] == gods["灾煞"][0][i]), "卷十 卯酉月 月破 灾煞 月厌")
        po.append(here)
    out["月厌月破灾煞"] = (po, "%s：“卯酉月值月破灾煞虽与德合并仍诸事皆忌”" % cite)
    month = r"(?:正|十一|十二|二|三|四|五|六|七|八|九|十)月"
    kinds = "|".join(simple(k) for k in ALL_FORBIDDEN_KINDS)
    for m in re.finditer(r"((?:%s(?:[%s][%s])+)+)为(%s)" % (month, STEMS, BRANCHES, kinds), text):
        places = [[] for _ in range(12)]
        for mm in re.finditer(r"(%s)((?:[%s][%s])+)" % (month, STEMS, BRANCHES), m.group(1)):
            i = MONTHS.index(mm.group(1))
            places[i] += split_places(mm.group(2), "cycle")
        original = ALL_FORBIDDEN_KINDS[[simple(k) for k in ALL_FORBIDDEN_KINDS].index(m.group(2))]
        name = m.group(2).replace("衝", "冲").replace("錯", "错").replace("絶", "绝")
        out[name] = (places, "%s：“%s为%s”（诸事皆忌）" % (v10.cite("為" + original, start.start()), m.group(1),
                                                   name))
    check(len(out) == 2 + len(ALL_FORBIDDEN_KINDS), "卷十 月厭 諸事皆忌 kinds: %d" % len(out))
    return out


def stands(gods, name, i, cycle):
    """Whether god name stands in month i (0 = 正月) on the day of the sixty-day cycle."""
    day = STEMS[cycle % 10] + BRANCHES[cycle % 12]
    return any(p in (day, day[0], day[1], "日") for p in gods[name][0][i])


def days_where(gods, name, i):
    return [c for c in range(60) if stands(gods, name, i, c)]


CYCLE = [STEMS[i % 10] + BRANCHES[i % 12] for i in range(60)]


# 卷十's rules by which a day is 诸事皆忌 unless a 德 stands with it (月破, 月煞, 月刑, 四廢): each kind a god
# forbidding all 37, on the days where the forbidding god meets the day the passage names (checked against
# the 建除 and the gods the passage gives), with an 等 record below for what a 德 lifts.
def read_all_forbidden_unless_de(v10, gods):
    out = {}

    def on(god, branches, check_with, what):
        places = []
        for i in range(12):
            b = BRANCHES[month_branch(i)]
            here = list(gods[god][0][i]) if b in branches else []
            for other in check_with.get(b, []):
                check(here == gods[other][0][i], "%s %s月 %s" % (what, b, other))
            places.append(here)
        return places

    p = "子午月值災煞未申月值月刑與月德天德合月德合併不忌祭祀覃恩肆赦等事仍忌解除求醫療病破屋壞垣不與德合併諸事皆忌"
    src = "%s：“%s”" % (v10.cite(p), simple(p))
    out["月破灾煞"] = (on("月破", "子午", {"子": ["灾煞"], "午": ["灾煞"]}, "卷十 月破"), src)
    q = "子月值平日天吏夘月值收日大時未申月值月破與德合併如常例不與德合併諸事皆忌"
    out["月破月刑"] = (on("月破", "未申", {"未": ["月刑"], "申": ["月刑"]}, "卷十 月破"),
                      src + "；%s：“%s”" % (v10.cite(q), simple(q)))
    out["月刑平收"] = (on("月刑", "子卯", {"子": ["平日", "天吏"], "卯": ["收日", "大时"]}, "卷十 月刑"),
                      "%s：“%s”" % (v10.cite(q), simple(q)))
    p = "寅申巳亥月值閉日辰戌丑未月值平日與天德月德天德合月德合併如常例不與德合併諸事皆忌"
    out["月煞闭平"] = (on("月煞", "寅申巳亥辰戌丑未", {b: ["闭日"] for b in "寅申巳亥"} | {b: ["平日"] for b in "辰戌丑未"},
                         "卷十 月煞"), "%s：“%s”" % (v10.cite(p), simple(p)))
    # 月刑's other 等第 (44a-b) name the days it falls on: checked here, applied by GRADES
    on("月刑", "巳寅辰酉亥丑戌", {"巳": ["平日", "相日", "六合"], "寅": ["平日", "相日"], "辰": ["月建"], "酉": ["月建"],
                              "亥": ["月建"], "丑": ["收日"], "戌": ["收日"]}, "卷十 月刑")
    p = "與德合併猶忌與月破併諸事皆忌按四廢"
    out["四废月破"] = ([[d for d in gods["四废"][0][i] if d[1] == BRANCHES[(month_branch(i) + 6) % 12]] for i in range(12)],
                     "%s：“与德合并犹忌与月破并诸事皆忌”（四废）" % v10.cite(p))
    return out


# 卷十 月厭: "陽錯 … 餘皆從建所忌 六月己未亦不從德合所宜", "陰錯 … 餘俱從厭所忌 六月己巳亦不從德合所宜", "歲薄 …
# 逐陣 皆從月厭所忌 四月丙午六月戊午亦不從德願所宜". Each a god forbidding what 月建 (月厭) forbids; the days
# the book calls 诸事皆忌 already stand under those gods (checked).
def read_following(v10, gods):
    start = v10.find("又四月丙午戊午十月壬子戊子為歲薄")
    end = v10.find("六月己巳亦不從德合所宜", start.start())
    text = simple(v10.flat(start.start(), end.end())).replace("歲", "岁").replace("陣", "阵").replace("錯", "错")
    month = r"(?:正|十一|十二|二|三|四|五|六|七|八|九|十)月"
    out = {}
    for kind, like in [("岁薄", "月厌"), ("逐阵", "月厌"), ("阳错", "月建"), ("阴错", "月厌")]:
        m = re.search(r"((?:%s(?:[%s][%s])+)+)为%s" % (month, STEMS + "巳", BRANCHES + "己", kind), text)
        check(m is not None, "卷十 " + kind)
        places = [[] for _ in range(12)]
        for mm in re.finditer(r"(%s)((?:[%s][%s])+)" % (month, STEMS + "巳", BRANCHES + "己", ), m.group(1)):
            i = MONTHS.index(mm.group(1))
            places[i] += [fix_stem(d[0]) + ("巳" if d[1] == "己" else d[1]) for d in split_places(mm.group(2), "cycle")]
        check(all(d in CYCLE for ps in places for d in ps), "卷十 %s 干支" % kind)
        if kind in ("阳错", "阴错"):       # the days are 月建 (月厌) days themselves
            check(all(d[1] in gods[like][0][i] for i in range(12) for d in places[i]), "卷十 %s 在%s" % (kind, like))
        out[kind] = (places, "%s：“%s为%s”" % (v10.cite("為" + {"岁薄": "歲薄", "逐阵": "逐陣", "阳错": "陽錯",
                                                              "阴错": "隂錯"}[kind], start.start()), m.group(1), kind), like)
    # the book's exceptions: 阳错 四月己巳 (阴阳小会), 阴错 二月八月 (月破) and 六月十二月 (阴阳大会) are 诸事皆忌
    for kind, i, day, god in [("阳错", 3, "己巳", "阴阳小会"), ("阴错", 1, "辛酉", "月厌月破灾煞"), ("阴错", 7, "乙卯", "月厌月破灾煞"),
                              ("阴错", 5, "丁巳", "阴阳大会"), ("阴错", 11, "癸亥", "阴阳大会")]:
        check(day in out[kind][0][i] and stands(gods, god, i, CYCLE.index(day)), "卷十 %s %s %s" % (kind, day, god))
    return out


# 卷十 月厭: the days of 陽錯 陰錯 歲薄 逐陣 on which a god of good standing is not followed ("亦不從德合所宜"):
# (god, month, the gods not followed, "不宜", passage; the one day of the month it names, checked below).
NOT_FAVOURED = [
    ("阳错", "未", "天德合 月德合", "不宜", "六月己未亦不從德合所宜"),
    ("阴错", "未", "天德合 月德合", "不宜", "六月己巳亦不從德合所宜"),
    ("岁薄", "巳", "天德 月德 天德合 月德合 天愿", "不宜", "四月丙午六月戊午亦不從德願所宜"),
    ("逐阵", "未", "天德 月德 天德合 月德合 天愿", "不宜", "四月丙午六月戊午亦不從德願所宜"),
]
NOT_FAVOURED_DAYS = {"阳错": "己未", "阴错": "己巳", "岁薄": "丙午", "逐阵": "戊午"}


def check_not_favoured(gods):
    """Each 不宜 record fits exactly the day the book names, and no other day of the month."""
    for god, months, good, _, _ in NOT_FAVOURED:
        i = [j for j in range(12) if BRANCHES[month_branch(j)] == months][0]
        fits = [CYCLE[c] for c in days_where(gods, god, i) if any(stands(gods, g, i, c) for g in good.split())]
        check(fits == [NOT_FAVOURED_DAYS[god]], "卷十 %s %s月 不从所宜: %s" % (god, months, fits))


# 卷十's days on which "止註…餘事不註" (their heading, the passage of their activities).
ONLY_WRITTEN = {
    "无禄日": "止註祭祀解除沐浴整容剃頭整手足甲掃舍宇修飾垣墻平治道塗破屋壞垣伐木餘事不註",
    "月忌日": "止註祭祀宴㑹沐浴整容剃頭整手足甲求醫療病補垣掃舍宇修飾垣牆平治道塗餘事不註",
}


def read_only_written(v5, v6, v10, gods):
    """The gods of 卷十's "止註" days: 無禄日 by 干支 (卷五's ten days; not where 天德 or 月德 stands, nor the
    day whose 禄 the 月建 fills, as 卷十 says, but 癸亥 always), 月忌日 the lunar 5th, 14th and 23rd (卷六)."""
    m = v5.find("甲辰乙巳庚辰辛巳丙申戊戌丁亥己丑壬申癸亥此十日")
    days = [simple(v5.flat(m.start(), m.end()))[i:i + 2] for i in range(0, 20, 2)]
    check(all(d in CYCLE for d in days), "卷五 無禄 干支")
    m10 = v10.find("與天德月德併則不以無禄論寅年月甲辰日卯年月乙巳日巳年月丙申戊戌日午年月丁亥己丑日申年月庚辰日酉年月辛巳日亥年月壬申日")
    filled = {}   # 月建 branch -> the days its 禄 fills ("寅年月甲辰日…")
    for b, ds in re.findall(r"(.)年月((?:..)+?)日", simple(v10.flat(m10.start(), m10.end()).split("論")[1])):
        filled[b] = [ds[i:i + 2] for i in range(0, len(ds), 2)]
    check(sorted(d for ds in filled.values() for d in ds) == sorted(d for d in days if d != "癸亥"), "卷十 無禄 填實")
    places = []
    for i in range(12):
        here = []
        for d in days:
            c = CYCLE.index(d)
            lifted = d != "癸亥" and (stands(gods, "天德", i, c) or stands(gods, "月德", i, c)
                                     or d in filled.get(BRANCHES[month_branch(i)], []))
            if not lifted:
                here.append(d)
        places.append(here)
    lunar = "%s：“俗以每月初五十四二十三日为月忌”（农历每月初五、十四、二十三日）" % v6.cite("俗以每月初五十四二十三日為月忌")
    return {
        "无禄日": (places, "%s：“%s…此十日名曰无禄日”；%s：“与天德月德并则不以无禄论寅年月甲辰日…”（月建填实；太岁、太阳、岁德"
                          "之论每年不同，不取）" % (v5.cite("甲辰乙巳庚辰辛巳丙申戊戌丁亥己丑壬申"), " ".join(days),
                                           v10.cite("與天德月德併則不以無禄論"))),
        "月忌日": ([["日"]] * 12, lunar, "月忌日"),
    }


# 卷十 names the 御用六十七事; those that are the same act among the 民用 are written with the 民用 name.
YUYONG = """祭祀 祈福 求嗣 上冊進表章 頒詔 覃恩 肆赦 施恩封拜 詔命公卿 招賢 舉正直 施恩惠 恤孤惸 宣政事 布政事 宣布政事
行惠愛 雪寃枉 緩刑獄 慶賜 賞賀 宴㑹 入學 冠帶 行幸 遣使 安撫邊境 選將訓兵 出師 上官赴任 臨政親民 結婚姻 納采問名
嫁娶 進人口 般移 安牀 解除 沐浴 整容剃頭 整手足甲 求醫療病 裁製 營建宮室 修宮室 修宫室 營建宫室 繕城郭 築隄防 興造動土
豎柱上梁 修倉庫 鼓鑄 經絡 醞釀 開市 立劵 交易 納財 開倉庫出貨財 修置產室 開渠穿井 安碓磑 補垣 補垣塞穴 掃舍宇 修飾垣墻
平治道塗 破屋壞垣 伐木 捕捉 畋獵 取魚 栽種 牧養 納畜 破土 安葬 啟攢 遠迴"""
YUYONG_TO_MINYONG = {"上册进表章": "上表章", "上官赴任": "上官", "般移": "移徙", "整容剃头": "剃头", "求医疗病": "疗病",
                     "裁制": "裁衣", "兴造动土": "修造动土", "营建宫室": "修造动土", "修宫室": "修造动土", "修宫室": "修造动土",
                     "宴会": "会亲友", "行幸": "出行"}


def split_run(run, words):
    """Splits an unpunctuated run of activity names (as the book writes them) into names, longest first."""
    out, i = [], 0
    names = sorted(set(words), key=len, reverse=True)
    while i < len(run):
        n = next((n for n in names if run.startswith(n, i)), None)
        if n is None:
            raise SystemExit("cannot read the activities at: " + run[i:])
        out.append(n)
        i += len(n)
    return out


# 卷十 宜忌's 等第 rules that are mechanical: (forbidding gods, months, gods of good standing, what stays
# forbidden: a run of the book's activity names, "" for nothing, 抵 for neither 宜 nor 忌; the passage).
GOD_ALIAS = {}
DE = "天德 月德 天德合 月德合"
GRADES = [
    # 满日 of 巳亥 months is their 月厌 ("从月厌论"): before the 灾煞 rule below, which names 满日 too
    # 复日 重日: "…併則不忌亦不註宜" (the book's note: 天愿 is always a 六合 day, so it is among them)
    ("复日 重日", "子丑寅卯辰巳午未申酉戌亥", DE + " 天赦 六合", "不注", "忌破土安葬啟攢與天德月德天德合月德合天赦六合併"),
    ("满日", "巳亥", "天德 月德 月德合", "抵", "辰戌丑未月值災煞從災煞論己亥月值月厭從月厭論"),
    ("月建 土府 阳错", "子丑寅卯辰巳午未申酉戌亥", DE + " 天赦 月恩 四相",
     "營建宮室修宫室繕城郭築隄防興造動土修倉庫修置產室開渠穿井安碓磑補垣修飾垣墻平治道塗破屋壞垣伐木栽種破土",
     "與天德月德天德合月德合天赦月恩四相併"),
    ("平日 死神", "亥", "相日", "安撫邊境選將訓兵出師求醫療病", "寅申巳亥月值相日亥月又值時德六合止忌安撫"),
    ("平日 死神", "申", DE, "安撫邊境選將訓兵出師求醫療病", "申月值月害與天德月德合併亦止忌安撫邊境選將訓兵出"),
    ("平日 死神 天吏", "卯酉", "月德", "抵", "子午夘酉月值天吏夘酉月與月德併午月與月德合併凡所忌者則不註宜所宜者亦不註忌"),
    ("平日 死神 天吏", "午", "月德合", "抵", "子午夘酉月值天吏夘酉月與月德併午月與月德合併凡所忌者則不註宜所宜者亦不註忌"),
    ("收日 大时", "子午", "月德合", "抵", "子午夘酉月值大時子午月與月德合併酉月與月德併凡所忌者則不註宜所宜者亦不註忌"),
    ("收日 大时", "酉", "月德", "抵", "子午夘酉月值大時子午月與月德合併酉月與月德併凡所忌者則不註宜所宜者亦不註忌"),
    ("收日", "辰未", DE, "安撫邊境選將訓兵出師求醫療病", "辰未月與德合併止忌安撫邊境選將訓兵出師求醫療病"),
    ("满日", "寅申子午卯酉", "月德 天德合 月德合 月恩 四相", "", "寅申月值守日子午夘酉月值相日與月德天德合月德合月恩四相併"),
    ("劫煞 收日", "寅申", "收日", "安撫邊境選將訓兵出師求醫療病", "寅申巳亥月值收日為月令長生寅申月又值六合止忌安撫邊境"),
    ("劫煞 收日 月害", "巳亥", "月德 天德合", "安撫邊境選將訓兵出師求醫療病", "己亥月值月害與月德天德合併亦止忌安撫邊境"),
    ("劫煞", "辰戌丑未", DE, "安撫邊境選將訓兵出師求醫療病", "辰戌丑未月值除日相日與天德月德天德合月德合併止忌安撫邊境"),
    ("劫煞", "辰戌丑未", "除日", "抵", "不與德神併凡所忌者則不註宜所宜者亦不註忌子午夘酉月值執日"),
    ("劫煞", "子午卯酉", "月德 月德合", "抵", "子午夘酉月值執日與月德月德合併凡所忌者則不註宜所宜者亦不註忌"),
    ("灾煞 满日", "寅申巳亥辰戌丑未", DE, "安撫邊境選將訓兵出師求醫療病",
     "寅申巳亥月值開日辰戌丑未月值滿日與天德月德天德合月德合併"),
    ("灾煞", "寅申巳亥", "开日", "抵", "寅申巳亥月不與德神併凡所忌者則不註宜所宜者亦不註忌"),
    ("月煞", "卯酉", "月德 天愿", "安撫邊境選將訓兵出師求醫療病", "夘酉月值六合與月德天願併止忌安撫邊境選將訓兵出師求醫療病"),
    ("月煞", "卯酉", "六合", "抵", "不與德願併凡所忌者則不註宜所宜者亦不註忌"),
    ("月煞 月害", "子午", "月德合", "抵", "子午月值月害與月德合併凡所忌者則不註宜所宜者亦不註忌"),
    ("天吏", "寅申巳亥", DE, "安撫邊境選將訓兵出師求醫療病", "寅申巳亥月值危日與天德月德天德合月德合併止忌安撫邊境"),
    ("大时", "寅申巳亥辰戌", "大时", "", "寅申巳亥月值除日官日辰戌月值執日六合止忌安撫邊境選將訓兵出師餘皆不忌"),
    ("大时 月害", "丑未", "天德 月德", "", "丑未月值執日六害與二德併亦止忌安撫邊境選將訓兵出師餘皆不忌"),
    ("月害", "卯酉", "天德 月德", "安撫邊境選將訓兵出師求醫療病", "卯酉月值除日守日丑未月值執日大時與天德月德併止忌"),
    ("月害 闭日 天吏", "辰戌", "天德合 月德合", "抵", "辰戌月值閉日官日天吏與天德合月德合併凡所忌者則不註宜所宜者亦不註忌"),
    ("五墓", "子丑寅卯辰巳午未申酉戌亥", "月德", "", "與月德併則不忌"),
    ("厌对", "丑寅卯辰巳未申酉戌亥", DE + " 天赦", "", "與天德月德天德合月德合天赦併則不忌"),
    ("死气", "子丑寅卯巳午未申酉亥", DE, "安撫邊境選將訓兵出師求醫療病", "死氣忌安撫邊境選將訓兵出師解除求醫療病修置産室栽種與天德月德天德合月德合併"),
    ("小耗", "丑寅辰巳未申戌亥", DE + " 天愿", "", "小耗忌修倉庫開市立劵交易納財開倉庫出貨財與天德月德天德合月德合天願併則不忌"),
    ("四耗", "辰", "天德 月德", "", "辰月與天德月德併寅申月與天德合併巳月與月德合併辰戌丑未月與三合併止忌安撫邊境選將訓兵出師餘不忌"),
    ("四耗", "寅申", "天德合", "", "辰月與天德月德併寅申月與天德合併巳月與月德合併辰戌丑未月與三合併止忌安撫邊境選將訓兵出師餘不忌"),
    ("四耗", "巳", "月德合", "", "辰月與天德月德併寅申月與天德合併巳月與月德合併辰戌丑未月與三合併止忌安撫邊境選將訓兵出師餘不忌"),
    ("四耗", "辰戌丑未", "三合", "", "辰月與天德月德併寅申月與天德合併巳月與月德合併辰戌丑未月與三合併止忌安撫邊境選將訓兵出師餘不忌"),
    ("五离", "子丑寅卯辰巳午未申酉戌亥", DE + " 天赦 三合 六合", "", "立劵交易與天德月德天德合月德合天赦三合六合併則不忌"),
    ("八专", "子丑寅卯辰巳午未申酉戌亥", "天愿", "", "與天願併止忌安撫邊境選將訓兵出師餘不忌"),
    ("月刑", "巳", "月德 天德合 天愿", "安撫邊境選將訓兵出師求醫療病", "巳月值平日相日六合與月德天德合天願併止忌安撫邊境"),
    ("月刑", "巳", "平日", "抵", "不與德願併凡所忌者則不註宜所宜者亦不註忌寅月值平日相日六害"),
    ("月刑", "寅辰酉亥丑戌", DE, "抵", "寅月值平日相日六害辰酉亥月值建日丑戌月值收日與天德月德天德合月德合併凡所忌者則不註宜"),
    ("月厌 阴错", "寅申丑未", "月德 天德合 月德合",
     "行幸遣使安撫邊境選將訓兵出師上官赴任臨政親民結婚姻納采問名嫁娶求醫療病般移遠迴栽種",
     "寅申月值成日丑未月值開日與月德天德合月德合併止忌行幸遣使"),
    ("月厌 阴错", "辰戌巳亥", "天德 月德 月德合", "抵", "辰戌月值定日己亥月值滿日與天德月德月德合併凡所忌者則不註宜所宜者亦不註忌"),
    ("闭日 天吏", "子午卯酉辰戌丑未", DE + " 天赦 天愿", "抵",
     "子午夘酉月值王日辰戌丑未月值官日天吏與天德月德天德合月德合天赦天願併凡所忌者則不註宜所宜者亦不註忌"),
]

if __name__ == "__main__":
    main()
