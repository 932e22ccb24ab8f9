#include "cli/StreamLines.h"

#include "core/Text.h"

namespace datecalc {

int TStreamLines::PeekByte() {
    if (chunkPos_ >= chunk_.size()) {
        if (eof_) return -1;
        chunk_.resize(1 << 16);
        const std::size_t n = std::fread(chunk_.data(), 1, chunk_.size(), in_);
        chunk_.resize(n);
        chunkPos_ = 0;
        if (n == 0) {
            eof_ = true;
            return -1;
        }
    }
    return static_cast<unsigned char>(chunk_[chunkPos_]);
}

int TStreamLines::NextByte() {
    const int b = PeekByte();
    if (b >= 0) ++chunkPos_;
    return b;
}

bool TStreamLines::ReadNextLine() {
    ++current_;
    line_.clear();
    bytes_.clear();
    if (PeekByte() < 0) {
        currentExists_ = false;
        return false;
    }
    for (;;) {
        // Copy up to the next break within the chunk in one go.
        const std::size_t start = chunkPos_;
        std::size_t p = start;
        while (p < chunk_.size() && chunk_[p] != '\n' && chunk_[p] != '\r') ++p;
        bytes_.append(chunk_, start, p - start);
        chunkPos_ = p;
        if (p >= chunk_.size()) {
            if (PeekByte() < 0) break;  // the stream ends inside the line
            continue;                   // the line goes on in the next chunk
        }
        const int b = NextByte();
        if (b == '\n') break;
        if (b == '\r') {
            if (PeekByte() == '\n') ++chunkPos_;
            break;
        }
    }
    AppendUtf8ToUtf16(line_, bytes_);
    currentExists_ = true;
    if (current_ == 0) {
        first_ = line_;
        firstExists_ = true;
        firstRead_ = true;
    }
    return true;
}

bool TStreamLines::SeekTo(std::int64_t i) {
    if (i < 0) return false;
    if (i == 0 && firstRead_) return firstExists_;
    if (i < current_) return false;
    while (current_ < i) {
        if (!ReadNextLine()) {
            if (current_ == 0) firstRead_ = true;  // line 0 absent: an empty stream
            return false;
        }
    }
    return currentExists_;
}

bool TStreamLines::HasLine(std::int64_t i) { return SeekTo(i); }

std::u16string_view TStreamLines::Line(std::int64_t i) {
    if (!SeekTo(i)) return {};
    return i == 0 ? std::u16string_view(first_) : std::u16string_view(line_);
}

}  // namespace datecalc
