#include "app/IcsYear.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iterator>
#include <map>
#include <utility>

#include "app/Holidays.h"
#include "app/LunarDays.h"
#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/almanac/Festivals.h"
#include "calendar/holiday/HolidayCalendar.h"
#include "calendar/seasons/Seasons.h"
#include "core/Failure.h"
#include "core/Utf.h"

namespace datecalc {
namespace {

constexpr std::int64_t kBeijingOffsetSeconds = 8 * 3600;

std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += kDigits[b >> 4];
        out += kDigits[b & 0xF];
    }
    return out;
}

std::string Uid(std::int32_t year, std::string_view kind, std::string_view key) {
    std::string uid = std::to_string(year);
    uid += '-';
    uid += kind;
    uid += '-';
    uid += key;
    uid += "@datecalc";
    return uid;
}

// "yyyy-mm-dd" of a day number, "yyyy-mm-dd hh:nn:ss" of Unix seconds at UTC+8.
std::string DateText(std::int64_t day) {
    const std::string d = IcsDateText(day);
    return d.substr(0, 4) + '-' + d.substr(4, 2) + '-' + d.substr(6, 2);
}
std::string BeijingTimeText(std::int64_t unixSeconds) {
    const std::string t = IcsUtcText(unixSeconds + kBeijingOffsetSeconds);  // yyyymmddThhnnssZ
    return t.substr(0, 4) + '-' + t.substr(4, 2) + '-' + t.substr(6, 2) + ' ' + t.substr(9, 2) + ':' +
           t.substr(11, 2) + ':' + t.substr(13, 2);
}

// An instant in Unix seconds, rounded to the second as rows 46 and 54 round it.
std::int64_t UnixSecondsOf(double jdUt) {
    const double seconds = std::round((jdUt - almanac::kJdOfDayNumberZero) * 86'400.0);
    return static_cast<std::int64_t>(seconds) - kUnixEpochDayNumber * 86'400;
}

}  // namespace

// The terms whose instants fall in the year (Beijing time), as row 46 lists them; each named by the
// year whose term it is, so that 小寒 on 31 December has the same UID in either year's file.
void AddSolarTermEvents(std::int32_t year, std::vector<TIcsEvent>& events) {
    for (const almanac::TTermInstant& t : almanac::SolarTermsInYear(year)) {
        const std::int64_t at = UnixSecondsOf(t.JdUt);
        std::string key = t.Index < 10 ? "0" : "";
        key += std::to_string(t.Index);
        TIcsEvent e = IcsInstant(Uid(t.GregorianYear, "term", key), Utf16ToUtf8(almanac::SolarTermNames[t.Index]), at);
        e.Description = e.Summary + " 北京时间 " + BeijingTimeText(at);
        e.Category = "二十四节气";
        events.push_back(std::move(e));
    }
}

namespace {

// The festival f on its day, the n-th time in the year.
TIcsEvent FestivalEvent(std::int32_t year, std::int32_t f, std::int32_t n, std::int64_t day, const TShownLunarDay& lunar) {
    const std::string name = Utf16ToUtf8(almanac::FestivalNames[f]);
    TIcsEvent e = IcsAllDay(Uid(year, "festival", Hex(name) + '-' + std::to_string(n)), name, day);
    e.Description = "农历" + Utf16ToUtf8(lunar.MonthName) + Utf16ToUtf8(almanac::DayNames[lunar.Day]);
    e.Category = "节日";
    return e;
}

// The festivals of the full lunar answer (row 49), each on its day; a festival that comes twice in
// the year (腊八 in January and in December) is numbered by its occurrence.
void AddFestivals(std::int32_t year, std::vector<TIcsEvent>& events) {
    const std::int64_t first = DayNumberFromCivil(year, 1, 1);
    const std::int64_t last = DayNumberFromCivil(year, 12, 31);
    std::map<std::int32_t, std::int32_t> seen;  // festival -> occurrences so far this year
    for (std::int64_t day = first; day <= last; ++day) {
        const std::optional<TShownAlmanacDay> facts = ShownAlmanacDay(day);  // issued months before 1912
        if (!facts || facts->Festivals == 0) continue;
        for (std::int32_t f = 0; f < almanac::kFestivalCount; ++f) {
            if ((facts->Festivals & (1u << f)) != 0) events.push_back(FestivalEvent(year, f, ++seen[f], day, facts->Lunar));
        }
    }
}

}  // namespace

std::optional<TIcsEvent> IcsFestivalEvent(std::int32_t year, almanac::TFestival festival) {
    MakeDate(year, 1, 1);  // throws TFailure(kDateEncodeMessage) outside 1..9999
    const std::int64_t last = DayNumberFromCivil(year, 12, 31);
    for (std::int64_t day = DayNumberFromCivil(year, 1, 1); day <= last; ++day) {
        const std::optional<TShownAlmanacDay> facts = ShownAlmanacDay(day);
        if (facts && (facts->Festivals & (1u << festival)) != 0) return FestivalEvent(year, festival, 1, day, facts->Lunar);
    }
    return std::nullopt;
}

