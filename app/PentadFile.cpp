#include "app/PentadFile.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "app/Holidays.h"
#include "core/Failure.h"
#include "core/Utf.h"

namespace datecalc {
namespace {

struct TLoaded {
    seasons::TPentadNames Names;
    TText Failure;  // empty when Names were read
};

TLoaded Load() {
    TLoaded loaded;
    const std::string path = FindShippedDataFile("pentads.txt");
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) {
        loaded.Failure = TText(u"找不到七十二候数据文件") + Utf8ToUtf16(path.empty() ? "share/datecalc/pentads.txt" : path);
        return loaded;
    }
    std::string bytes;
    TText error;
    if (!ReadDataFile(path, bytes, error)) {
        loaded.Failure = TText(u"七十二候数据文件有误：") + error;
        return loaded;
    }
    try {
        loaded.Names = seasons::ParsePentadNames(bytes, path);
    } catch (const TFailure& failure) {
        loaded.Failure = TText(u"七十二候数据文件有误：") + failure.Message();
    }
    return loaded;
}

}  // namespace

const seasons::TPentadNames& ShippedPentadNames() {
    static const TLoaded loaded = Load();
    if (!loaded.Failure.empty()) throw TFailure(loaded.Failure);
    return loaded.Names;
}

}  // namespace datecalc
