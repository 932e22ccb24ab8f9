#include "app/SafeWrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/Utf.h"

namespace datecalc {

namespace fs = std::filesystem;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}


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

int TFileSteps::MakeFolders(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return ec.value();
    return fs::is_directory(folder, ec) ? 0 : ENOTDIR;
}

int TFileSteps::OpenLock(const std::string& path, int& fd) {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    return fd < 0 ? errno : 0;
}

int TFileSteps::TryLock(int fd, bool& busy) {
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

int TFileSteps::Lock(int fd) {
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

void TFileSteps::CloseLock(int fd) { ::close(fd); }

int TFileSteps::Read(const std::string& path, std::uint64_t limit, std::string& bytes, bool& tooLarge) {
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

int TFileSteps::CreateTemp(std::string& path, int& fd) {
    fd = ::mkostemp(path.data(), O_CLOEXEC);
    return fd < 0 ? errno : 0;
}

int TFileSteps::Write(int fd, std::string_view bytes) {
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

int TFileSteps::Sync(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

int TFileSteps::Close(int fd) { return ::close(fd) == 0 ? 0 : errno; }

int TFileSteps::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int TFileSteps::SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result == EINVAL ? 0 : result;  // a file system that cannot flush a folder
}

void TFileSteps::Remove(const std::string& path) { ::unlink(path.c_str()); }

TFileSteps& SystemFileSteps() {
    static TFileSteps files;
    return files;
}

namespace {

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

}  // namespace

// Writes `text` over `path` through a temporary file in the same folder, with the old file's
// permissions (for a new file, 0666 less the umask, as any file the user creates). A symbolic
// link stays a link: the file it leads to is written, beside itself.
std::optional<TWriteFailure> SafeWrite(TFileSteps& files, const std::string& link, const std::string& text) {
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

TText RewriteLocked(TFileSteps& files, const std::string& path, std::uint64_t limit,
                    const std::function<TText(std::string& text)>& edit) {
    const auto say = [](const std::string& text) { return Utf8ToUtf16(text); };
    const std::string folder = FolderOf(path);
    if (const int e = files.MakeFolders(folder); e != 0) return say("无法建立目录" + folder + "：" + ErrnoReason(e));
    int lock = -1;
    if (const int e = files.OpenLock(path + ".lock", lock); e != 0)
        return say("无法打开锁文件" + path + ".lock：" + ErrnoReason(e));
    struct TUnlock {
        TFileSteps& Files;
        int Fd;
        ~TUnlock() { Files.CloseLock(Fd); }
    } unlock{files, lock};
    if (const int e = files.Lock(lock); e != 0) return say("无法锁定" + path + ".lock：" + ErrnoReason(e));
    std::string text;
    bool tooLarge = false;
    const int e = files.Read(path, limit, text, tooLarge);
    if (e != 0 && e != ENOENT) return say(path + ": 无法读取：" + ErrnoReason(e));
    if (tooLarge) return say(path + ": 文件过大");
    const std::string before = text;
    if (TText refused = edit(text); !refused.empty()) return refused;
    if (text == before) return {};
    if (const std::optional<TWriteFailure> failure = SafeWrite(files, path, text)) {
        return say("写入失败：" + failure->Reason + (failure->Replaced ? std::string() : "；" + path + "未改动"));
    }
    return {};
}

}  // namespace datecalc
