#include "cli/Anniversaries.h"

#include <vector>

#include "app/AnniversaryList.h"
#include "app/Ics.h"
#include "app/StrictInput.h"
#include "app/LunarDays.h"
#include "cli/Io.h"
#include "core/Utf.h"

namespace datecalc {
namespace {

void Say(int fd, std::u16string_view text) { WriteAll(fd, "datecalc-cli: " + Utf16ToUtf8(text) + "\n"); }

// The list in the file, its problems said on err; nullopt (the reason said) when it cannot be read.
std::optional<TAnniversaryList> Load(const std::string& path, int err) {
    if (path.empty()) {
        Say(err, u"找不到用户配置目录（HOME与XDG_CONFIG_HOME都未设置）");
        return std::nullopt;
    }
    TAnniversaryFile file = LoadAnniversaryFile(path, SystemFileSteps());
    if (!file.Failure.empty()) {
        Say(err, file.Failure);
        return std::nullopt;
    }
    for (const TText& problem : file.List.Problems) Say(err, problem);
    return std::move(file.List);
}

void WriteLines(const std::vector<TUpcoming>& list, std::int64_t today, int out) {
    std::string text;
    for (const TUpcoming& u : list) text += Utf16ToUtf8(UpcomingLine(u, today)) + "\n";
    WriteAll(out, text);
}

// The words of a line or a name, joined by single blanks.
TText Joined(std::span<const std::string_view> words) {
    std::string text;
    for (const std::string_view w : words) text.append(text.empty() ? "" : " ").append(w);
    return Utf8ToUtf16(text);
}

}  // namespace

TUpcomingReport UpcomingReport(const std::string& path, std::optional<std::int32_t> days, std::int64_t today) {
    TUpcomingReport report;
    if (path.empty()) {
        report.Failure = u"找不到用户配置目录（HOME与XDG_CONFIG_HOME都未设置）";
        return report;
    }
    TAnniversaryFile file = LoadAnniversaryFile(path, SystemFileSteps());
    if (!file.Failure.empty()) {
        report.Failure = std::move(file.Failure);
        return report;
    }
    report.Problems = std::move(file.List.Problems);
    for (const TUpcoming& u : DueOf(file.List, today, days)) report.Lines.push_back(UpcomingLine(u, today));
    return report;
}

int ShowUpcoming(const std::string& path, std::optional<std::int32_t> days, std::int64_t today, int out, int err) {
    const TUpcomingReport report = UpcomingReport(path, days, today);
    if (!report.Failure.empty()) {
        Say(err, report.Failure);
        return 1;
    }
    for (const TText& problem : report.Problems) Say(err, problem);
    std::string text;
    for (const TText& line : report.Lines) text += Utf16ToUtf8(line) + "\n";
    WriteAll(out, text);
    return 0;
}

std::optional<int> EditAnniversaries(const std::string& path, TFileSteps& files, std::span<const std::string_view> args,
                                     std::int64_t today, int out, int err) {
    if (args.empty()) return std::nullopt;
    const std::string_view what = args.front();
    const std::span<const std::string_view> rest = args.subspan(1);
    if (what == "list" && rest.empty()) {
        const std::optional<TAnniversaryList> list = Load(path, err);
        if (!list) return 1;
        if (list->Entries.empty()) Say(err, Utf8ToUtf16("纪念日本中还没有纪念日：" + path));
        WriteLines(UpcomingOf(*list, today), today, out);
        return 0;
    }
    if ((what != "add" && what != "remove") || rest.empty()) return std::nullopt;
    if (path.empty()) {
        Say(err, u"找不到用户配置目录（HOME与XDG_CONFIG_HOME都未设置）");
        return 1;
    }
    const TText words = Joined(rest);
    const bool adding = what == "add";
    const TText refused = EditAnniversaryFile(path, files, [&](std::string& text) {
        return adding ? AddAnniversary(text, words) : RemoveAnniversary(text, TrimBlanks(words));
    });
    if (!refused.empty()) {
        Say(err, refused);
        return 1;
    }
    const std::string done = adding ? "已添加到" + path + "：" : "已从" + path + "删除：";
    WriteAll(out, done + Utf16ToUtf8(TrimBlanks(words)) + "\n");
    return 0;
}

int ExportAnniversaries(const std::string& path, std::int32_t years, TDateTime now, std::optional<std::int32_t> remind,
                        int out, int err) {
    const std::optional<TAnniversaryList> list = Load(path, err);
    if (!list) return 1;
    const std::string ics = AnniversaryListIcs(*list, now, years, remind);
    if (ics.empty()) {
        Say(err, u"纪念日本中没有可导出的纪念日");
        return 1;
    }
    WriteAll(out, ics);
    return 0;
}

}  // namespace datecalc
