#include "app/Eras.h"

#include <filesystem>
#include <mutex>
#include <system_error>

#include "app/Holidays.h"  // FindShippedDataFile, ReadDataFile
#include "core/Failure.h"

namespace datecalc {
namespace {

namespace fs = std::filesystem;

std::mutex gMutex;
std::shared_ptr<const TEraSetup> gCurrent;

}  // namespace

std::string FindEraFile() { return FindShippedDataFile("eras.txt"); }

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
    std::string bytes;
    if (!ReadDataFile(path, bytes, setup.Failure)) return setup;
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
