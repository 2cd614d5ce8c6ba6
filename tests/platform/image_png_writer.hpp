/*
 * Builds a whole PNG in memory: pixels become rows with a leading filter byte, zlib packs them
 * into a single IDAT chunk, and Assemble frames that with the signature, header and end chunk.
 */
#pragma once
// Writes small PNG pictures for test fixtures: RGBA or palette, with any
// extra chunks placed before the pixel data.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pixmap.hpp"

namespace png_fixture {

using Bytes = std::vector<std::uint8_t>;

struct Chunk {
    std::string type;
    Bytes data;
};

// Most significant byte first, as PNG requires: 8 becomes 0, 0, 0, 8.
inline void Put32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

// The length counts the data alone, while the CRC covers type and data together, which is why the
// two are joined first. The type must be four characters long; nothing here checks it.
inline void PutChunk(Bytes& out, const Chunk& chunk) {
    Put32(out, std::uint32_t(chunk.data.size()));
    Bytes typed(chunk.type.begin(), chunk.type.end());
    typed.insert(typed.end(), chunk.data.begin(), chunk.data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    Put32(out, std::uint32_t(crc32(0, typed.data(), uInt(typed.size()))));
}

inline Bytes Header(int width, int height, int colour_type) {
    Bytes header;
    Put32(header, std::uint32_t(width));
    Put32(header, std::uint32_t(height));
    // Bit depth 8, the colour type, then zeros for deflate, the standard filter set and no
    // interlacing, making 13 bytes.
    header.insert(header.end(), {8, std::uint8_t(colour_type), 0, 0, 0});
    return header;
}

inline Bytes Compressed(const Bytes& raw) {
    // compress needs room for the worst case. It then sets size to the bytes really written, and
    // the resize cuts off the rest.
    uLongf size = compressBound(uLong(raw.size()));
    Bytes out(size);
    compress(out.data(), &size, raw.data(), uLong(raw.size()));
    out.resize(size);
    return out;
}

inline Bytes Assemble(const Bytes& header, const std::vector<Chunk>& before_data, const Bytes& raw) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PutChunk(out, {"IHDR", header});
    for (const Chunk& chunk : before_data) PutChunk(out, chunk);
    PutChunk(out, {"IDAT", Compressed(raw)});
    PutChunk(out, {"IEND", {}});
    return out;
}

// 8-bit RGBA.
inline Bytes Rgba(const platform::Pixmap& pixels, const std::vector<Chunk>& extra = {}) {
    Bytes raw;
    for (int y = 0; y < pixels.Height(); ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < pixels.Width(); ++x) {
            const std::uint32_t p = pixels.ReadPixel(x, y);
            raw.insert(raw.end(),
                       {std::uint8_t(platform::ArgbRed(p)), std::uint8_t(platform::ArgbGreen(p)),
                        std::uint8_t(platform::ArgbBlue(p)), std::uint8_t(platform::ArgbAlpha(p))});
        }
    }
    return Assemble(Header(pixels.Width(), pixels.Height(), 6), extra, raw);
}

// 8-bit palette: each pixel an index into the RGB palette.
inline Bytes Palette(int width, int height, const std::vector<std::uint8_t>& indices, const Bytes& palette,
                     const std::vector<Chunk>& extra = {}) {
    Bytes raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        // Needs at least width * height indices, stored row by row.
        raw.insert(raw.end(), indices.begin() + y * width, indices.begin() + (y + 1) * width);
    }
    std::vector<Chunk> chunks = extra;
    // The palette goes after the extra chunks because a gAMA chunk must come before PLTE.
    chunks.push_back({"PLTE", palette});
    return Assemble(Header(width, height, 3), chunks, raw);
}

}  // namespace png_fixture
