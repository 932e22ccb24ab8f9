#pragma once
// Saving a whole file so that nothing half-written is ever left under its name: the bytes go to a
// new temporary file in the same folder, which then takes the name in one rename. A reader sees the
// old file or the new one, never part of either.
//
//   SaveFileWhole("/home/me/纪念日倒计时天数.ics", text);       // the file holds text
//   SaveFileWhole("/nonexistent/x.ics", text)                   // throws TFailure:
//       // u"无法保存文件“/nonexistent/x.ics”：文件夹不存在"
//
// Error policy: any failure (the folder cannot be written, the disk is full, the name is a folder)
// throws TFailure with a Chinese message naming the file and the reason; the temporary file is
// removed and the file of that name, if any, is left as it was.
#include <filesystem>
#include <string_view>

#include "core/Text.h"

namespace datecalc {

void SaveFileWhole(const std::filesystem::path& path, std::string_view bytes);

// The reason for a system error number, in Chinese: ENOSPC gives u"磁盘空间不足".
TText SaveErrorReason(int error);

}  // namespace datecalc
