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
    if (ogg_int64_t total = ov_pcm_total(&file.vf, -1); total > 0)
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
        clip.samples.resize(first + static_cast<std::size_t>(got) / 2);
        std::memcpy(clip.samples.data() + first, buffer, static_cast<std::size_t>(got) / 2 * 2);
    }
    return clip;
}

}  // namespace lark::detail
