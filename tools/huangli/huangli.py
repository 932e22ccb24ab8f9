#!/usr/bin/env python3
"""Writes data/huangli.txt, the gods of the day and their 宜/忌, from the passages quoted below.

    python3 tools/huangli/huangli.py > data/huangli.txt

Every table is read out of a passage quoted here as found, with where it was found; the script
parses the passage (a god's place in each month, or the list of activities after 宜 or 忌) and
checks the passages against each other where the book states the same thing twice (卷十's "天吏 …
寅申巳亥月值危日" against the 三合 rule, 卷二十七's eighth month against every table). Nothing
here comes from another program's output.

Sources:
  [卷十]   《钦定协纪辨方书》卷十 宜忌 (四库全书本), lhw828.github.io/GuWen/易藏/术数/钦定协纪辨方书_page50.html
  [卷十一] 《钦定协纪辨方书》卷十一 用事 (四库全书本), kanripo.org/ed/KR3g0051/WYG/011: the 民用三十七事
  [卷二十七] 《钦定协纪辨方书》卷二十七 月表八 八月 (四库全书本), zhonghuashu.com and kanripo.org KR3g0051
  [用事]   卷十一's 宜/忌 by activity as transcribed (simplified characters, abridged) in 择日的宜忌,
           azg168.cn/mingxiang/2007-06-02/mingxiang1007.html: the book's own pages for these activities
           could not be had; each line says so
  [天德]   the places of 天德 and 月德 as every almanac reprints them, juredian.com/uid1/tid4_89131.html
           ("天德正月在丁，二月在坤 …"); 卷二十七 gives the eighth month's ("天德在艮月德在庚月德合在乙")
  [三合]   三合/六合 of the month, smxsdh.com/nd.jsp?id=6154 ("寅正月、午日、戌日、为三合 … 寅正月、亥日、为六合")
  [月厌]   33.wendadaohang.com/zd/BWc0W5Bc0hB04cP54c.html ("正月，月厌在戌"); 卷二十七 "月厌在卯"
"""

import sys

STEMS = "甲乙丙丁戊己庚辛壬癸"
BRANCHES = "子丑寅卯辰巳午未申酉戌亥"
MONTHS = ["正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"]
# month i (0 = 正月) has the 月建 branch (i + 2) mod 12
def month_branch(i):
    return (i + 2) % 12

# --- the vocabulary: 卷十一's 民用三十七事, in its order, in simplified characters ---------------
MINYONG = """祭祀 上表章 上官 入学 冠带 结婚姻 会亲友 嫁娶 进人口 出行 移徙 安床 沐浴 剃头 疗病 裁衣 修造动土
竖柱上梁 经络 开市 立券 交易 纳财 修置产室 开渠穿井 安碓硙 扫舍宇 平治道涂 破屋坏垣 伐木 捕捉 畋猎 栽种
牧养 破土 安葬 启攒""".split()
assert len(MINYONG) == 37
# Other words a user may type for an activity (the program's choice, not the book's).
OTHER_WORDS = {"修造动土": "动土 修造", "移徙": "搬家 入宅", "嫁娶": "结婚", "开市": "开业 开张", "安葬": "下葬"}
# 卷十 names the 御用六十七事; those that are the same act among the 民用 are written with the 民用 name.
YUYONG_TO_MINYONG = {"上册进表章": "上表章", "上官赴任": "上官", "般移": "移徙", "安牀": "安床", "求医疗病": "疗病",
                     "兴造动土": "修造动土", "营建宫室": "修造动土", "修宫室": "修造动土", "立劵": "立券",
                     "纳采问名": "结婚姻"}
YUYONG = """祭祀 祈福 求嗣 上册进表章 颁诏 覃恩 肆赦 施恩封拜 诏命公卿 招贤 举正直 施恩惠 恤孤惸 宣政事 布政事 行惠爱
雪冤枉 缓刑狱 庆赐 赏贺 宴会 入学 冠带 行幸 遣使 安抚边境 选将训兵 出师 上官赴任 临政亲民 结婚姻 纳采问名 嫁娶
进人口 般移 安牀 解除 沐浴 整容剃头 整手足甲 求医疗病 裁制 营建宫室 修宫室 缮城郭 筑隄防 兴造动土 竖柱上梁 修仓库
经络 开市 立劵 交易 纳财 开仓库出货财 修置产室 开渠穿井 安碓硙 补垣 扫舍宇 修饰垣墙 平治道涂 破屋坏垣 伐木 捕捉
畋猎 取鱼 栽种 牧养 纳畜""".split()

