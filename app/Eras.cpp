#include "app/Eras.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>

#include "core/Failure.h"

namespace datecalc {
namespace {

namespace fs = std::filesystem;

// A data file larger than this is refused rather than read (the shipped one is about 240 kB).
constexpr std::uintmax_t kMaxEraFileBytes = 4u << 20;

std::mutex gMutex;
std::shared_ptr<const TEraSetup> gCurrent;

}  // namespace

std::string FindEraFile() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const fs::path dir = self.parent_path();
    const fs::path installed = dir / ".." / "share" / "datecalc" / "eras.txt";
    const fs::path deeper = dir / ".." / ".." / "share" / "datecalc" / "eras.txt";
    const bool useDeeper = !fs::is_regular_file(installed, ec) && fs::is_regular_file(deeper, ec);
    return (useDeeper ? deeper : installed).lexically_normal().string();
}

TEraSetup LoadEras(const std::string& path) {
    TEraSetup setup;
    if (path.empty()) {
        setup.Failure = u"找不到年号数据文件share/datecalc/eras.txt";
        return setup;
    }
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        setup.Failure = TText(u"找不到年号数据文件") + Utf8ToUtf16(path);
        return setup;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kMaxEraFileBytes) {
        setup.Failure = Utf8ToUtf16(path) + (ec ? TText(u": 无法读取") : TText(u": 文件过大"));
        return setup;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::ifstream in(path, std::ios::binary);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        setup.Failure = Utf8ToUtf16(path) + TText(u": 无法读取");
        return setup;
    }
    try {
        setup.Table = std::make_shared<const TEraTable>(ParseEraFile(bytes, path));
        setup.Issued = std::make_shared<const TIssuedCalendar>(BuildIssuedCalendar(*setup.Table));
    } catch (const TFailure& failure) {
        setup.Failure = failure.Message();
    }
    return setup;
}

std::shared_ptr<const TEraSetup> CurrentEras() {
    const std::lock_guard<std::mutex> lock(gMutex);
    if (!gCurrent) gCurrent = std::make_shared<const TEraSetup>(LoadEras(FindEraFile()));
    return gCurrent;
}

void ReplaceEras(std::shared_ptr<const TEraSetup> setup) {
    const std::lock_guard<std::mutex> lock(gMutex);
    gCurrent = std::move(setup);
}

}  // namespace datecalc
