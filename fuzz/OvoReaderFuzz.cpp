// Any byte string as an ".ovo" file: the reader either refuses it or gives a picture whose size
// matches its pixels, and never touches memory outside its buffers.
#include "ovoGraphics/clsOvoGraphics.h"
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Headers that claim millions of pixels take the same paths as small ones but cost the fuzzer
    // hundreds of megabytes each; the limit itself is covered by the unit tests.
    {
        uint8_t header[32] = {}; // a short file's missing header bytes read as zero
        if (size > 0) std::memcpy(header, data, size < sizeof header ? size : sizeof header);
        int32_t w, h;
        std::memcpy(&w, header + 24, 4);
        std::memcpy(&h, header + 28, 4);
        const int64_t pixels = int64_t(w) * (h < 0 ? -int64_t(h) : int64_t(h));
        if (w > 0 && pixels > (1 << 16) && pixels <= (32 << 20)) return 0;
    }
    auto picture = ovo::ReadOvoPicture(data, size);
    if (picture && picture->Pixels.size() != static_cast<size_t>(picture->Width) * picture->Height)
        std::abort();
    return 0;
}
