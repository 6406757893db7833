// Builds WAV files byte by byte, so a test can make any header a writer could.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lark::testing {

// Wav().bits(8).data({...}).bytes(): every field a writer sets, defaulting to a
// valid 16-bit mono file.
class Wav {
  public:
    Wav& format(int v) { return set(format_, v); }
    Wav& channels(int v) { return set(channels_, v); }
    Wav& sampleRate(int v) { return set(sampleRate_, v); }
    Wav& bits(int v) { return set(bits_, v); }
    Wav& blockAlign(int v) { return set(blockAlign_, v); }
    Wav& data(std::vector<std::uint8_t> v) { return set(data_, std::move(v)); }
    Wav& declaredDataSize(long v) { return set(declaredDataSize_, v); }
    Wav& dataBeforeFmt() { return set(fmtFirst_, false); }
    // An unknown chunk before the data (padded when its length is odd).
    Wav& extraChunk(std::vector<std::uint8_t> v) { return set(extra_, std::move(v)); }
    std::vector<std::uint8_t> bytes() const;

  private:
    // Stores the value and returns the same builder, which is what lets calls chain. In a chain
    // that starts from a temporary Wav(), the returned reference dies with the full expression, so
    // the chain has to finish with bytes().
    template <class T, class V>
    Wav& set(T& field, V&& v) {
        field = std::forward<V>(v);
        return *this;
    }
    int format_ = 1;
    int channels_ = 1;
    int sampleRate_ = 22050;
    int bits_ = 16;
    int blockAlign_ = -1;  // -1: what the other fields imply
    std::vector<std::uint8_t> data_;
    long declaredDataSize_ = -1;  // -1: the real size
    bool fmtFirst_ = true;
    std::vector<std::uint8_t> extra_;
};

// Low byte first, as WAV requires: 0x1234 becomes 34 12. Higher bits are dropped.
inline void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}
inline void put32(std::vector<std::uint8_t>& out, unsigned long v) {
    put16(out, v & 0xffff);
    put16(out, (v >> 16) & 0xffff);
}
// Copies exactly four characters without a terminator, so a shorter id must be padded, as "fmt "
// is.
inline void putId(std::vector<std::uint8_t>& out, const char* id) {
    out.insert(out.end(), id, id + 4);
}

inline std::vector<std::uint8_t> Wav::bytes() const {
    std::vector<std::uint8_t> fmt;
    // Mono 16-bit gives 1 * 16 / 8 = 2. The division truncates, so mono 4-bit gives 0. An override
    // also changes the byte rate written below.
    int align = blockAlign_ >= 0 ? blockAlign_ : channels_ * bits_ / 8;
    put16(fmt, format_);
    put16(fmt, channels_);
    put32(fmt, sampleRate_);
    put32(fmt, static_cast<unsigned long>(sampleRate_) * align);
    put16(fmt, align);
    put16(fmt, bits_);

    std::vector<std::uint8_t> chunks;
    auto addFmt = [&] {
        putId(chunks, "fmt ");
        put32(chunks, fmt.size());
        chunks.insert(chunks.end(), fmt.begin(), fmt.end());
    };
    if (fmtFirst_) addFmt();
    if (!extra_.empty()) {
        putId(chunks, "LIST");
        put32(chunks, extra_.size());
        chunks.insert(chunks.end(), extra_.begin(), extra_.end());
        // Chunks start on even offsets, but the pad byte is not part of the size: three bytes are
        // declared as 3 and take up 4.
        if (extra_.size() % 2) chunks.push_back(0);
    }
    putId(chunks, "data");
    // A declared size changes only this field; the bytes that follow stay as they are, which is
    // how a test makes a chunk overrun the file.
    put32(chunks, declaredDataSize_ >= 0 ? declaredDataSize_ : data_.size());
    chunks.insert(chunks.end(), data_.begin(), data_.end());
    if (!fmtFirst_) addFmt();

    std::vector<std::uint8_t> out;
    putId(out, "RIFF");
    // Counts the "WAVE" id and the chunks but not the first 8 bytes. With no data that is 4 + 24 +
    // 8 = 36 in a 44-byte file.
    put32(out, 4 + chunks.size());
    putId(out, "WAVE");
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}

}  // namespace lark::testing
