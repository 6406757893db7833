// Ogg Vorbis through libvorbisfile, read from memory. The decoder trims the
// encoder's priming and padding, so a loop decodes to its exact length.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "sound/decoders.h"

namespace lark::detail {

namespace {

[[noreturn]] void fail(const std::string& why) {
    throw std::runtime_error("Ogg Vorbis: " + why);
}

struct Reader {
    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
};

std::size_t readBytes(void* out, std::size_t size, std::size_t count, void* source) {
    auto& r = *static_cast<Reader*>(source);
    std::size_t n = std::min(size * count, r.bytes.size() - r.pos);
    std::memcpy(out, r.bytes.data() + r.pos, n);
    r.pos += n;
    return size ? n / size : 0;
}

int seekBytes(void* source, ogg_int64_t offset, int whence) {
    auto& r = *static_cast<Reader*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r.pos)
                                            : static_cast<ogg_int64_t>(r.bytes.size());
    ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(r.bytes.size())) return -1;
    r.pos = static_cast<std::size_t>(to);
    return 0;
}

long tellBytes(void* source) {
    return static_cast<long>(static_cast<Reader*>(source)->pos);
}

// Walks the Ogg pages: a file cut short would otherwise decode to a shorter
// sound without a word, as its last whole page looks like an end.
void checkPages(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kHeader = 27;  // up to the segment count
    constexpr std::uint8_t kEndOfStream = 0x04;
    std::size_t pos = 0;
    std::uint8_t flags = 0;
    while (pos < bytes.size()) {
        const std::size_t left = bytes.size() - pos;
        const std::string at = std::to_string(pos);
        if (std::memcmp(&bytes[pos], "OggS", std::min<std::size_t>(4, left)) != 0)
            fail("no Ogg page at byte " + at);
        std::size_t size = kHeader;
        if (left >= kHeader) {
            const std::size_t segments = bytes[pos + 26];
            size += segments;
            for (std::size_t i = 0; i < segments && left >= kHeader + segments; ++i)
                size += bytes[pos + kHeader + i];
        }
        if (left < size) fail("the file is cut short (in the page at byte " + at + ")");
        flags = bytes[pos + 5];
        pos += size;
    }
    if (!(flags & kEndOfStream))
        fail("the file is cut short (its last page does not end the stream)");
}

// The longest sound a library may hold. A header's declared length (the last
// page's granule position) is checked against it before any memory is set
// aside for the samples, and the decoded samples are held to it as well.
constexpr ogg_int64_t kMaxSeconds = 600;
constexpr long kMaxRate = 192000;

// Closes the decoder however decoding ends.
struct File {
    OggVorbis_File vf;
    bool open = false;
    ~File() {
        if (open) ov_clear(&vf);
    }
};

}  // namespace

SoundClip decodeVorbis(std::span<const std::uint8_t> bytes) {
    checkPages(bytes);
    Reader reader{bytes};
    File file;
    ov_callbacks callbacks{readBytes, seekBytes, nullptr, tellBytes};
    if (int err = ov_open_callbacks(&reader, &file.vf, nullptr, 0, callbacks); err != 0)
        fail(err == OV_ENOTVORBIS ? "the stream is not Vorbis audio"
                                  : "the headers are damaged (error " + std::to_string(err) + ")");
    file.open = true;

    const vorbis_info* info = ov_info(&file.vf, -1);
    SoundClip clip;
    clip.channels = info->channels;
    clip.sampleRate = static_cast<int>(info->rate);
    if (clip.channels != 1 && clip.channels != 2)
        fail(std::to_string(clip.channels) + " channels are not supported (mono or stereo only)");
    if (info->rate < 1 || info->rate > kMaxRate)
        fail("sample rate " + std::to_string(info->rate) + " is not supported");
    const ogg_int64_t longest = kMaxSeconds * info->rate;
    const std::string tooLong =
        "longer than the " + std::to_string(kMaxSeconds) + " seconds a sound may last";
    if (ogg_int64_t total = ov_pcm_total(&file.vf, -1); total > longest)
        fail("its header says " + std::to_string(total / info->rate) + " seconds, " + tooLong);
    else if (total > 0)
        clip.samples.reserve(static_cast<std::size_t>(total) * clip.channels);

    char buffer[8192];
    for (;;) {
        int section = 0;
        long got = ov_read(&file.vf, buffer, sizeof buffer, 0, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) fail("the audio data is damaged (error " + std::to_string(got) + ")");
        const vorbis_info* now = ov_info(&file.vf, section);
        if (now->channels != clip.channels || now->rate != clip.sampleRate)
            fail("a chained stream changes its channels or rate");
        std::size_t first = clip.samples.size();
        if (first / clip.channels > static_cast<std::size_t>(longest)) fail("it plays " + tooLong);
        clip.samples.resize(first + static_cast<std::size_t>(got) / 2);
        std::memcpy(clip.samples.data() + first, buffer, static_cast<std::size_t>(got) / 2 * 2);
    }
    return clip;
}

}  // namespace lark::detail
