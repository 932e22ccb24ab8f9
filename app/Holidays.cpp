#include "app/Holidays.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>

#include "app/Rows.h"
#include "core/DateTime.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

namespace fs = std::filesystem;

// A data file larger than this is refused rather than read (the shipped holiday file is about
// 20 kB, the era table about 240 kB).
constexpr std::uintmax_t kMaxDataFileBytes = 4u << 20;

fs::path ExecutableDir() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path();
}

std::mutex gMutex;
std::shared_ptr<const THolidaySetup> gCurrent;

}  // namespace

bool ReadDataFile(const std::string& path, std::string& bytes, TText& error) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kMaxDataFileBytes) {
        error = Utf8ToUtf16(path) + (ec ? TText(u": 无法读取") : TText(u": 文件过大"));
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    bytes.assign(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        error = Utf8ToUtf16(path) + TText(u": 无法读取");
        return false;
    }
    return true;
}

std::string FindShippedDataFile(std::string_view name) {
    const fs::path dir = ExecutableDir();
    if (dir.empty()) return {};
    const fs::path installed = dir / ".." / "share" / "datecalc" / name;
    const fs::path deeper = dir / ".." / ".." / "share" / "datecalc" / name;
    std::error_code ec;
    const bool useDeeper = !fs::is_regular_file(installed, ec) && fs::is_regular_file(deeper, ec);
    return (useDeeper ? deeper : installed).lexically_normal().string();
}

std::string UserConfigFile(std::string_view name) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    fs::path config;
    if (xdg != nullptr && fs::path(xdg).is_absolute()) config = xdg;
    else if (home != nullptr && *home != '\0') config = fs::path(home) / ".config";
    return config.empty() ? std::string() : (config / "datecalc" / name).string();
}

THolidayFiles FindHolidayFiles() {
    THolidayFiles files;
    files.Shipped = FindShippedDataFile("holidays.txt");
    files.User = UserConfigFile("holidays.txt");
    return files;
}

THolidaySetup LoadHolidays(const THolidayFiles& files) {
    THolidaySetup setup;
    if (files.Shipped.empty()) {
        setup.Failure = u"找不到节假日数据文件share/datecalc/holidays.txt";
        return setup;
    }
    std::error_code ec;
    if (!fs::exists(files.Shipped, ec)) {
        setup.Failure = TText(u"找不到节假日数据文件") + Utf8ToUtf16(files.Shipped);
        return setup;
    }
    THolidayData data;
    try {
        std::string bytes;
        if (!ReadDataFile(files.Shipped, bytes, setup.Failure)) return setup;
        data = ParseHolidayFile(bytes, files.Shipped);
    } catch (const TFailure& failure) {
        setup.Failure = failure.Message();
        return setup;
    }
    if (!files.User.empty() && fs::exists(files.User, ec)) {
        try {
            std::string bytes;
            if (ReadDataFile(files.User, bytes, setup.Warning)) {
                data = MergeHolidayData(data, ParseHolidayFile(bytes, files.User));
            }
        } catch (const TFailure& failure) {
            setup.Warning = failure.Message();
        }
    }
    setup.Calendar = std::make_shared<const THolidayCalendar>(std::move(data));
    return setup;
}

TText MissingArrangementNotice(std::int64_t today, const THolidaySetup& setup) {
    if (!setup.Calendar || today < kMinDayNumber || today > kMaxDayNumber) return {};
    const TDateParts date = CivilFromDayNumber(today);
    const std::int32_t year = date.Month == 12 ? date.Year + 1 : date.Year;
    if (year < kFirstStatutoryYear || year > kMaxYear || setup.Calendar->Data().Years.count(year) != 0) return {};
    return FormatText(u"%d年放假安排尚未收录，可用 datecalc-cli --import-holidays 导入", {std::int64_t{year}});
}

TText HolidayRowNotice(std::int32_t index, const TClock& clock) {
    if (index < 0 || index >= kRowCount) return {};
    const TCalculation handler = kRows[index].Handler;
    if (handler != CalcOfficialWorkingDaysLater && handler != CalcOfficialWorkingDaysBetween && handler != CalcHolidayArrangement)
        return {};
    return MissingArrangementNotice(DayNumberOf(Today(clock)), *CurrentHolidays());
}

const THolidayCalendar& HolidayCalendarOf(const THolidaySetup& setup) {
    if (!setup.Calendar) throw TFailure(setup.Failure);
    return *setup.Calendar;
}

TText UserFileNote(const THolidaySetup& setup) {
    if (setup.Warning.empty()) return {};
    TText note(kUserFileIgnoredPrefix);
    note.append(setup.Warning);
    return note;
}

TText HolidayDataNote(const THolidaySetup& setup) {
    return setup.Calendar ? UserFileNote(setup) : setup.Failure;
}

std::shared_ptr<const THolidaySetup> CurrentHolidays() {
    const std::lock_guard<std::mutex> lock(gMutex);
    if (!gCurrent) gCurrent = std::make_shared<const THolidaySetup>(LoadHolidays(FindHolidayFiles()));
    return gCurrent;
}

void ReplaceHolidays(std::shared_ptr<const THolidaySetup> setup) {
    const std::lock_guard<std::mutex> lock(gMutex);
    gCurrent = std::move(setup);
}

}  // namespace datecalc
