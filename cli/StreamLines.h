#pragma once
// A parameter list read from a file descriptor as it is needed, so a batch of a million lines never
// holds its input in memory, and a line of any length never holds more than a head of it. Lines
// split at "\r\n", "\n" or "\r"; an empty last line is not counted; bytes that are not UTF-8 each
// read as U+FFFD; one UTF-8 byte-order mark at the start of the input is dropped.
//
//   TStreamLines lines(0);             // standard input: "20200101\n<3 MB of x>\n"
//   lines.Line(0)                      // u"20200101"
//   lines.Head(1)                      // {the first 1 MiB of x, Cut = true}
//   lines.StreamRest(1, sink)          // the other 2 MiB, in pieces of whole characters
//   lines.Line(1)                      // throws TLineTooLong
//
// Reading is forward-only, as every calculation reads its lists: line 0 any number of times, then
// lines in increasing order. A line before the current one (other than line 0) reads as absent.
// Error policy: a failing read throws TReadError (cli/Io.h); a descriptor set non-blocking is
// waited on, never taken for the end.
#include <cstddef>
#include <string>
#include <vector>

#include "app/LineList.h"

namespace datecalc {

class TStreamLines final : public TLineList {
public:
    // A line longer than headBytes bytes is held as its first headBytes (at least 4) bytes.
    static constexpr std::size_t kHeadBytes = std::size_t{1} << 20;

    explicit TStreamLines(int fd, std::size_t headBytes = kHeadBytes);
    bool HasLine(std::int64_t i) override;
    std::u16string_view Line(std::int64_t i) override;
    TLineHead Head(std::int64_t i) override;
    bool ReadHead(std::int64_t i, TLineHead& head) override;
    void StreamRest(std::int64_t i, const TPieceSink& sink) override;

private:
    bool SeekTo(std::int64_t i);  // true when line i exists
    bool ReadNextLine();          // reads the line after current_ into line_
    bool Fill();                  // false at the end of the input; else bytes wait in chunk_
    void EndLineBreak();          // consumes the line break at the read position
    void SkipRest();              // drops the rest of a cut line
    [[gnu::always_inline]] bool ReadShortLine();  // the common case quickly, or false to take the general way
    void SetLine(std::u16string_view text);

    int fd_;
    std::size_t headBytes_;
    std::vector<char> chunk_;    // kChunkBytes read at a time, and 16 more bytes to read ahead in
    std::size_t chunkPos_ = 0;
    std::size_t chunkEnd_ = 0;
    bool eof_ = false;
    std::string bytes_;          // the raw head of the line being read
    std::string carry_;          // bytes of an unfinished character cut off the head
    std::int64_t current_ = -1;  // the line held in line_
    bool currentExists_ = false;
    bool currentCut_ = false;
    bool restPending_ = false;   // the rest of the cut current line is still unread
    std::vector<char16_t> line_;  // line_[0 .. lineLength_) holds the line; at least a chunk and the
                                  // read-ahead long, grows, never shrinks
    std::size_t lineLength_ = 0;
    std::u16string wide_;         // the general way's decoded line
    bool firstRead_ = false;     // line 0 has been read and kept in first_
    bool firstExists_ = false;
    bool firstCut_ = false;
    std::u16string first_;
    std::u16string piece_;       // StreamRest's buffer
};

}  // namespace datecalc
