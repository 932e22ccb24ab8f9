#include "cli/StreamLines.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "cli/Io.h"
#include "core/Text.h"

namespace datecalc {
namespace {

constexpr std::size_t kChunkBytes = std::size_t{1} << 16;
constexpr std::size_t kReadAhead = 16;  // bytes after the chunk that may be loaded, never used
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBreak(char c) { return c == '\n' || c == '\r'; }

// How many bytes at the end of bytes begin a UTF-8 sequence that more bytes could still complete
// (0..3). Decoding stops and restarts at a lead byte whatever came before, so cutting there
// decodes both parts exactly as the whole.
std::size_t UnfinishedTail(std::string_view bytes) {
    const std::size_t n = bytes.size();
    for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
        const auto c = static_cast<unsigned char>(bytes[n - back]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        return length > back ? back : 0;
    }
    return 0;
}

}  // namespace

TStreamLines::TStreamLines(int fd, std::size_t headBytes)
    : fd_(fd),
      headBytes_(std::max<std::size_t>(headBytes, 4)),
      chunk_(kChunkBytes + kReadAhead),
      line_(kChunkBytes + kReadAhead) {}

bool TStreamLines::Fill() {
    if (chunkPos_ < chunkEnd_) return true;
    if (eof_) return false;
    const std::size_t n = ReadSome(fd_, chunk_.data(), kChunkBytes);
    chunkPos_ = 0;
    chunkEnd_ = n;
    eof_ = n == 0;
    return n > 0;
}

void TStreamLines::EndLineBreak() {
    const char c = chunk_[chunkPos_++];
    if (c == '\r' && Fill() && chunk_[chunkPos_] == '\n') ++chunkPos_;
}

void TStreamLines::SkipRest() {
    carry_.clear();
    restPending_ = false;
    while (Fill()) {
        const char* start = chunk_.data() + chunkPos_;
        const char* end = chunk_.data() + chunkEnd_;
        const char* p = std::find_if(start, end, IsBreak);
        chunkPos_ += static_cast<std::size_t>(p - start);
        if (p != end) {
            EndLineBreak();
            return;
        }
    }
}

void TStreamLines::SetLine(std::u16string_view text) {
    if (line_.size() < text.size()) line_.resize(text.size());
    std::copy(text.begin(), text.end(), line_.begin());
    lineLength_ = text.size();
}

inline bool TStreamLines::ReadShortLine() {
    // A line of ASCII that ends with its break inside the chunk, as nearly every line of a batch
    // does: widened straight from the chunk.
    const auto* start = reinterpret_cast<const unsigned char*>(chunk_.data() + chunkPos_);
    const std::size_t n = std::min(chunkEnd_ - chunkPos_, headBytes_);  // line_ has room for n + kReadAhead
    char16_t* const out = line_.data();
    std::size_t length = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time, widened whole (the chunk and line_ have room past n); a bit per
    // byte marks the breaks and the bytes above ASCII. Bytes past n may be stale: a break found
    // there fails the test after the loop, and a byte above ASCII before it sends the line the
    // general way, which it takes anyway when no break comes before n.
    const __m128i zero = _mm_setzero_si128();
    for (; length < n; length += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(start + length));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + length), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + length + 8), _mm_unpackhi_epi8(bytes, zero));
        const __m128i isBreak = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')),
                                             _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
        const auto breaks = static_cast<unsigned>(_mm_movemask_epi8(isBreak));
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(bytes));
        if (breaks != 0) {
            const auto at = static_cast<unsigned>(std::countr_zero(breaks));
            if ((high & ((1u << at) - 1)) != 0) return false;
            length += at;
            break;
        }
        if (high != 0) return false;
    }
    if (length >= n) return false;  // no break before n
#else
    unsigned high = 0;
    for (; length != n; ++length) {
        const unsigned c = start[length];
        if (c == '\n' || c == '\r') break;
        high |= c;
        out[length] = static_cast<char16_t>(c);
    }
    if (length == n || high >= 0x80) return false;
