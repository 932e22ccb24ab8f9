// The floor for a batch over dated lines: read the lines, parse eight digits, one table look-up,
// write a fixed-format line, nothing else. Whole-program runs of datecalc-cli are measured against
// this on the same input (tools/bench.sh).
#include <cstdio>
#include <string>

namespace {

constexpr const char* kMonthNames[1 + 12] = {"", "一月", "二月", "三月", "四月", "五月", "六月",
                                             "七月", "八月", "九月", "十月", "冬月", "腊月"};

}  // namespace

int main() {
    std::string in;
    char buf[1 << 16];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, stdin)) > 0) in.append(buf, n);
    std::string out;
    out.reserve(in.size() * 3);
    std::size_t pos = 0;
    while (pos < in.size()) {
        std::size_t end = in.find('\n', pos);
        if (end == std::string::npos) end = in.size();
        if (end - pos >= 8) {
            const char* p = in.data() + pos;
            const int month = (p[4] - '0') * 10 + (p[5] - '0');
            out.append(p, 4);
            out += '-';
            out.append(p + 4, 2);
            out += '-';
            out.append(p + 6, 2);
            out += '\t';
            out += kMonthNames[month >= 1 && month <= 12 ? month : 0];
            out += '\n';
        }
        pos = end + 1;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
