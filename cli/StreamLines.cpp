#include "cli/StreamLines.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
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
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBreak(char c) { return c == '\n' || c == '\r'; }

// Widens eight bytes of ASCII to eight UTF-16 units.
void WidenEight(const unsigned char* from, char16_t* to) {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
#else
    for (std::size_t k = 0; k < 8; ++k) to[k] = static_cast<char16_t>(from[k]);
#endif
}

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
    : fd_(fd), headBytes_(std::max<std::size_t>(headBytes, 4)), chunk_(kChunkBytes) {}

bool TStreamLines::Fill() {
    if (chunkPos_ < chunkEnd_) return true;
    if (eof_) return false;
    const std::size_t n = ReadSome(fd_, chunk_.data(), chunk_.size());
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

bool TStreamLines::ReadShortLine() {
    // A line of ASCII that ends with its break inside the chunk, as nearly every line of a batch
    // does: widened straight from the chunk.
    const auto* start = reinterpret_cast<const unsigned char*>(chunk_.data() + chunkPos_);
    const std::size_t n = std::min(chunkEnd_ - chunkPos_, headBytes_);
    if (line_.size() < n) line_.resize(std::max(n, kChunkBytes));
    char16_t* const out = line_.data();
    unsigned high = 0;
    std::size_t length = 0;
    // Eight bytes at a time while none is above ASCII. In (w - 14 x 01..01) & ~w the top bit of a
    // byte is set where the byte is below 14 or a borrow came up from such a byte below it, so the
    // lowest byte flagged is the first control character up to '\r'.
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kTops = 0x8080808080808080u;
    for (; length + 8 <= n; length += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, start + length, 8);
        if ((word & kTops) != 0) break;
        WidenEight(start + length, out + length);
        const std::uint64_t low = (word - 14 * kOnes) & ~word & kTops;
        if (low != 0) {
            if constexpr (std::endian::native != std::endian::little) break;
            const auto at = length + static_cast<std::size_t>(std::countr_zero(low) / 8);
            const unsigned c = start[at];
            if (c != '\n' && c != '\r') break;  // a tab or the like: byte by byte from this word
            length = at;
            lineLength_ = length;
            chunkPos_ += length;
            EndLineBreak();
            return true;
        }
    }
    for (; length != n; ++length) {
        const unsigned c = start[length];
        if (c <= '\r' && (c == '\n' || c == '\r')) break;
        high |= c;
        out[length] = static_cast<char16_t>(c);
    }
    if (length == n || high >= 0x80) return false;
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