#endif
    lineLength_ = length;
    chunkPos_ += length;
    EndLineBreak();
    return true;
}

bool TStreamLines::ReadNextLine() {
    if (restPending_) SkipRest();
    ++current_;
    lineLength_ = 0;
    bytes_.clear();
    currentCut_ = false;
    if (!Fill()) {
        currentExists_ = false;
        return false;
    }
    if (current_ != 0 && ReadShortLine()) {
        currentExists_ = true;
        return true;
    }
    for (;;) {
        // Copy up to the next break, or up to the head's size, within the chunk in one go.
        const char* start = chunk_.data() + chunkPos_;
        const std::size_t room = headBytes_ - bytes_.size();
        const char* end = start + std::min(chunkEnd_ - chunkPos_, room);
        const char* p = std::find_if(start, end, IsBreak);
        bytes_.append(start, p);
        chunkPos_ += static_cast<std::size_t>(p - start);
        if (p != end) {
            EndLineBreak();
            break;
        }
        if (!Fill()) break;  // the input ends inside the line
        if (bytes_.size() < headBytes_) continue;
        // The head is full: the line is cut unless it ends right here.
        if (IsBreak(chunk_[chunkPos_])) {
            EndLineBreak();
            break;
        }
        const std::size_t keep = UnfinishedTail(bytes_);
        carry_.assign(bytes_, bytes_.size() - keep, keep);
        bytes_.resize(bytes_.size() - keep);
        currentCut_ = true;
        restPending_ = true;
        break;
    }
    std::string_view head = bytes_;
    if (current_ == 0 && head.starts_with(kByteOrderMark)) head.remove_prefix(kByteOrderMark.size());
    wide_.clear();
    AppendUtf8ToUtf16(wide_, head);
    SetLine(wide_);
    currentExists_ = true;
    if (current_ == 0) {
        first_ = wide_;
        firstExists_ = true;
        firstCut_ = currentCut_;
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

bool TStreamLines::ReadHead(std::int64_t i, TLineHead& head) {
    // The next line, when it is short and all in the chunk: at once. Anything else: the general way.
    if (i == current_ + 1 && i != 0 && !restPending_ && chunkPos_ < chunkEnd_ && ReadShortLine()) {
        current_ = i;
        currentExists_ = true;
        currentCut_ = false;
        head = {std::u16string_view(line_.data(), lineLength_), false};
        return true;
    }
    if (!SeekTo(i)) return false;
    head = Head(i);
    return true;
}

std::u16string_view TStreamLines::Line(std::int64_t i) {
    const TLineHead head = Head(i);
    if (head.Cut) throw TLineTooLong(i, headBytes_);
    return head.Text;
}

TLineHead TStreamLines::Head(std::int64_t i) {
    if (!SeekTo(i)) return {};
    if (i == 0) return {first_, firstCut_};
    return {std::u16string_view(line_.data(), lineLength_), currentCut_};
}

void TStreamLines::StreamRest(std::int64_t i, const TPieceSink& sink) {
    if (i != current_ || !restPending_) return;
    restPending_ = false;
    bool lineEnds = false;
    while (!lineEnds) {
        if (!Fill()) {
            lineEnds = true;
        } else {
            const char* start = chunk_.data() + chunkPos_;
            const char* end = chunk_.data() + chunkEnd_;
            const char* p = std::find_if(start, end, IsBreak);
            carry_.append(start, p);
            chunkPos_ += static_cast<std::size_t>(p - start);
            lineEnds = p != end;
        }
        // Decode what is complete; an unfinished character waits for the next chunk.
        const std::size_t keep = lineEnds ? 0 : UnfinishedTail(carry_);
        piece_.clear();
        AppendUtf8ToUtf16(piece_, std::string_view(carry_).substr(0, carry_.size() - keep));
        carry_.erase(0, carry_.size() - keep);
        if (!piece_.empty()) sink(piece_);
    }
    if (Fill()) EndLineBreak();
}

}  // namespace datecalc