// The seasonal markers of row 53 that begin in the year: the three 伏 (each for its days), 入梅 and
// 出梅, and 一九 (on 冬至) for its nine days; with everyNine also 二九 … 九九, each for its nine days
// (those of the year 9999 end at 9999-12-31, those that would begin after it are left out).
void AddSeasonalMarkerEvents(std::int32_t year, bool everyNine, std::vector<TIcsEvent>& events) {
    const seasons::TDogDays dog = seasons::DogDaysOf(year);
    const struct {
        const char* Name;
        std::int32_t First, Days;
    } fu[] = {{"初伏", dog.Chu, 10}, {"中伏", dog.Zhong, dog.ZhongDays}, {"末伏", dog.Mo, 10}};
    for (std::size_t i = 0; i < std::size(fu); ++i) {
        TIcsEvent e = IcsAllDay(Uid(year, "dogdays", std::to_string(i + 1)), fu[i].Name, fu[i].First, fu[i].Days);
        e.Description = std::string(fu[i].Name) + DateText(fu[i].First) + "至" + DateText(fu[i].First + fu[i].Days - 1) +
                        "，共" + std::to_string(fu[i].Days) + "天。初伏为夏至起第三个庚日，中伏为第四个庚日，末伏为立秋起第一个庚日";
        e.Category = "三伏";
        events.push_back(std::move(e));
    }
    const seasons::TPlumRains plum = seasons::PlumRainsOf(year);
    TIcsEvent in = IcsAllDay(Uid(year, "plumrain", "in"), "入梅", plum.Start);
    in.Description = "入梅：芒种起第一个丙日（旧时历书的算法；气象部门按各地实际降雨另行宣布）";
    in.Category = "入梅出梅";
    events.push_back(std::move(in));
    TIcsEvent out = IcsAllDay(Uid(year, "plumrain", "out"), "出梅", plum.End);
    out.Description = "出梅：小暑起第一个未日（旧时历书的算法；气象部门按各地实际降雨另行宣布）";
    out.Category = "入梅出梅";
    events.push_back(std::move(out));
    static constexpr const char* kNines[seasons::kNineCount] = {"一九（数九开始）", "二九", "三九", "四九", "五九",
                                                                "六九", "七九", "八九", "九九"};
    const seasons::TNines nines = seasons::NinesOf(year);
    for (std::int32_t n = 1; n <= (everyNine ? seasons::kNineCount : 1); ++n) {
        const std::int64_t first = nines.Start(n);
        if (first > kMaxDayNumber) break;
        const std::int64_t last = std::min<std::int64_t>(first + 8, kMaxDayNumber);
        TIcsEvent e = IcsAllDay(Uid(year, "nines", std::to_string(n)), kNines[n - 1], first,
                                static_cast<std::int32_t>(last - first + 1));
        e.Description = n == 1 ? "冬至起数九，每九天为一九，出九为" +
                                     (nines.End() <= kMaxDayNumber ? DateText(nines.End()) : std::string("下一年三月"))
                               : std::string(kNines[n - 1]) + DateText(first) + "至" + DateText(last) + "，每九天为一九";
        e.Category = "数九";
        events.push_back(std::move(e));
    }
}

// The quarters of the Moon (row 54) whose Beijing time falls in the year, at their instants, each
// numbered in order among the year's quarters of its kind; with everyQuarter false only the full
// moons (望).
void AddMoonPhaseEvents(std::int32_t year, bool everyQuarter, std::vector<TIcsEvent>& events) {
    static constexpr const char* kKinds[4] = {"newmoon", "firstquarter", "fullmoon", "lastquarter"};
    static constexpr const char* kSummaries[4] = {"朔（新月）", "上弦", "望（满月）", "下弦"};
    std::int32_t seen[4] = {0, 0, 0, 0};
    for (const seasons::TMoonPhase& phase : seasons::MoonPhasesOfYear(year)) {
        if (!everyQuarter && phase.Quarter != seasons::kFullMoon) continue;
        const std::int64_t at = UnixSecondsOf(phase.JdUt);
        const std::int32_t n = ++seen[phase.Quarter];
        std::string key = n < 10 ? "0" : "";
        key += std::to_string(n);
        TIcsEvent e = IcsInstant(Uid(year, kKinds[phase.Quarter], key), kSummaries[phase.Quarter], at);
        e.Description = Utf16ToUtf8(seasons::MoonPhaseNames[phase.Quarter]) + " 北京时间 " + BeijingTimeText(at);
        e.Category = "月相";
        events.push_back(std::move(e));
    }
}

