#pragma once
// A data file shipped with the program (share/datecalc/<name>, found as app/Holidays.h finds the
// holiday file), read once and parsed; what went wrong is kept as the message to give on each use.
//
//   static const auto loaded = LoadShippedData<seasons::TPentadNames>("pentads.txt", u"七十二候",
//                                                                     seasons::ParsePentadNames);
//   if (!loaded.Failure.empty()) throw TFailure(loaded.Failure);
//
// Failure: u"找不到<what>数据文件<path>" when the file is missing, u"<what>数据文件有误：<reason>" when
// it cannot be read or the parser throws TFailure; empty when Value was read.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "app/Holidays.h"
#include "core/Failure.h"
#include "core/Text.h"
#include "core/Utf.h"

namespace datecalc {

template <class T>
struct TShippedData {
    T Value{};
    TText Failure;
};

// parse(bytes, path) -> T, throwing TFailure for a malformed file.
template <class T, class TParse>
TShippedData<T> LoadShippedData(const std::string& fileName, std::u16string_view what, TParse&& parse) {
    TShippedData<T> loaded;
    const std::string path = FindShippedDataFile(fileName);
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) {
        loaded.Failure = TText(u"找不到").append(what).append(u"数据文件") +
                         Utf8ToUtf16(path.empty() ? "share/datecalc/" + fileName : path);
        return loaded;
    }
    const TText malformed = TText(what).append(u"数据文件有误：");
    std::string bytes;
    TText error;
    if (!ReadDataFile(path, bytes, error)) {
        loaded.Failure = malformed + error;
        return loaded;
    }
    try {
        loaded.Value = parse(bytes, path);
    } catch (const TFailure& failure) {
        loaded.Failure = malformed + failure.Message();
    }
    return loaded;
}

}  // namespace datecalc
