#pragma once
// A parameter list read from a stream as it is needed, so a batch of a million lines never holds
// its input in memory. Lines split at "\r\n", "\n" or "\r"; an empty last line is not counted; bytes
// that are not UTF-8 each read as U+FFFD.
//
// Reading is forward-only, as every calculation reads its lists: line 0 any number of times, then
// lines in increasing order. A line before the current one (other than line 0) reads as absent.
#include <cstdio>
#include <string>

#include "app/LineList.h"

namespace datecalc {

class TStreamLines final : public TLineList {
public:
    explicit TStreamLines(std::FILE* in) : in_(in) {}
    bool HasLine(std::int64_t i) override;
    std::u16string_view Line(std::int64_t i) override;

private:
    bool SeekTo(std::int64_t i);  // true when line i exists
    bool ReadNextLine();          // reads the line after current_ into line_
    int NextByte();               // -1 at the end
    int PeekByte();

    std::FILE* in_;
    std::string chunk_;
    std::size_t chunkPos_ = 0;
    bool eof_ = false;
    std::string bytes_;           // the raw bytes of the line being read
    std::int64_t current_ = -1;   // the line held in line_
    bool currentExists_ = false;
    std::u16string line_;
    bool firstRead_ = false;      // line 0 has been read and kept in first_
    bool firstExists_ = false;
    std::u16string first_;
};

}  // namespace datecalc