void AddArrangementEvents(std::int32_t noticeYear, const THolidayCalendar& holidays, std::int64_t first,
                          std::int64_t last, std::vector<TIcsEvent>& events) {
    const TArrangement arrangement = holidays.Arrangement(noticeYear);
    std::string basis;
    if (arrangement.Statutory) {
        basis = Utf16ToUtf8(StatutoryNote({noticeYear}));
    } else if (const auto y = holidays.Data().Years.find(noticeYear); y != holidays.Data().Years.end()) {
        for (const THolidayNotice& notice : y->second.Notices) {
            basis += basis.empty() ? "依据：" : "；";
            basis += Utf16ToUtf8(notice.Title);
        }
    }
    std::map<std::pair<TText, TDayKind>, std::int32_t> seen;  // (name, kind) -> runs so far
    for (const TArrangementItem& item : arrangement.Items) {
        const std::int32_t n = ++seen[{item.Name, item.Kind}];
        if (item.Last < first || item.First > last) continue;
        const std::string name = Utf16ToUtf8(item.Name);
        const bool off = item.Kind == TDayKind::Off;
        const auto days = static_cast<std::int32_t>(item.Last - item.First + 1);
        TIcsEvent e = IcsAllDay(Uid(noticeYear, off ? "off" : "work", Hex(name) + '-' + std::to_string(n)),
                                name + (off ? "放假" : "调休上班") + (arrangement.Statutory ? "（推算）" : ""),
                                item.First, days);
        e.Description = off ? DateText(item.First) + "至" + DateText(item.Last) + "放假" + std::to_string(days) + "天"
                            : DateText(item.First) + "上班";
        if (!basis.empty()) e.Description += "。" + basis;
        e.Category = off ? "法定节假日" : "调休上班";
        events.push_back(std::move(e));
    }
}

namespace {

// The days off and make-up days of the arrangement of `noticeYear` that fall in `year`.
void AddArrangement(std::int32_t year, std::int32_t noticeYear, const THolidayCalendar& holidays,
                    std::vector<TIcsEvent>& events) {
    AddArrangementEvents(noticeYear, holidays, DayNumberFromCivil(year, 1, 1), DayNumberFromCivil(year, 12, 31), events);
}

std::int64_t StartDay(const TIcsEvent& e) {
    if (e.AllDay) return e.FirstDay;
    const std::int64_t local = e.UnixSeconds + kBeijingOffsetSeconds;
    return (local >= 0 ? local / 86'400 : (local - 86'399) / 86'400) + kUnixEpochDayNumber;
}

}  // namespace

std::string IcsYearCalendarName(std::int32_t year) {
    return std::to_string(year) + "年节气、节日与法定节假日（日期计算器）";
}

TIcsYear IcsYearEvents(std::int32_t year, const THolidayCalendar* holidays) {
    MakeDate(year, 1, 1);  // throws TFailure(kDateEncodeMessage) outside 1..9999
    TIcsYear result;
    AddSolarTermEvents(year, result.Events);
    AddFestivals(year, result.Events);
    AddSeasonalMarkerEvents(year, false, result.Events);
    AddMoonPhaseEvents(year, false, result.Events);
    if (holidays == nullptr) {
        result.Note = "没有法定节假日数据";
    } else {
        try {
            AddArrangement(year, year, *holidays, result.Events);
        } catch (const TFailure& failure) {
            result.Note = failure.what();
        }
        // The next year's notice may put make-up days or days off into the end of this one.
        if (year < kMaxYear && result.Note.empty()) {
            try {
                AddArrangement(year, year + 1, *holidays, result.Events);
            } catch (const TFailure&) {
                // The next year has no data: nothing of it falls in this year that could be known.
            }
        }
    }
    std::stable_sort(result.Events.begin(), result.Events.end(),
                     [](const TIcsEvent& a, const TIcsEvent& b) { return StartDay(a) < StartDay(b); });
    return result;
}

std::optional<std::int32_t> ParseIcsYear(std::string_view text) {
    if (text.empty() || text.size() > 4) return std::nullopt;
    std::int32_t year = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        year = year * 10 + (c - '0');
    }
    if (year < kMinYear || year > kMaxYear) return std::nullopt;
    return year;
}

TIcsFile IcsYearFile(std::int32_t year, TDateTime now, std::optional<std::int32_t> remindDays) {
    const std::shared_ptr<const THolidaySetup> setup = CurrentHolidays();
    const TIcsYear events = IcsYearEvents(year, &HolidayCalendarOf(*setup));
    TIcsFile file{WriteIcs(events.Events, LocalToUnixSeconds(now), IcsYearCalendarName(year), remindDays), {}};
    if (const TText note = UserFileNote(*setup); !note.empty()) file.Notes += "datecalc-cli: " + Utf16ToUtf8(note) + "\n";
    if (!events.Note.empty()) file.Notes += "datecalc-cli: " + events.Note + "\n";
    return file;
}

}  // namespace datecalc
