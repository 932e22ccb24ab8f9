// Rows 56 and 57: era dates (年号纪年) to Western dates and back, over the shared era table of
// app/Eras.h. Every non-empty line of parameter one is answered; a line a row cannot answer is
// refused on its own line (app/StrictInput.h), which makes the exit status 1: not an era date
// (row 56) or a date (row 57) "输入格式有误", an unknown era "无此年号", a year, month or day the
// era did not have "无此日", a day of the era's first or last month outside its use
// "洪武始于正月初四（1368-01-23）" / "崇祯止于十七年三月十九（1644-04-25）", a year out of range
// "日期超出范围：公元1年至9999年", a day dropped at the Gregorian reform (1582-10-05 .. 14 typed
// without 儒略) kReformGapMessage.
//
// Row 57 reads a Gregorian date as the other strict rows do (ReadDateText: yyyymmdd, yyyy-mm-dd,
// yyyy/mm/dd, yyyy.mm.dd); with the prefix 儒略 (or the mark （儒略历） after it, as row 56 writes
// it) the date is Julian, in the same forms; 公元前N-m-d (N of 1 to 4 digits, with 儒略 or without)
// is a Julian date before the year 1. A Gregorian date before 1582-10-15 is echoed marked
// （格里历外推）. Days from 1912-01-01 to 1949-09-30 add 民国; days from 1949-10-01 no era covers
// answer 公元纪年, earlier ones 无年号纪年.
#include <array>

#include "app/Calculations.h"
#include "app/Eras.h"
#include "app/Params.h"
#include "app/StrictInput.h"
#include "app/WesternDates.h"
#include "calendar/era/EraDates.h"
#include "core/DateTime.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

std::shared_ptr<const TEraSetup> Setup() {
    std::shared_ptr<const TEraSetup> setup = CurrentEras();
    if (!setup->Table) throw TFailure(setup->Failure);
    return setup;
}

// "（1368-01-23）", "（0960-02-04，儒略历）": a Western date inside one pair of brackets.
void AppendBracketedDate(TText& out, std::int64_t day) {
    out.push_back(u'（');
    const std::size_t at = out.size();
    AppendWesternDate(out, day);
    if (std::u16string_view(out).substr(at).ends_with(kJulianMark)) {
        out.resize(out.size() - kJulianMark.size());
        out.append(u"，儒略历");
    }
    out.push_back(u'）');
}

// "洪武始于正月初四（1368-01-23）", "崇祯止于十七年三月十九（1644-04-25）": why a day of an era's
// first or last month is not of the era.
TText BoundaryText(const TEraTable& table, const TEraAnswer& a, bool begins) {
    TText s;
    AppendEraName(s, table, a.Era);
    s.append(begins ? u"始于" : u"止于");
    TEraHit hit{};
    if (EraMonthOfDay(table, a.Era, a.First, hit)) {
        const TEraMonth& m = table.Months[static_cast<std::size_t>(hit.Month)];
        if (!begins || m.Year != 1) {
            if (m.Year == 1) s.push_back(u'元');
            else AppendChineseNumber(s, m.Year);
            s.push_back(u'年');
        }
        AppendEraMonth(s, m);
        AppendLunarDay(s, hit.Day);
    }
    AppendBracketedDate(s, a.First);
    return s;
}

}  // namespace

// 年号纪年转公历
void CalcEraToWestern(TCalcFrame& frame) {
    const auto setup = Setup();
    const TEraTable& table = *setup->Table;
    std::vector<TEraAnswer> answers;
    ForEachLine(frame, [&](const TParamLine& p) {
        const std::u16string_view line = p.Trimmed;
        switch (LookUpEraDate(table, line, answers)) {
            case TEraLookup::Found: break;
            case TEraLookup::BadInput: throw TLineRefusal(kBadInputMessage);
            case TEraLookup::NoSuchEra: throw TLineRefusal(u"无此年号");
            case TEraLookup::NoSuchDay: throw TLineRefusal(u"无此日");
            case TEraLookup::BeforeEra: throw TLineRefusal(BoundaryText(table, answers.front(), true));
            case TEraLookup::AfterEra: throw TLineRefusal(BoundaryText(table, answers.front(), false));
        }
        for (const TEraAnswer& a : answers) {
            std::u16string& out = frame.Memo1.BeginLine();
            out.append(line).push_back(u'\t');
            AppendWesternDate(out, a.First);
            if (a.Last != a.First) {
                out.append(u"至");
                AppendWesternDate(out, a.Last);
            }
            if (a.Era != kRepublicReckoning) out.push_back(u'\t');
            AppendEraRuler(out, table, a.Era);
            frame.Memo1.EndLine();
        }
    });
}

// 公历转年号纪年
void CalcWesternToEra(TCalcFrame& frame) {
    const auto setup = Setup();
    const TEraTable& table = *setup->Table;
    std::array<TEraHit, 64> hits{};
    ForEachLine(frame, [&](const TParamLine& p) {
        std::int64_t day = 0;
        bool julian = false;
        if (!ReadWesternDay(p.Trimmed, day, julian)) throw TLineRefusal(kBadInputMessage);
        std::u16string& out = frame.Memo1.BeginLine();
        AppendTypedDate(out, day, julian);
        out.push_back(u'\t');
        const std::size_t n = std::min(table.DatesOfDay(day, hits), hits.size());
        for (std::size_t k = 0; k < n; ++k) {
            if (k > 0) out.push_back(u'；');
            AppendEraDate(out, table, hits[k]);
        }
        if (day >= kRepublicFirstDay && day <= kRepublicLastDay) {
            if (n > 0) out.push_back(u'；');
            AppendRepublicDate(out, day);
        } else if (n == 0) {
            out.append(day > kRepublicLastDay ? u"公元纪年" : u"无年号纪年");
        }
        frame.Memo1.EndLine();
    });
}

}  // namespace datecalc
