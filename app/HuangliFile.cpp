#include "app/HuangliFile.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "app/Holidays.h"
#include "core/Failure.h"
#include "core/Utf.h"

namespace datecalc {
namespace {

struct TLoaded {
    huangli::TRuleBook Book;
    TText Failure;  // empty when Book was read
};

TLoaded Load() {
    TLoaded loaded;
    const std::string path = FindShippedDataFile("huangli.txt");
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) {
        loaded.Failure = TText(u"找不到黄历数据文件") + Utf8ToUtf16(path.empty() ? "share/datecalc/huangli.txt" : path);
        return loaded;
    }
    std::string bytes;
    TText error;
    if (!ReadDataFile(path, bytes, error)) {
        loaded.Failure = TText(u"黄历数据文件有误：") + error;
        return loaded;
    }
    try {
        loaded.Book = huangli::ParseRuleBook(bytes, path);
    } catch (const TFailure& failure) {
        loaded.Failure = TText(u"黄历数据文件有误：") + failure.Message();
    }
    return loaded;
}

}  // namespace

const huangli::TRuleBook& ShippedRuleBook() {
    static const TLoaded loaded = Load();
    if (!loaded.Failure.empty()) throw TFailure(loaded.Failure);
    return loaded.Book;
}

}  // namespace datecalc
