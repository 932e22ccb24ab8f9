#include "app/SaveFile.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>

#include "core/Failure.h"
#include "core/Utf.h"

namespace datecalc {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, int error) {
    TText message(u"无法保存文件“");
    message.append(Utf8ToUtf16(path.string())).append(u"”：").append(SaveErrorReason(error));
    throw TFailure(std::move(message));
}

// Closes the file and removes it unless released: the temporary file of a failed save.
class TTemporary {
public:
    TTemporary(std::FILE* file, std::filesystem::path path) : file_(file), path_(std::move(path)) {}
    TTemporary(const TTemporary&) = delete;
    TTemporary& operator=(const TTemporary&) = delete;
    ~TTemporary() {
        if (file_ != nullptr) std::fclose(file_);
        if (!kept_) {
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
        }
    }
    // Closes the file; the error number of a failed close, else 0.
    int Close() {
        std::FILE* file = std::exchange(file_, nullptr);
        errno = 0;
        if (std::fclose(file) != 0) return errno != 0 ? errno : EIO;
        return 0;
    }
    void Keep() { kept_ = true; }

private:
    std::FILE* file_;
    std::filesystem::path path_;
    bool kept_ = false;
};

}  // namespace

TText SaveErrorReason(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return u"没有写入权限";
        case ENOENT: return u"文件夹不存在";
        case ENOTDIR: return u"路径中有一项不是文件夹";
        case EISDIR: return u"同名的文件夹已存在";
        case EROFS: return u"文件系统只读";
        case ENOSPC: return u"磁盘空间不足";
#ifdef EDQUOT
        case EDQUOT: return u"超出磁盘配额";
#endif
        case ENAMETOOLONG: return u"文件名太长";
        case EIO: return u"读写出错";
        default: return TText(u"系统错误代码").append(Utf8ToUtf16(std::to_string(error)));
    }
}

void SaveFileWhole(const std::filesystem::path& path, std::string_view bytes) {
    if (path.filename().empty()) Fail(path, EISDIR);
    const std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    // A name of its own in the same folder, so that the rename stays within one file system; "wx"
    // creates it only when no file has that name.
    const auto seed = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::FILE* file = nullptr;
    std::filesystem::path temporary;
    int error = EEXIST;
    for (unsigned attempt = 0; attempt < 100 && file == nullptr && error == EEXIST; ++attempt) {
        std::string name(1, '.');
        name.append(path.filename().string()).append(1, '.');
        name.append(std::to_string((seed + attempt) % 1'000'000'007)).append(".tmp");
        temporary = folder / name;
        errno = 0;
        file = std::fopen(temporary.c_str(), "wbx");
        error = file == nullptr ? (errno != 0 ? errno : EIO) : 0;
    }
    if (file == nullptr) Fail(path, error);
    TTemporary guard(file, temporary);
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        Fail(path, errno != 0 ? errno : EIO);
    }
    errno = 0;
    if (std::fflush(file) != 0) Fail(path, errno != 0 ? errno : EIO);
    if (const int closeError = guard.Close(); closeError != 0) Fail(path, closeError);
    std::error_code renamed;
    std::filesystem::rename(temporary, path, renamed);
    if (renamed) Fail(path, renamed.value());
    guard.Keep();
}

}  // namespace datecalc