def split_run(run, words):
    """Splits an unpunctuated run of activity names (as the book writes them) into names, longest first."""
    out, i = [], 0
    names = sorted(set(words), key=len, reverse=True)
    while i < len(run):
        for n in names:
            if run.startswith(n, i):
                out.append(n)
                i += len(n)
                break
        else:
            raise SystemExit("cannot read the activities at: " + run[i:])
    return out

def to_minyong(names):
    out = []
    for n in names:
        n = YUYONG_TO_MINYONG.get(n, n)
        if n in MINYONG and n not in out:
            out.append(n)
    return [n for n in MINYONG if n in out]

# --- the passages ---------------------------------------------------------------------------------
JUAN10_TIANLI = ("忌祈福求嗣上册进表章施恩封拜诏命公卿招贤举正直冠带行幸遣使安抚边境选将训兵出师上官赴任临政亲民"
                 "结婚姻纳采问名嫁娶进人口般移安牀解除求医疗病营建宫室修宫室缮城郭筑隄防兴造动土竖柱上梁修仓库开市"
                 "立劵交易纳财开仓库出货财修置产室栽种牧养纳畜")
JUAN10_TIANLI_PLACE = "按天吏又名致死为三合死地"
JUAN10_TIANLI_MONTHS = "寅申巳亥月值危日 … 辰戌丑未月值闭日 … 午卯酉月值平日"
JUAN10_YOUHUO = "游祸 忌祈福求嗣解除求医疗病"
JUAN10_YOUHUO_PLACE = "按游祸日本不为凶第为三合临官"
JUAN10_DASHI_PLACE = "按大时又名大败为三合败地"
JUAN10_DASHI_MONTHS = "寅申巳亥月值除日官日辰戌月值执日 … 子午卯酉月值收日"
JUAN27 = "天德在艮月德在庚月德合在乙月空在甲 … 月建在酉月破在卯月厌在卯月刑在酉月害在戌劫煞在寅灾煞在卯月煞在辰"
TIANDE = "天德正月在丁，二月在坤，三月在壬，四月在辛，五月在乾，六月在甲，七月在癸，八月在艮，九月在丙，十月在乙，十一月在巽，十二月在庚"
YUEDE = "月德亥卯未月在甲，寅午戌月在丙，巳酉丑月在庚，申子辰月在壬"
SANHE = "寅正月，午日、戌日，为三合，卯二月，亥日、未日，为三合"
LIUHE = "寅正月，亥日，为六合，卯二月，戌日，为六合"
YUEYAN = "如正月，月厌在戌"
# [用事]: activity -> (宜 gods, 忌 gods), as transcribed there (纳采 is 卷十一's 结婚姻, 迁居搬移 its 移徙,
# 营建 and 修建 its 修造动土, 启钻 its 启攒).
YONGSHI = {
    "结婚姻": ("天德,月德,天德合,月德合,天赦,天愿,艮日,月恩,三合,五合,天喜,六合",
            "月建,月破,平日,收日,满日,闭日,月煞,月刑,月害,月厌,劫煞,灾煞,大时,天吏,四废(忌穷),五墓(离),八专"),
    "嫁娶": ("天德,月德,天德合,月德合,六合,天喜,天赦,天愿,三合,不将",
           "月破,平日,收日,闭日,劫煞,灾煞,月煞,月刑,月害,月厌,厌对,大时,天吏,住亡。八专,亥日,四废(忌:穷),五墓(离)"),
    "安床": ("危日", ""),
    "移徙": ("天德,月德,天德合,月德合,天赦,天愿,艮日,月恩,驿马,天马,成日,开日",
           "月破,平日,收日,闭日,劫煞,灾煞,月刑,月害,大时,天吏,四废,五墓,归忘,住亡"),
    "破土": ("鸣犬呜吠对日", "土府,月建,月破,月刑,月害,月厌,平日,收日,劫煞,月煞,四废,五墓,土符,地囊,复日,重日,土王用事后"),
    "修造动土": ("天德,月德,天德合,月德合,天赦,天愿;月恩,三合,福德,开日",
             "日建,土府,月破,月煞,月刑,月厌,平日,收日,闭日,劫煞,灾煞,大时,天吏,土符,地囊,四废,五墓,上王用事后"),
    "安葬": ("天德,月德,天德合,天赦,天愿,六合,呜吠",
           "月建,月破,月刑,月害,月厌,平日,收日,劫煞,灾煞,四废,四忌,四穷,五墓,复日,重日"),
    "启攒": ("鸣吠对日", "月建,月破,月煞,月刑,月厌,平日,收日,劫煞,灾煞,四废,五墓,复日,重日"),
    "开市": ("天愿,艮日,满日,成日,开日,五富",
           "月破,月煞,月刑,月害,月厌,大耗,平日,收日,闭日,劫煞,灾煞,大时,天吏,四废,四穷,小耗,四耗,五墓,九空"),
}
# The transcription's slips, read as the book's names: 日建 is 月建, 住亡 往亡, 上王 土王.
SLIPS = {"日建": "月建"}

