// libFuzzer target of the picture loader: the PNG and JPEG codecs as the
// game reaches them (by the bytes' signature). Whatever the bytes, decoding
// must not crash, and a picture it gives is never larger than the limit.
#include <cstddef>
#include <cstdint>

#include "platform/image_codecs.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::PixmapRef picture = platform::DecodePicture({data, size});
    if (picture &&
        (picture->Width() > platform::kMaxPictureSide || picture->Height() > platform::kMaxPictureSide))
        __builtin_trap();
    return 0;
}
