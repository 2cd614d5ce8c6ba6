/*
 * Computes the MD5 digest of a message held in memory. Padded copies it and fills it up to whole
 * 64-byte blocks, ProcessBlock mixes them one by one into a four-word state, and MD5 prints that
 * state as hexadecimal. The blocks have to go in order, as each starts from the state the previous
 * one left.
 */
#include "frontend/md5.hpp"

#include <array>
#include <cmath>
#include <cstdint>

namespace frontend {

namespace {

constexpr std::array<int, 64> kShift = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                        5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                        4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                        6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

// The round constants: the integer part of 2^32 * |sin(i + 1)|.
const std::array<std::uint32_t, 64>& SineTable() {
    static const std::array<std::uint32_t, 64> table = [] {
        std::array<std::uint32_t, 64> t{};
        // The sine takes radians and stays below 1 in size, so the product fits 32 bits. For i = 0
        // it is 0xd76aa478.
        for (int i = 0; i < 64; ++i)
            t[i] = std::uint32_t(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
        return t;
    }();
    return table;
}

// n has to lie between 1 and 31, since a shift by 32 is undefined; the shift table holds 4 to 23.
std::uint32_t RotateLeft(std::uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}

void ProcessBlock(std::array<std::uint32_t, 4>& state, const unsigned char* block) {
    std::array<std::uint32_t, 16> m{};
    for (int i = 0; i < 16; ++i) {
        // Built byte by byte, so the machine's byte order and alignment do not matter: 01 02 03 04
        // becomes 0x04030201.
        m[i] = std::uint32_t(block[i * 4]) | std::uint32_t(block[i * 4 + 1]) << 8 |
               std::uint32_t(block[i * 4 + 2]) << 16 | std::uint32_t(block[i * 4 + 3]) << 24;
    }
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f = 0;
        int g = 0;
        // Each group of sixteen steps has its own mixing function and its own order of message
        // words; step 16 takes word 81 % 16 = 1, step 17 word 6.
        if (i < 16) {
            f = (b & c) | (~b & d), g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c), g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d, g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d), g = (7 * i) % 16;
        }
        const std::uint32_t next = b + RotateLeft(a + f + SineTable()[i] + m[g], kShift[i]);
        a = d, d = c, c = b, b = next;
    }
    state[0] += a, state[1] += b, state[2] += c, state[3] += d;
}

// The message, a 1 bit, zeros up to 56 bytes mod 64, then the bit length
// as a little-endian 64-bit number.
std::string Padded(std::string_view bytes) {
    std::string data(bytes);
    const std::uint64_t bits = std::uint64_t(bytes.size()) * 8;
    // The marker is added even when the length already fits: 56 bytes grow to 57, then to 120 with
    // zeros, and the length makes 128, two blocks.
    data.push_back(char(0x80));
    while (data.size() % 64 != 56) data.push_back('\0');
    for (int i = 0; i < 8; ++i) data.push_back(char((bits >> (8 * i)) & 0xff));
    return data;
}

}  // namespace

std::string MD5(std::string_view bytes) {
    std::array<std::uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const std::string data = Padded(bytes);
    for (std::size_t at = 0; at < data.size(); at += 64) {
        ProcessBlock(state, reinterpret_cast<const unsigned char*>(data.data() + at));
    }
    static const char* const kDigits = "0123456789abcdef";
    std::string hex;
    for (std::uint32_t word : state) {
        for (int i = 0; i < 4; ++i) {
            // The low byte is printed first, so a word 0x67452301 reads "01234567".
            const unsigned byte = (word >> (8 * i)) & 0xff;
            hex.push_back(kDigits[byte >> 4]);
            hex.push_back(kDigits[byte & 15]);
        }
    }
    return hex;
}

}  // namespace frontend
