// Writes the list of the lunar months where the calendar actually issued (the line the lunar rows
// follow before 1912) differs from today's computation, year by year, with the reason; the
// repository keeps its output as docs/issued-months.md and a test checks that the two agree.
//
//   build/tools/eras/datecalc_issued_months data/eras.txt > docs/issued-months.md
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/astro/Instants.h"
#include "calendar/era/EraDates.h"
#include "calendar/era/EraTable.h"
#include "calendar/era/IssuedCalendar.h"
#include "core/DateTime.h"
#include "core/Failure.h"
#include "core/Utf.h"

namespace datecalc {
namespace {

struct TMonthText {
    std::int64_t First;
    TText Name;
};

std::string Date(std::int64_t day) {
    TText s;
    AppendIsoDate(s, static_cast<TDateTime>(day));
    return Utf16ToUtf8(s);
}

// "清康熙十二年": the era year of a month of the issued line.
std::string EraYear(const TEraTable& t, const TIssuedMonth& m) {
    if (m.Source < 0) return "（数据缺）";
    std::int32_t era = 0;
    while (!(m.Source >= t.Eras[static_cast<std::size_t>(era)].MonthBegin && m.Source < t.Eras[static_cast<std::size_t>(era)].MonthEnd)) {
        ++era;  // every month record lies in one era
    }
    TText s;
    AppendEraYear(s, t, era, t.Months[static_cast<std::size_t>(m.Source)].Year);
    return Utf16ToUtf8(s);
}

// "，朔近子夜（1673-11-08 23:42）" when the new moon of the month beginning near `firstDay` is within
// half an hour of midnight (Beijing local mean time; UTC+8 from 1929), else "，朔 1662-01-20 11:52".
std::string NewMoonNear(std::int64_t firstDay) {
    const std::int64_t lunation = astro::LunationAtOrBefore(almanac::kJdOfDayNumberZero + static_cast<double>(firstDay) + 10.0);
    const double jdUt = almanac::NewMoonJdUt(lunation);
    const double civil = jdUt - almanac::kJdOfDayNumberZero + almanac::CivilOffsetDays(jdUt);
    const auto minutes = static_cast<std::int64_t>(std::floor((civil - std::floor(civil)) * 1440.0));
    char text[64];
    std::snprintf(text, sizeof text, "%s %02lld:%02lld", Date(static_cast<std::int64_t>(std::floor(civil))).c_str(),
                  static_cast<long long>(minutes / 60), static_cast<long long>(minutes % 60));
    const bool nearMidnight = minutes < 30 || minutes >= 1410;
    return nearMidnight ? "，朔近子夜（" + std::string(text) + "）" : "，朔 " + std::string(text);
}

int Run(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read\n", path);
        return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const TEraTable table = ParseEraFile(bytes, path);
    const TIssuedCalendar issued = BuildIssuedCalendar(table);

    std::string out;
    out += "# 颁行历书与现行规则推算不同的月份\n\n";
    out += "Written by `tools/eras/IssuedMonths.cpp` from `data/eras.txt` (see [eras.md](eras.md#the-months-actually-issued)):\n";
    out += "every lunar year from 1 to 1911 whose months, as actually issued on the line the lunar rows follow,\n";
    out += "differ from the months computed with today's rules (GB/T 33661-2017, Beijing local mean time before\n";
    out += "1929). Each line gives the months found only in the issued calendar, those found only in the\n";
    out += "computation (name and first day, proleptic Gregorian), and the reason:\n\n";
    out += "- 平朔: before 619 the months began at the mean new moon (the true new moon can be a day or two away).\n";
    out += "- 定朔旧法: from 619 the true new moon, but from the solar and lunar tables of the time, whose\n";
    out += "  instants differ from a modern ephemeris by up to hours, and with their own rules for leap months.\n";
    out += "- 清: the Qing tables (《西洋新法历书》 from 1645, 《历象考成》 from 1724, its 后编 from 1742) against a\n";
    out += "  modern ephemeris. 朔近子夜: the new moon (Beijing local mean time) within half an hour of\n";
    out += "  midnight, put on different sides; 朔 with a time: a month begun a day away from its new moon.\n";
    out += "- 置闰不同: a principal term close to a month's beginning or end moves the leap month.\n";
    out += "\n";
    out += "| 农历年 | 年号 | 颁行 | 推算 | 原因 |\n|---|---|---|---|---|\n";
    std::map<std::string, int> counts;
    for (std::int32_t year = 1; year <= issued.LastYear(); ++year) {
        const auto months = issued.YearMonths(year);
        const almanac::TLunarYear& computed = almanac::LunarYearOf(year);
        std::vector<TMonthText> a, b;
        for (const TIssuedMonth& m : months) a.push_back({m.First, TText(IssuedMonthName(m))});
        for (std::int32_t k = 0; k < computed.MonthCount; ++k) {
            const almanac::TLunarMonth& m = computed.Months[static_cast<std::size_t>(k)];
            b.push_back({m.FirstDay, TText(IssuedMonthName(m.IsLeap ? TEraMonthKind::Leap : TEraMonthKind::Plain,
                                                           static_cast<std::uint8_t>(m.Month)))});
        }
        auto same = [](const TMonthText& x, const TMonthText& y) { return x.First == y.First && x.Name == y.Name; };
        std::string onlyIssued, onlyComputed;
        bool leapDiffers = false;
        std::vector<std::int64_t> shifted;
        for (const TMonthText& x : a) {
            bool found = false;
            for (const TMonthText& y : b) found = found || same(x, y);
            if (found) continue;
            if (!onlyIssued.empty()) onlyIssued += "，";
            onlyIssued += Utf16ToUtf8(x.Name) + " " + Date(x.First);
            bool sameName = false;
            for (const TMonthText& y : b) sameName = sameName || y.Name == x.Name;
            if (!sameName || x.Name.starts_with(u"闰")) leapDiffers = true;
            bool sameFirst = false;
            for (const TMonthText& y : b) sameFirst = sameFirst || y.First == x.First;
            if (!sameFirst) shifted.push_back(x.First);
        }
        for (const TMonthText& y : b) {
            bool found = false;
            for (const TMonthText& x : a) found = found || same(x, y);
            if (found) continue;
            if (!onlyComputed.empty()) onlyComputed += "，";
            onlyComputed += Utf16ToUtf8(y.Name) + " " + Date(y.First);
            if (y.Name.starts_with(u"闰")) leapDiffers = true;
        }
        if (onlyIssued.empty() && onlyComputed.empty()) continue;
        bool filled = false;
        for (const TIssuedMonth& m : months) filled = filled || m.Dynasty < 0;
        std::string reason;
        if (filled) {
            reason = "数据缺此月，按现行规则推算";
        } else if (year < 619) {
            reason = "平朔";
        } else if (year < 1645) {
            reason = "定朔旧法";
        } else {
            reason = "清";
            for (const std::int64_t first : shifted) reason += NewMoonNear(first);
        }
        if (leapDiffers) reason += "，置闰不同";
        ++counts[reason.substr(0, reason.find("，"))];
        out += "| " + std::to_string(year) + " | " + EraYear(table, months.front()) + " | " + onlyIssued + " | " +
               onlyComputed + " | " + reason + " |\n";
    }
    out += "\nYears listed:";
    for (const auto& [reason, n] : counts) out += " " + reason + " " + std::to_string(n) + ";";
    out.back() = '.';
    out += "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

}  // namespace
}  // namespace datecalc

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: datecalc_issued_months ERAS.TXT\n");
        return 2;
    }
    try {
        return datecalc::Run(argv[1]);
    } catch (const datecalc::TFailure& failure) {
        std::fprintf(stderr, "%s\n", datecalc::Utf16ToUtf8(failure.Message()).c_str());
        return 1;
    }
}
