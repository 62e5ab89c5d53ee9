// Cuts every uniform sheet with the game's own sprite class, by the player sprite table, and
// checks that each cell holds a player on the key colour with his feet at the bottom centre.
#include "assetgen/art/ArtFiles.h"
#include "blitworks/PDSprite.h"
#include "blitworks/PictureSurface.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace {

using arttest::kKeyGreen;

struct Strip {
    int action, direction, offsetX, offsetY, frames;
};

// The player sprite table: cells 75 x 90, bottom-centre anchor, row-first cutting.
std::vector<Strip> PlayerTable() {
    std::vector<Strip> t;
    for (int d = 1; d <= 8; ++d) {
        bool down = d >= 4 && d <= 6;
        t.push_back({1, d, down ? 0 : 1125, down ? 91 : 0, 16});
        t.push_back({2, d, 75 * d + 526, 181, 1});
        t.push_back({3, d, 75 * d - 74, 181, 1});
        t.push_back({4, d, 0, 90 * d + 91, 16});
        t.push_back({5, d, 0, 90 * d + 811, 16});
        t.push_back({6, d, 0, 1711, 16});
        t.push_back({7, d, 0, down ? 1981 : 1891, 16});
        t.push_back({8, d, 0, 2071, 16});
        t.push_back({9, d, 0, 90 * d + 2071, 16});
        t.push_back({10, d, 0, 2881, 16});
        t.push_back({11, d, 0, 90 * d + 2880, 16});
        t.push_back({12, d, 0, 90 * d + 3600, 16});
        t.push_back({13, d, 0, 90 * d + 4320, 16});
        t.push_back({14, d, 0, 1, 15});
    }
    return t;
}

struct Blob {
    int count = 0, top = 1 << 30, bottom = -1, left = 1 << 30, right = -1;
    long bottomXSum = 0;
    int bottomCount = 0;
};

// Non-key pixels of the drawn part of a frame (columns Left..Right-1, rows Top..Bottom-1).
Blob Inspect(const platform::Picture& p, const platform::Rect& r) {
    Blob b;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
            if (p.At(x, y) == kKeyGreen) continue;
            ++b.count;
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y);
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
        }
    for (int y = std::max(r.Top, b.bottom - 5); y <= b.bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (p.At(x, y) != kKeyGreen) {
                b.bottomXSum += x;
                ++b.bottomCount;
            }
    return b;
}

class UniformSheet : public ::testing::TestWithParam<std::string> {};

TEST_P(UniformSheet, EveryCellOfThePlayerTableHoldsAPlayerStandingOnTheAnchor) {
    std::string error;
    platform::PicturePtr picture = platform::LoadBmp(arttest::ProgramFile("Teams/" + GetParam()), &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->BitsPerPixel, 8);
    EXPECT_GE(picture->Width, 2324);
    EXPECT_GE(picture->Height, 5130);
    // Column 0 and row 0 are never drawn: key colour all along.
    for (int x = 0; x < picture->Width; ++x) ASSERT_EQ(picture->At(x, 0), kKeyGreen) << "row 0, x " << x;
    for (int y = 0; y < picture->Height; ++y) ASSERT_EQ(picture->At(0, y), kKeyGreen) << "column 0, y " << y;

    platform::SurfacePtr sheet = blitworks::SurfaceFromPicture(picture, 8);
    platform::SurfacePtr output = platform::Surface::Create(640, 480, 8);
    ASSERT_TRUE(sheet && output);
    for (const Strip& s : PlayerTable()) {
        blitworks::PDSprite sprite;
        sprite.Create(output, sheet, s.offsetX, s.offsetY, 75, 90, blitworks::spfBottomCenter, s.frames,
                      blitworks::sfoRowColumnFull);
        ASSERT_EQ(sprite.TotalFrames(), s.frames) << "action " << s.action << " direction " << s.direction;
        for (int f = 1; f <= s.frames; ++f) {
            const platform::Rect r = *sprite.Frame(f);
            SCOPED_TRACE("action " + std::to_string(s.action) + " direction " + std::to_string(s.direction) +
                         " frame " + std::to_string(f) + " at " + std::to_string(r.Left) + "," +
                         std::to_string(r.Top));
            Blob b = Inspect(*picture, r);
            ASSERT_GT(b.count, 250) << "no player in the cell";
            // Key colour around him: the figure does not fill the cell.
            EXPECT_LT(b.count, 74 * 89 / 2);
            EXPECT_GT(b.left, r.Left) << "figure cut at the left edge";
            EXPECT_LT(b.right, r.Right - 1) << "figure cut at the right edge";
            // Feet (or a player down on the ground) at the bottom of the cell, about the anchor column.
            EXPECT_GE(b.bottom, r.Bottom - 8) << "nothing near the bottom of the cell";
            ASSERT_GT(b.bottomCount, 0);
            double footX = double(b.bottomXSum) / b.bottomCount;
            double anchorX = r.Left + 38, centreX = (b.left + b.right) / 2.0;
            // A tackler or a tackled player may lie on the ground: then his body is centred there.
            bool mayLie = s.action == 12 || s.action == 13;
            bool onAnchor = std::abs(footX - anchorX) <= 14 || (mayLie && std::abs(centreX - anchorX) <= 12);
            EXPECT_TRUE(onAnchor) << "feet at " << footX << ", body centre at " << centreX << ", anchor "
                                  << anchorX;
        }
    }
}

std::vector<std::string> SheetNames() {
    std::vector<std::string> names;
    for (int n : arttest::TeamNumbers()) {
        names.push_back(std::to_string(n) + "A.ovo");
        names.push_back(std::to_string(n) + "B.ovo");
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(AllTeams, UniformSheet, ::testing::ValuesIn(SheetNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string n = info.param.substr(0, info.param.find('.'));
                             return "Sheet" + n;
                         });

TEST(UniformSheets, HomeAndAwayDiffer) {
    for (int n : arttest::TeamNumbers()) {
        auto a = platform::LoadBmp(arttest::ProgramFile("Teams/" + std::to_string(n) + "A.ovo"));
        auto b = platform::LoadBmp(arttest::ProgramFile("Teams/" + std::to_string(n) + "B.ovo"));
        ASSERT_TRUE(a && b);
        EXPECT_NE(a->Pixels, b->Pixels) << "team " << n;
    }
}

} // namespace
