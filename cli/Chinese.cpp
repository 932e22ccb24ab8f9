#include "cli/Chinese.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "cli/Synopsis.h"

namespace datecalc {
namespace {

// One line of the usage text after the forms of the command line (cli/Synopsis.h) a line of the
// English one; an option added there gets its line here.
constexpr std::string_view kUsageZh =
    "CALC 是功能列表的行号 0..LAST（十进制；-1 表示不选任何一行），或该行的列表文字。\n"
    "PARAM1、PARAM2 即窗口的参数一、参数二，每行一个值；写作 \"-\" 的参数从标准输入读取。\n"
    "--now（或 --now=VALUE）固定本地时钟；--uptime-ms（或 --uptime-ms=N）给出系统启动以来的毫秒数，\n"
    "0..18446744073709551615。\n"
    "--ics（或 --ics=YEAR）把 YEAR（1..9999）的节气、节日和法定节假日写成 iCalendar 文件；其后跟\n"
    "CALC 及其参数时，把该行的答案写成日历事件（有事件的行：EVENTS）。\n"
    "--remind DAYS（0..365）给每个事件加一个提前 DAYS 天、09:00 的提醒（0：当天）：全天事件按本地\n"
    "时间，有时刻的事件按北京时间（UTC+8）；公元1年以前的提醒不加。\n"
    "--ask（或 --ask=QUESTION）回答一个中文日期问题（下周三是几号、距离春节还有几天），并在标准错误上\n"
    "写出所用的行；\"-\" 从标准输入每行读一个问题。退出状态：0 全部回答，2 有问题没读懂，1 有计算失败\n"
    "或拒绝了输入。\n"
    "--import-holidays 读入公布的放假调休安排（开放数据集每年一个的 JSON，或 iCalendar 文件），按年列出\n"
    "改动，再把这些年写入用户的节假日文件；--dry-run 只列出改动；--force 接受工作日放假少于5天或多于\n"
    "40天的年份（否则拒绝）。\n"
    "--upcoming 列出用户纪念日本（节假日文件旁的 anniversaries.txt）中 DAYS 天内（0..365；不写 DAYS\n"
    "时各按自己的 提前= 天数）到来的纪念日，每个一行；\n"
    "--anniversaries 列出、添加（一行，如：农历19600815 妈妈生日 提前=3）或按名称删除纪念日；\n"
    "--ics anniversaries 写出每个纪念日此后 YEARS 次（1..200，默认5）的日期。\n"
    "--ask 也能按名称找到纪念日（妈妈生日还有几天）。\n"
    "--json 不写文字，而写一个 JSON 文档：所用的行、参数、参数一的每一行及其答案各行和字段、附注、错误和\n"
    "退出状态（用错命令行或计算失败时也是如此，退出状态相同）；可与 CALC、--ask 和 --upcoming 同用。\n"
    "--export-holidays（或 --export-holidays=YEAR）把 YEAR 年公布的放假日和调休上班日写成开放数据集的\n"
    "JSON 格式，即 --import-holidays 读入的格式。\n"
    "参数、标准输入和标准输出无论区域设置如何都是 UTF-8；开头的字节顺序标记会去掉，不是 UTF-8 的字节\n"
    "读作 U+FFFD。\n";

struct TTranslation {
    std::string_view English;
    std::string_view Chinese;
};

// Layout: the English problem as the command line says it, then its Chinese; "{}" a value.
constexpr std::array kProblems = {
    TTranslation{"missing CALC", "缺少 CALC"},
    TTranslation{"too many parameters", "参数过多"},
    TTranslation{"only one parameter can be read from standard input", "只能有一个参数从标准输入读取"},
    TTranslation{"CALC must be -1, 0..{} or a row's list text", "CALC 应为 -1、0..{} 或某一行的列表文字"},
    TTranslation{"unknown option {}", "不认识的选项 {}"},
    TTranslation{"{} needs a value", "{} 后面缺少值"},
    TTranslation{"{} takes no other option", "{} 不能与其他选项同用"},
    TTranslation{"--now takes yyyymmdd or yyyymmdd:hhnnss of a real date and time",
                 "--now 应为实有的日期或日期时间：yyyymmdd 或 yyyymmdd:hhnnss"},
    TTranslation{"--uptime-ms takes a whole number 0..18446744073709551615", "--uptime-ms 应为整数 0..18446744073709551615"},
    TTranslation{"--remind takes a number of days 0..365", "--remind 的天数应为 0..365"},
    TTranslation{"--remind needs --ics", "--remind 要与 --ics 同用"},
    TTranslation{"--upcoming takes a number of days 0..365", "--upcoming 的天数应为 0..365"},
    TTranslation{"--upcoming takes at most DAYS", "--upcoming 后面最多只有 DAYS"},
    TTranslation{"--upcoming and --anniversaries exclude each other", "--upcoming 与 --anniversaries 不能同用"},
    TTranslation{"--anniversaries takes list, add LINE or remove NAME", "--anniversaries 后面应为 list、add LINE 或 remove NAME"},
    TTranslation{"--ask and --ics exclude each other", "--ask 与 --ics 不能同用"},
    TTranslation{"--ask and --import-holidays exclude each other", "--ask 与 --import-holidays 不能同用"},
    TTranslation{"--ask takes no CALC", "--ask 后面不能再有 CALC"},
    TTranslation{"--import-holidays and --ics cannot be combined", "--import-holidays 与 --ics 不能同用"},
    TTranslation{"--import-holidays needs at least one FILE", "--import-holidays 至少要有一个 FILE"},
    TTranslation{"--dry-run goes with --import-holidays", "--dry-run 只能与 --import-holidays 同用"},
    TTranslation{"--force goes with --import-holidays", "--force 只能与 --import-holidays 同用"},
    TTranslation{"--ics anniversaries takes at most YEARS", "--ics anniversaries 后面最多只有 YEARS"},
    TTranslation{"--ics anniversaries takes YEARS 1..200", "--ics anniversaries 的 YEARS 应为 1..200"},
    TTranslation{"--ics takes a year 1..9999, or CALC and its parameters", "--ics 后面应为年份 1..9999，或 CALC 及其参数"},
    TTranslation{"--ics {} names both the year {} and row {}: write --ics {} for the year, --ics {} PARAM1 for the row",
                 "--ics {} 既可指{}年也可指第{}行：指年份请写 --ics {}，指该行请写 --ics {} PARAM1"},
    TTranslation{"--ics CALC takes a row with calendar events: {}", "--ics CALC 只能用于有日历事件的行：{}"},
    TTranslation{"--json goes with CALC, --ask, --upcoming or --export-holidays",
                 "--json 只能与 CALC、--ask、--upcoming 或 --export-holidays 同用"},
    TTranslation{"--export-holidays takes a year 1..9999", "--export-holidays 的年份应为 1..9999"},
};

// The values in text where pattern's "{}" stand, or nullopt when text does not have its shape.
// Each value is the shortest that lets the rest match, as the patterns' literal parts are distinct.
std::optional<std::vector<std::string_view>> Match(std::string_view pattern, std::string_view text) {
    std::vector<std::string_view> values;
    std::size_t hole = pattern.find("{}");
    if (!text.starts_with(pattern.substr(0, hole))) return std::nullopt;
    if (hole == std::string_view::npos) return text.size() == pattern.size() ? std::optional(values) : std::nullopt;
    text.remove_prefix(hole);
    pattern.remove_prefix(hole + 2);
    while (true) {
        hole = pattern.find("{}");
        const std::string_view literal = pattern.substr(0, hole);
        if (hole == std::string_view::npos) {
            if (!text.ends_with(literal) || text.size() == literal.size()) return std::nullopt;
            values.push_back(text.substr(0, text.size() - literal.size()));
            return values;
        }
        const std::size_t at = literal.empty() ? std::string_view::npos : text.find(literal, 1);
        if (at == std::string_view::npos) return std::nullopt;
        values.push_back(text.substr(0, at));
        text.remove_prefix(at + literal.size());
        pattern.remove_prefix(hole + 2);
    }
}

std::string Fill(std::string_view pattern, const std::vector<std::string_view>& values) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t hole; (hole = pattern.find("{}")) != std::string_view::npos; pattern.remove_prefix(hole + 2)) {
        out += pattern.substr(0, hole);
        if (next < values.size()) out += values[next++];
    }
    out += pattern;
    return out;
}

}  // namespace

bool ChineseLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* v : {lcAll, lcMessages, lang}) {
        if (v != nullptr && *v != '\0') return std::string_view(v).starts_with("zh");
    }
    return false;
}

bool ChineseMessages() {
    return ChineseLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string ChineseUsage() {
    return SynopsisText("用法：", 6) + std::string(kUsageZh);
}

std::string ChineseProblem(std::string_view english) {
    for (const TTranslation& t : kProblems) {
        if (const auto values = Match(t.English, english)) return Fill(t.Chinese, *values);
    }
    return std::string(english);
}

}  // namespace datecalc
