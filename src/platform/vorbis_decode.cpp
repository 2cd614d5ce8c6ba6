/*
 * Decodes a complete Ogg Vorbis stream held in memory into interleaved 16-bit samples and wraps
 * them in a Sound. DecodeVorbis puts the bytes behind a MemoryFile on its own stack, and
 * vorbisfile pulls them through the read, seek and tell callbacks, which share that one position.
 * The decoder is cleared before the result is judged, and input that can't be used comes back as a
 * null SoundRef.
 */
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "platform/audio.hpp"

namespace platform {

namespace {

struct MemoryFile {
    const std::uint8_t* bytes;
    std::size_t size;
    std::size_t position = 0;
};

// Works like fread: the result counts whole items, and 0 at the end of the bytes tells vorbisfile
// the stream is over. The subtraction can't wrap, because SeekMemory refuses targets past size and
// reads stop there.
size_t ReadMemory(void* out, size_t size, size_t count, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    const std::size_t wanted = size * count;
    const std::size_t available = std::min(wanted, file->size - file->position);
    std::memcpy(out, file->bytes + file->position, available);
    file->position += available;
    return size == 0 ? 0 : available / size;
}

// A refused seek leaves the position as it was. A target equal to size is allowed, since
// vorbisfile seeks to the end to measure the stream.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(source);
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? ogg_int64_t(file->position)
                                                  : ogg_int64_t(file->size);
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > ogg_int64_t(file->size)) return -1;
    file->position = std::size_t(target);
    return 0;
}

long TellMemory(void* source) {
    return long(static_cast<MemoryFile*>(source)->position);
}

}  // namespace

SoundRef DecodeVorbis(const std::uint8_t* bytes, std::size_t size, bool loop) {
    if (bytes == nullptr || size == 0) return nullptr;
    MemoryFile file{bytes, size};
    // The null entry is the close callback: the bytes stay the caller's, and ov_clear has nothing
    // to close.
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    OggVorbis_File vorbis;
    if (ov_open_callbacks(&file, &vorbis, nullptr, 0, callbacks) != 0) return nullptr;
    const vorbis_info* info = ov_info(&vorbis, -1);
    // Copied out now because info points into the decoder and dies with ov_clear, while both
    // values are needed after it.
    const int channels = info != nullptr ? info->channels : 0;
    const int rate = info != nullptr ? int(info->rate) : 0;
    std::vector<std::int16_t> samples;
    // The whole length up front: a vector grown by doubling would hold up to
    // twice the samples (a menu tune of 24 MiB took 32), and each growth
    // copies everything decoded so far.
    const ogg_int64_t frames = ov_pcm_total(&vorbis, -1);
    if (frames > 0 && channels > 0) samples.reserve(std::size_t(frames) * std::size_t(channels));
    char buffer[16384];
    int section = 0;
    bool damaged = false;
    for (;;) {
        const long got = ov_read(&vorbis, buffer, sizeof buffer, 0, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) {
            if (got == OV_HOLE) continue;  // a gap in the data: skip it and go on
            damaged = true;
            break;
        }
        const std::size_t old = samples.size();
        // got counts bytes, not samples: 4096 bytes add 2048 samples, left and right taking turns
        // in stereo.
        samples.resize(old + std::size_t(got) / 2);
        std::memcpy(samples.data() + old, buffer, std::size_t(got) / 2 * 2);
    }
    ov_clear(&vorbis);
    if (damaged || (channels != 1 && channels != 2) || rate <= 0) return nullptr;
    samples.shrink_to_fit();  // a stream shorter than its header said
    return std::make_shared<Sound>(std::move(samples), channels, rate, loop);
}

}  // namespace platform
