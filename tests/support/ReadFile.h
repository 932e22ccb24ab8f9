#pragma once
// A file's bytes, whole, for tests and benchmarks (empty when it cannot be read: the comparison
// that follows fails and says so).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace datecalc {

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace datecalc
