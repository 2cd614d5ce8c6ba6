/*
 * Turns a pixmap into a complete PNG file on disk. SaveFilled paints a pixmap in one colour and
 * hands it to Save, which lays the pixels out as filtered rows, has ZlibStored wrap them, and
 * passes header, data and end marker through PutChunk in the order PNG requires. PutChunk adds the
 * length and checksum around each part, using PutBig32 and Crc32. The functions share no state;
 * bytes are appended to the vector they are given.
 */
#pragma once
// Writes small PNG pictures for test skins: stored (uncompressed) deflate
// blocks, so no encoder library is needed.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/pixmap.hpp"

namespace png_fixture {

// Works bit by bit with the reflected polynomial and returns the raw register. The final inversion
// is left to the caller, so a result can be passed back in as crc to continue over more data.
inline std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0xffffffffu) {
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc;
}

inline void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

inline void PutChunk(std::vector<std::uint8_t>& out, const char* type,
                     const std::vector<std::uint8_t>& data) {
    // The length counts the data alone, while the checksum below covers the four type letters as
    // well.
    PutBig32(out, std::uint32_t(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    PutBig32(out, Crc32(body.data(), body.size()) ^ 0xffffffffu);
}

// RGBA rows, each led by filter byte 0, wrapped in a zlib stream of stored
// blocks.
inline std::vector<std::uint8_t> ZlibStored(const std::vector<std::uint8_t>& raw) {
    // The two header bytes read as one number must divide by 31: 0x7801 is 30721, or 31 * 991.
    std::vector<std::uint8_t> out = {0x78, 0x01};
    std::size_t at = 0;
    // The loop tests at its end so that empty input still yields one final block. A stored block's
    // length has 16 bits, hence the cap of 65535.
    do {
        const std::size_t length = std::min<std::size_t>(raw.size() - at, 65535);
        out.push_back(at + length == raw.size() ? 1 : 0);
        out.push_back(std::uint8_t(length));
        out.push_back(std::uint8_t(length >> 8));
        // The length goes out low byte first, then its complement. A 15 by 15 picture has 15 * (1
        // + 60) = 915 bytes, 0x0393, giving 93 03 6c fc.
        out.push_back(std::uint8_t(~length));
        out.push_back(std::uint8_t(~length >> 8));
        out.insert(out.end(), raw.begin() + long(at), raw.begin() + long(at + length));
        at += length;
    } while (at < raw.size());
    // This is the Adler-32 sum of the uncompressed bytes, which ends a zlib stream. A single byte
    // 5 gives a = 6 and b = 6, so 0x00060006.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(out, (b << 16) | a);
    return out;
}

inline void Save(const platform::Pixmap& pixmap, const std::string& path) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < pixmap.Height(); ++y) {
        raw.push_back(0);
        for (int x = 0; x < pixmap.Width(); ++x) {
            const std::uint32_t argb = pixmap.ReadPixel(x, y);
            // Pixels are read as ARGB but stored as RGBA: 0xff102030 becomes 10 20 30 ff.
            raw.insert(raw.end(), {std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb),
                                   std::uint8_t(argb >> 24)});
        }
    }
    std::vector<std::uint8_t> header;
    PutBig32(header, std::uint32_t(pixmap.Width()));
    PutBig32(header, std::uint32_t(pixmap.Height()));
    // Eight bits per channel, colour type 6 (RGB with alpha), then the standard compression and
    // filter methods and no interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", ZlibStored(raw));
    PutChunk(file, "IEND", {});
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), long(file.size()));
}

// A picture of one colour.
inline void SaveFilled(const std::string& path, int width, int height, std::uint32_t argb) {
    platform::Pixmap pixmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixmap.WritePixel(x, y, argb);
    Save(pixmap, path);
}

}  // namespace png_fixture
