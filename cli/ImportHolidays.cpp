#include "cli/ImportHolidays.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>

#include "calendar/holiday/HolidayImport.h"
#include "app/SafeWrite.h"
#include "cli/Io.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

void Say(int fd, std::string_view text) { WriteAll(fd, text); }

int Refuse(int err, std::string_view reason) {
    Say(err, "datecalc-cli: " + std::string(reason) + "\n");
    return 1;
}

THolidayData ParseOrRefuse(const std::string& text, const std::string& name) { return ParseHolidayFile(text, name); }

constexpr std::int32_t kFewestWeekdaysOff = 5;
constexpr std::int32_t kMostWeekdaysOff = 40;

bool SameDays(const TImportedYear& a, const TImportedYear& b) {
    return std::equal(a.Entries.begin(), a.Entries.end(), b.Entries.begin(), b.Entries.end(),
                      [](const THolidayEntry& x, const THolidayEntry& y) {
                          return x.Day == y.Day && x.Kind == y.Kind && x.Name == y.Name;
                      });
}

}  // namespace

int ImportHolidays(const TImportRequest& request, TFileSteps& files, int out, int err) {
    if (request.UserFile.empty()) return Refuse(err, "找不到用户配置目录（HOME与XDG_CONFIG_HOME都未设置），未导入");

    // The files to import, every one read and checked before anything else.
    std::map<std::int32_t, TImportedYear> years;
    std::map<std::int32_t, std::string> fileOf;  // the file each year came from
    for (const std::string& file : request.Files) {
        std::string bytes;
        bool tooLarge = false;
        if (const int e = files.Read(file, kMaxImportBytes, bytes, tooLarge); e != 0)
            return Refuse(err, file + ": 无法读取：" + ErrnoReason(e) + "，未导入");
        if (tooLarge) return Refuse(err, file + ": 文件超过10 MiB，未导入");
        TImportedFile read;
        try {
            read = ReadHolidayImport(bytes, file);
        } catch (const TFailure& failure) {
            return Refuse(err, Utf16ToUtf8(failure.Message()) + "，未导入");
        }
        for (const std::string& note : read.Notes) Say(err, "datecalc-cli: " + note + "\n");
        for (TImportedYear& y : read.Years) {
            if (const auto had = years.find(y.Year); had != years.end()) {
                if (!SameDays(had->second, y))
                    return Refuse(err, fileOf[y.Year] + "与" + file + "都有" + std::to_string(y.Year) + "年的安排，两者不同，未导入");
                continue;  // the same days twice: the first file names them
            }
            fileOf[y.Year] = file;
            years.emplace(y.Year, std::move(y));
        }
    }
    // A year whose count of weekdays off no published arrangement has is likely a wrong file.
    for (const auto& [year, y] : years) {
        const std::int32_t off = WeekdaysOff(y);
        if (off >= kFewestWeekdaysOff && off <= kMostWeekdaysOff) continue;
        const std::string what = fileOf[year] + ": " + std::to_string(year) + "年有" + std::to_string(off) +
                                 "个工作日放假，通常在" + std::to_string(kFewestWeekdaysOff) + "至" +
                                 std::to_string(kMostWeekdaysOff) + "个之间";
        if (!request.Force) return Refuse(err, what + "，未导入（确认无误可加 --force）");
        Say(err, "datecalc-cli: " + what + "（--force：照样导入）\n");
    }

    // The shipped data, for the arrangement in force and to check the result.
    THolidayData shipped;
    {
        std::string bytes;
        bool tooLarge = false;
        if (const int e = files.Read(request.ShippedFile, kMaxImportBytes, bytes, tooLarge); e != 0 || tooLarge)
            return Refuse(err, "找不到节假日数据文件" + request.ShippedFile + (e != 0 ? "：" + ErrnoReason(e) : std::string()) + "，未导入");
        try {
            shipped = ParseHolidayFile(bytes, request.ShippedFile);
        } catch (const TFailure& failure) {
            return Refuse(err, Utf16ToUtf8(failure.Message()) + "，未导入");
        }
    }

    const std::string& user = request.UserFile;
    const std::string folder = FolderOf(user);
    int lock = -1;
    struct TUnlock {
        TFileSteps& Files;
        int& Fd;
        ~TUnlock() {
            if (Fd >= 0) Files.CloseLock(Fd);
        }
    } unlock{files, lock};
    if (!request.DryRun) {
        if (const int e = files.MakeFolders(folder); e != 0) return Refuse(err, "无法建立目录" + folder + "：" + ErrnoReason(e) + "，未导入");
        if (const int e = files.OpenLock(user + ".lock", lock); e != 0)
            return Refuse(err, "无法打开锁文件" + user + ".lock：" + ErrnoReason(e) + "，未导入");
        bool busy = false;
        if (const int e = files.TryLock(lock, busy); e != 0) return Refuse(err, "无法锁定" + user + ".lock：" + ErrnoReason(e) + "，未导入");
        if (busy) {
            Say(err, "datecalc-cli: 另一个导入正在写入" + user + "，等待其完成\n");
            if (const int e = files.Lock(lock); e != 0) return Refuse(err, "无法锁定" + user + ".lock：" + ErrnoReason(e) + "，未导入");
        }
    }

    // The user's file as it is now (under the lock), and the arrangement in force.
    std::string current;
    {
        bool tooLarge = false;
        const int e = files.Read(user, kMaxImportBytes, current, tooLarge);
        if (e != 0 && e != ENOENT) return Refuse(err, user + ": 无法读取：" + ErrnoReason(e) + "，未导入");
        if (tooLarge) return Refuse(err, user + ": 文件超过10 MiB，未导入");
    }
    std::optional<THolidayCalendar> inForce;
    try {
        inForce.emplace(MergeHolidayData(shipped, ParseOrRefuse(current, user)));
    } catch (const TFailure& failure) {
        return Refuse(err, "用户节假日文件有误，未导入：" + Utf16ToUtf8(failure.Message()));
    }

    std::vector<TImportedYear> list;
    std::string shown;
    for (auto& [year, y] : years) {
        for (const TText& line : DiffLines(DiffArrangement(*inForce, y))) shown += Utf16ToUtf8(line) + "\n";
        list.push_back(std::move(y));
    }
    const std::string text = ReplaceYears(current, list, request.Today);
    try {
        MergeHolidayData(shipped, ParseHolidayFile(text, user));
    } catch (const TFailure& failure) {
        return Refuse(err, "导入后的用户节假日文件与内置数据冲突，未写入：" + Utf16ToUtf8(failure.Message()));
    }
    Say(out, shown);
    if (request.DryRun) {
        Say(out, "试运行：未写入" + user + "\n");
        return 0;
    }
    if (text == current) {
        Say(out, "没有变化，未写入" + user + "\n");
        return 0;
    }
    if (const std::optional<TWriteFailure> failure = SafeWrite(files, user, text)) {
        return Refuse(err, "写入失败：" + failure->Reason + (failure->Replaced ? std::string() : "；" + user + "未改动"));
    }
    std::string done = "已写入" + user + "：";
    for (std::size_t i = 0; i < list.size(); ++i) done += (i ? "、" : "") + std::to_string(list[i].Year) + "年";
    Say(out, done + "\n");
    return 0;
}

}  // namespace datecalc