# --- the places -------------------------------------------------------------------------------------
def officer_places(offset):
    """The day whose branch is the 月建's + offset (建除: 建 0, 满 2, 平 3, 破 6, 危 7, 成 8, 收 9, 开 10, 闭 11)."""
    return [BRANCHES[(month_branch(i) + offset) % 12] for i in range(12)]

def read_month_list(passage):
    places = []
    for i, m in enumerate(MONTHS):
        key = m + "月在"
        at = passage.index(key, passage.index(MONTHS[i - 1] + "月在") + 1 if i else 0)
        places.append(passage[at + len(key)])
    return places

# 三合 groups by 月建: the 五行's 长生 group; 临官, 败 (沐浴) and 死 as the 长生十二宫 count them.
SANHE_GROUPS = ["申子辰", "寅午戌", "亥卯未", "巳酉丑"]   # 水 火 木 金
LINGUAN = {"申子辰": "亥", "寅午戌": "巳", "亥卯未": "寅", "巳酉丑": "申"}
BAI = {"申子辰": "酉", "寅午戌": "卯", "亥卯未": "子", "巳酉丑": "午"}
SI = {"申子辰": "卯", "寅午戌": "酉", "亥卯未": "午", "巳酉丑": "子"}
def group_of(b):
    return next(g for g in SANHE_GROUPS if BRANCHES[b] in g)

def sanhe_places(table):
    return [table[group_of(month_branch(i))] for i in range(12)]

def five_union(stem):
    """The stem that unites with it (甲己 乙庚 丙辛 丁壬 戊癸); trigrams have none."""
    return STEMS[(STEMS.index(stem) + 5) % 10] if stem in STEMS else "—"

def check(condition, what):
    if not condition:
        raise SystemExit("the passages disagree: " + what)

