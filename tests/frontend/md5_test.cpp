#include <gtest/gtest.h>

#include <string>

#include "frontend/md5.hpp"

namespace {

TEST(MD5, StandardVectorsBlockEdgesAndHighBytes) {
    std::string all_bytes;
    for (int b = 0; b < 256; ++b) all_bytes.push_back(char(b));
    const struct {
        std::string text;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // The padding's edges: the length field fits the block, just fails
        // to, and whole blocks.
        {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
        {std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"},
        {std::string(63, 'x'), "7dc2ca208106a2f703567bdff99d8981"},
        {std::string(64, 'x'), "c1bb4f81d892b2d57947682aeb252456"},
        {std::string(65, 'x'), "1bc932052302d074bdec39795fe00cf6"},
        {"J\xfcrgen", "4617b9a5e4ebe48c50e771f7882adbf1"},
        {all_bytes, "e2c865db4162bed963bfaa9ef6ac18f0"},
    };
    for (const auto& c : cases) EXPECT_EQ(frontend::MD5(c.text), c.digest) << c.text.size() << " bytes";
}

}  // namespace
