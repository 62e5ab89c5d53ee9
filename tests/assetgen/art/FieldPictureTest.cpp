// The four field pictures share one geometry: goal lines, hash marks and sidelines where the
// game's field coordinates put them.
#include "assetgen/art/ArtFiles.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>

namespace {

int YardRow(int yards) {
    return int(std::lround(yards * 19.227272 + 495));
}

bool Contrasts(uint32_t a, uint32_t b, int threshold = 90) {
    int dr = int(a & 255) - int(b & 255), dg = int((a >> 8) & 255) - int((b >> 8) & 255),
        db = int((a >> 16) & 255) - int((b >> 16) & 255);
    return std::abs(dr) + std::abs(dg) + std::abs(db) > threshold;
}

class FieldPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(FieldPicture, LinesWhereTheFieldCoordinatesPutThem) {
    std::string error;
    auto p = platform::LoadBmp(arttest::ProgramFile(GetParam()), &error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->BitsPerPixel, 8);
    EXPECT_EQ(p->Width, 1725);
    ASSERT_GE(p->Height, 2961);
    // Goal lines across the field at rows 495 and 2610, against the ground 10 rows into the
    // field of play.
    for (auto [row, ground] : {std::pair{495, 505}, std::pair{2610, 2600}}) {
        int marked = 0, total = 0;
        for (int x = 300; x < 1420; x += 4, ++total) marked += Contrasts(p->At(x, row), p->At(x, ground));
        EXPECT_GT(marked, total * 9 / 10) << "goal line at row " << row;
    }
    // Hash marks at columns 690 and 1035 on every one-yard line, against the ground beside them.
    for (int x : {690, 1035}) {
        int marked = 0, total = 0;
        for (int yd = 1; yd < 110; ++yd) {
            if (yd % 5 == 0) continue; // the five-yard lines cross the hash marks
            ++total;
            marked += Contrasts(p->At(x, YardRow(yd)), p->At(x + 40, YardRow(yd)));
        }
        EXPECT_GT(marked, total * 9 / 10) << "hash marks at column " << x;
    }
    // Five-yard lines run from sideline to sideline; the ground between them is not marked.
    for (int yd = 5; yd < 110; yd += 5) {
        EXPECT_TRUE(Contrasts(p->At(860, YardRow(yd)), p->At(860, YardRow(yd) + 9))) << "yard line " << yd;
    }
    // The sidelines lie just outside the playing area (columns 272 and 1452 count as out).
    for (int y = 600; y < 2500; y += 100) {
        EXPECT_TRUE(Contrasts(p->At(268, y), p->At(300, y))) << "left sideline, row " << y;
        EXPECT_TRUE(Contrasts(p->At(1456, y), p->At(1420, y))) << "right sideline, row " << y;
    }
}

TEST(FieldPictures, EachSurfaceLooksItsOwn) {
    // Between the twenties, a good part of the ground differs from one picture to the next.
    std::vector<platform::PicturePtr> fields;
    for (const char* name : {"NormalField.bmp", "SnowField.bmp", "MudField.bmp", "TurfField.bmp"}) {
        fields.push_back(platform::LoadBmp(arttest::ProgramFile(name)));
        ASSERT_TRUE(fields.back()) << name;
    }
    for (size_t i = 0; i < fields.size(); ++i)
        for (size_t j = i + 1; j < fields.size(); ++j) {
            int differ = 0, total = 0;
            for (int y = 900; y < 2200; y += 7)
                for (int x = 300; x < 1420; x += 7, ++total)
                    differ += Contrasts(fields[i]->At(x, y), fields[j]->At(x, y), 60);
            EXPECT_GT(differ, total / 3) << "fields " << i << " and " << j << " look alike";
        }
}

INSTANTIATE_TEST_SUITE_P(AllSurfaces, FieldPicture,
                         ::testing::Values("NormalField.bmp", "SnowField.bmp", "MudField.bmp",
                                           "TurfField.bmp"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string n = info.param;
                             return n.substr(0, n.find('.'));
                         });

} // namespace
