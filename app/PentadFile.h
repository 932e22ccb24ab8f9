#pragma once
// The names of the 七十二候 that row 55 writes: data/pentads.txt, installed as
// <prefix>/share/datecalc/pentads.txt and found beside the program as the holiday file is
// (app/Holidays.h). Read on the first call and kept for the life of the process.
//
//   ShippedPentadNames().Names[6]   // u"东风解冻": 立春's 初候 (index 3 * term + position)
//
// Error policy: a missing, unreadable or malformed file throws TFailure on every call, with
// u"找不到七十二候数据文件<path>" or u"七十二候数据文件有误：<file>:<line>: <what>"; the rows that
// do not need the names are not affected.
#include "calendar/seasons/PentadNames.h"

namespace datecalc {

const seasons::TPentadNames& ShippedPentadNames();

}  // namespace datecalc
