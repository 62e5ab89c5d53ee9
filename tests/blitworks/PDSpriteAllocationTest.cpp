// PaintSpriteXY runs for every sprite on every frame: after its first call it must not allocate.
#include "blitworks/PDSprite.h"
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

namespace {
size_t allocations = 0;
}

void* operator new(size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

TEST(PDSprite, PaintSpriteXYAllocatesNothingAfterItsFirstCall) {
    auto out = platform::Surface::Create(200, 100, 16);
    auto sheet = platform::Surface::Create(100, 40, 16);
    sheet->SetColourKey(0);
    blitworks::PDSprite s;
    s.Create(out, sheet, 1, 1, 20, 20, blitworks::spfMiddleCenter, 8, blitworks::sfoRowColumnFull);
    s.PaintSpriteXY(50, 50, 1);
    const size_t before = allocations;
    for (int16_t x = -40; x < 260; x += 7)
        s.PaintSpriteXY(x, static_cast<int16_t>(x / 3), 1); // inside, clipped, gone
    EXPECT_EQ(allocations, before);
}