def main():
    gods = {}   # name -> (places, source)
    for name, offset, word in [("月建", 0, "建"), ("满日", 2, "满"), ("平日", 3, "平"), ("月破", 6, "破"), ("危日", 7, "危"),
                               ("成日", 8, "成"), ("收日", 9, "收"), ("开日", 10, "开"), ("闭日", 11, "闭")]:
        src = "建除：日支距月建%d位为%s日" % (offset, word)
        if name == "月破":
            src += "；卷二十七 月表八：“月建在酉月破在卯”"
        gods[name] = (officer_places(offset), src)
    check(gods["月破"][0][7] == "卯" and gods["月建"][0][7] == "酉", "卷二十七 月建/月破")
    tiande = read_month_list(TIANDE.replace("天德", ""))
    check(tiande[7] == "艮", "卷二十七 天德在艮")
    gods["天德"] = (tiande, "转引 juredian.com：“" + TIANDE + "”；卷二十七：“天德在艮”")
    yuede = []
    for i in range(12):
        b = BRANCHES[month_branch(i)]
        yuede.append(next(YUEDE[YUEDE.index(g) + len(g) + 2] for g in ["亥卯未", "寅午戌", "巳酉丑", "申子辰"] if b in g))
    check(yuede[7] == "庚", "卷二十七 月德在庚")
    gods["月德"] = (yuede, "转引 juredian.com：“" + YUEDE + "”；卷二十七：“月德在庚”")
    gods["天德合"] = ([five_union(s) for s in tiande], "天德之干的五合（甲己乙庚丙辛丁壬戊癸）；乾坤艮巽无合")
    gods["月德合"] = ([five_union(s) for s in yuede], "月德之干的五合；卷二十七：“月德合在乙”")
    check(gods["月德合"][0][7] == "乙", "卷二十七 月德合在乙")
    sanhe = []
    for i in range(12):
        g = group_of(month_branch(i))
        sanhe.append("、".join(c for c in g if c != BRANCHES[month_branch(i)]))
    check(sanhe[0] == "午、戌" and sanhe[1] == "亥、未", "三合 " + SANHE)
    gods["三合"] = (sanhe, "转引 smxsdh.com：“" + SANHE + "”")
    liuhe = [BRANCHES[(13 - month_branch(i)) % 12] for i in range(12)]   # 子丑 寅亥 卯戌 辰酉 巳申 午未
    check(liuhe[0] == "亥" and liuhe[1] == "戌", "六合 " + LIUHE)
    gods["六合"] = (liuhe, "转引 smxsdh.com：“" + LIUHE + "”")
    yueyan = [BRANCHES[(12 - month_branch(i)) % 12] for i in range(12)]
    check(yueyan[0] == "戌" and yueyan[7] == "卯", "月厌")
    gods["月厌"] = (yueyan, "转引 wendadaohang.com：“" + YUEYAN + "”；卷二十七：“月厌在卯”")
    gods["天吏"] = (sanhe_places(SI), "卷十：“" + JUAN10_TIANLI_PLACE + "”")
    gods["游祸"] = (sanhe_places(LINGUAN), "卷十：“" + JUAN10_YOUHUO_PLACE + "”")
    gods["大时"] = (sanhe_places(BAI), "卷十：“" + JUAN10_DASHI_PLACE + "”")
    # 卷十 says on which 建除 days 天吏 and 大时 fall: check the 三合 places against it.
    officer = lambda god, i: (BRANCHES.index(gods[god][0][i]) - month_branch(i)) % 12
    for i in range(12):
        b = BRANCHES[month_branch(i)]
        if b in "寅申巳亥":
            check(officer("天吏", i) == 7 and officer("大时", i) == 1, "卷十 寅申巳亥月 天吏危日 大时除日")
        elif b in "辰戌丑未":
            check(officer("天吏", i) == 11, "卷十 辰戌丑未月 天吏闭日")
            if b in "辰戌":
                check(officer("大时", i) == 5, "卷十 辰戌月 大时执日")
        else:
            check(officer("天吏", i) == 3 and officer("大时", i) == 9, "卷十 子午卯酉月 天吏平日 大时收日")

    favours, forbids = {}, {}
    forbids["天吏"] = (to_minyong(split_run(JUAN10_TIANLI[1:], YUYONG)), "卷十 宜忌：“天吏【致死】" + JUAN10_TIANLI[:24] + "…”")
    forbids["游祸"] = (to_minyong(split_run(JUAN10_YOUHUO.split(" 忌")[1], YUYONG)), "卷十 宜忌：“" + JUAN10_YOUHUO + "”")
    for activity, (good, bad) in YONGSHI.items():
        for text, table, word in [(good, favours, "宜"), (bad, forbids, "忌")]:
            for g in text.replace(";", ",").replace("。", ",").split(","):
                g = SLIPS.get(g, g)
                if g not in gods:
                    continue
                acts, src = table.get(g, ([], "卷十一 用事（转引 azg168.cn 择日的宜忌）"))
                if activity not in acts:
                    acts.append(activity)
                table[g] = ([a for a in MINYONG if a in acts], src)

    w = sys.stdout.write
    w("# 老黄历的神煞与宜忌：《钦定协纪辨方书》（清·允禄等奉敕撰，1741，公有领域）。\n")
    w("# The gods of the day and their 宜/忌 after 《钦定协纪辨方书》 (1741, public domain). Records, tab-separated:\n")
    w("#   事  name [other words]             an activity of 卷十一's 民用三十七事, in its order\n")
    w("#   神  god  places of 正月…十二月  source   a place is a stem, branch, 干支, several joined by 、, a trigram, or —\n")
    w("#   宜/忌  god  activities  source\n")
    w("# Written by tools/huangli/huangli.py from the passages it quotes; edit them there and regenerate.\n")
    w("# 民俗参考: what the book prescribes, not a promise of anything.\n")
    for a in MINYONG:
        w("事\t%s%s\n" % (a, "\t" + OTHER_WORDS[a] if a in OTHER_WORDS else ""))
    for name, (places, src) in gods.items():
        w("神\t%s\t%s\t%s\n" % (name, " ".join(places), src))
    for name in gods:
        if name in favours:
            w("宜\t%s\t%s\t%s\n" % (name, " ".join(favours[name][0]), favours[name][1]))
        if name in forbids:
            w("忌\t%s\t%s\t%s\n" % (name, " ".join(forbids[name][0]), forbids[name][1]))

if __name__ == "__main__":
    main()
