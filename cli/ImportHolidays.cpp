#include "cli/ImportHolidays.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "calendar/holiday/HolidayImport.h"
#include "cli/Io.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

namespace fs = std::filesystem;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void Say(int fd, std::string_view text) { WriteAll(fd, text); }

int Refuse(int err, std::string_view reason) {
    Say(err, "datecalc-cli: " + std::string(reason) + "\n");
    return 1;
}

}  // namespace

std::string ErrnoReason(int error) {
    switch (error) {
        case ENOSPC: return "磁盘空间不足";
#ifdef EDQUOT
        case EDQUOT: return "超出磁盘配额";
#endif
        case EACCES:
        case EPERM: return "没有权限";
        case EROFS: return "文件系统只读";
        case ENOENT: return "文件或目录不存在";
        case ENOTDIR: return "路径中有一项不是目录";
        case EISDIR: return "是一个目录";
        case EIO: return "输入输出错误";
        case EEXIST: return "已存在";
        case ENAMETOOLONG: return "文件名过长";
        case EMFILE:
        case ENFILE: return "打开的文件过多";
        case ENOMEM: return "内存不足";
        default: return "系统错误（errno " + std::to_string(error) + "）";
    }
}

int TImportFiles::MakeFolders(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return ec.value();
    return fs::is_directory(folder, ec) ? 0 : ENOTDIR;
}

int TImportFiles::OpenLock(const std::string& path, int& fd) {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    return fd < 0 ? errno : 0;
}

int TImportFiles::TryLock(int fd, bool& busy) {
    busy = false;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) {
            busy = true;
            return 0;
        }
        return errno;
    }
    return 0;
}

int TImportFiles::Lock(int fd) {
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

void TImportFiles::CloseLock(int fd) { ::close(fd); }

int TImportFiles::Read(const std::string& path, std::uint64_t limit, std::string& bytes, bool& tooLarge) {
    tooLarge = false;
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        const int e = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        return e;
    }
    char buf[1 << 16];
    while (true) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int e = errno;
            ::close(fd);
            return e;
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > limit) {
            tooLarge = true;
            break;
        }
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return 0;
}

int TImportFiles::CreateTemp(std::string& path, int& fd) {
    fd = ::mkostemp(path.data(), O_CLOEXEC);
    return fd < 0 ? errno : 0;
}

int TImportFiles::Write(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

int TImportFiles::Sync(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

int TImportFiles::Close(int fd) { return ::close(fd) == 0 ? 0 : errno; }

int TImportFiles::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int TImportFiles::SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result == EINVAL ? 0 : result;  // a file system that cannot flush a folder
}

void TImportFiles::Remove(const std::string& path) { ::unlink(path.c_str()); }

TImportFiles& SystemImportFiles() {
    static TImportFiles files;
    return files;
}

namespace {

struct TWriteFailure {
    std::string Reason;
    bool Replaced;  // the new file is in place (only the folder's flush failed)
};

// The file a symbolic link leads to, link after link (at most 40, as the system follows them); the
// path itself when it is no link or cannot be read as one.
std::string LinkTarget(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) break;
        target.resize(static_cast<std::size_t>(n));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    return path;
}

// Writes `text` over `path` through a temporary file in the same folder, with the old file's
// permissions (for a new file, 0666 less the umask, as any file the user creates). A symbolic
// link stays a link: the file it leads to is written, beside itself.
std::optional<TWriteFailure> SafeWrite(TImportFiles& files, const std::string& link, const std::string& text) {
    const std::string path = LinkTarget(link);
    const std::string folder = FolderOf(path);
    struct stat old {};
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~mask);
    std::string temp = path + ".XXXXXX";
    int fd = -1;
    if (const int e = files.CreateTemp(temp, fd); e != 0)
        return TWriteFailure{"无法在" + folder + "中建立临时文件：" + ErrnoReason(e), false};
    const auto fail = [&](std::string_view step, int e, bool open) {
        if (open) files.Close(fd);
        files.Remove(temp);
        return TWriteFailure{std::string(step) + temp + "：" + ErrnoReason(e), false};
    };
    if (const int e = files.Write(fd, text); e != 0) return fail("写入", e, true);
    if (::fchmod(fd, mode) != 0) return fail("设置权限", errno, true);
    if (const int e = files.Sync(fd); e != 0) return fail("写入磁盘", e, true);
    if (const int e = files.Close(fd); e != 0) return fail("写入磁盘", e, false);
    if (const int e = files.Rename(temp, path); e != 0) return fail("改名", e, false);
    if (const int e = files.SyncFolder(folder); e != 0)
        return TWriteFailure{"已替换" + path + "，但目录" + folder + "未能写入磁盘：" + ErrnoReason(e), true};
    return std::nullopt;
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

int ImportHolidays(const TImportRequest& request, TImportFiles& files, int out, int err) {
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
        TImportFiles& Files;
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
