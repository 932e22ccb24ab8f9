#pragma once
// The names of the 七十二候 from their data file (data/pentads.txt, written by tools/seasons/pentads.py
// from its named source; the file documents the format at its top): one line per solar term, the
// term's name and the names of its 初候, 次候 and 末候, separated by tabs.
//
//   立春<TAB>东风解冻<TAB>蛰虫始振<TAB>鱼陟负冰
//
//   ParsePentadNames(text, "pentads.txt").Names[3 * 2 + 1]   // u"蛰虫始振": 立春 (term 2), 次候
//   ParsePentadNames("立春\t东风解冻\n", "a.txt")   // throws TFailure(u"a.txt:1: 应为节气名和三个候名，以制表符分隔")
//
// Index = 3 * term + position, term as in almanac::SolarTermNames (0 = 小寒), position 0..2 (初候,
// 次候, 末候): the order of seasons::PentadsOf. Lines that are empty or begin with "#" are comments.
//
// Error policy: parsing is strict. The first malformed line throws TFailure whose message is
// "<file>:<line>: <what is wrong>" (line numbers from 1): bytes that are not UTF-8, a line without
// exactly four tab-separated fields, a field that is empty or holds a blank, a name longer than 12
// characters, an unknown or repeated term. A file that lacks a term fails naming its last line.
#include <array>
#include <string_view>

#include "calendar/seasons/Seasons.h"
#include "core/Text.h"

namespace datecalc::seasons {

struct TPentadNames {
    std::array<TText, kPentadCount> Names;
};

TPentadNames ParsePentadNames(std::string_view utf8, std::string_view fileName);

}  // namespace datecalc::seasons
