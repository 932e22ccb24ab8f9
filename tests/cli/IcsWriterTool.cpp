// Writes an iCalendar file from events read on standard input, for the test that parses the writer's
// output with an independent parser (ics_check.py). Input, one record per line, fields split by tabs,
// "\n", "\t" and "\\" standing for a line break, a tab and a backslash inside text fields:
//   line 1:       stamp (Unix seconds), calendar name
//   other lines:  A|T, uid, summary, description, category, then for A the first day
//                 (day number from 1899-12-30) and the count of days, for T the Unix seconds
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/Ics.h"

namespace {

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\t') {
            fields.emplace_back();
        } else if (line[i] == '\\' && i + 1 < line.size()) {
            const char c = line[++i];
            fields.back() += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            fields.back() += line[i];
        }
    }
    return fields;
}

}  // namespace

int main() {
    std::string line;
    if (!std::getline(std::cin, line)) return 2;
    const std::vector<std::string> head = Fields(line);
    if (head.size() != 2) return 2;
    std::vector<datecalc::TIcsEvent> events;
    while (std::getline(std::cin, line)) {
        const std::vector<std::string> f = Fields(line);
        if (f.size() < 6) return 2;
        datecalc::TIcsEvent e = f[0] == "A" ? datecalc::IcsAllDay(f[1], f[2], std::stoll(f[5]), std::stoi(f.at(6)))
                                            : datecalc::IcsInstant(f[1], f[2], std::stoll(f[5]));
        e.Description = f[3];
        e.Category = f[4];
        events.push_back(std::move(e));
    }
    const std::string ics = datecalc::WriteIcs(events, std::stoll(head[0]), head[1]);
    std::fwrite(ics.data(), 1, ics.size(), stdout);
    return 0;
}
