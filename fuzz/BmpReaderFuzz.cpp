// Any byte string as a BMP file: refused with a reason, or a picture whose pixels, indices and
// palette agree with its size.
#include "platform/Picture.h"
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Run-length headers that claim millions of pixels take the same paths as small ones but cost
    // the fuzzer hundreds of megabytes each; the limit itself is covered by the unit tests.
    {
        uint8_t header[32] = {}; // a short file's missing header bytes read as zero
        if (size > 0) std::memcpy(header, data, size < sizeof header ? size : sizeof header);
        int32_t w, h;
        std::memcpy(&w, header + 18, 4);
        std::memcpy(&h, header + 22, 4);
        const int64_t pixels = int64_t(w) * (h < 0 ? -int64_t(h) : int64_t(h));
        if (w > 0 && pixels > (1 << 20) && pixels <= (64 << 20)) return 0;
    }
    std::string why;
    auto picture = platform::LoadBmpFromMemory(data, size, &why);
    if (!picture) {
        if (why.empty()) std::abort();
        return 0;
    }
    const size_t count = static_cast<size_t>(picture->Width) * picture->Height;
    if (picture->Pixels.size() != count) std::abort();
    if (picture->BitsPerPixel == 8 && (picture->Indices.size() != count || picture->Palette.size() != 256))
        std::abort();
    return 0;
}
