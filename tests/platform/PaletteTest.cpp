/*
 * Checks the built-in 256-colour cube, loading a palette from a raw file of 256 RGB triples, and
 * how Nearest picks an index for a colour, including ties.
 */
#include "platform/Colour.h"
#include "platform/Palette.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace platform;

TEST(Palette, CubeHas256EntriesAndNearestIsExactForEach) {
    Palette cube = Palette::Cube();
    ASSERT_EQ(cube.Entries().size(), 256u);
    for (size_t i = 0; i < 256; ++i)
        EXPECT_EQ(cube.Entries()[cube.Nearest(cube.Entries()[i])], cube.Entries()[i]);
    EXPECT_EQ(cube.Entries()[cube.Nearest(Rgb(250, 3, 2))], Rgb(255, 0, 0));
}

TEST(Palette, FromFileReadsRgbTriplesAndRejectsOtherSizes) {
    auto path = (std::filesystem::temp_directory_path() / "torq_palette_test.pal").string();
    {
        std::ofstream out(path, std::ios::binary);
        // Entry i is (i, 255 - i, 0) except entry 7, whose blue of 132 makes its colour unique, so
        // Nearest must return exactly 7.
        for (int i = 0; i < 256; ++i) out.put(char(i)).put(char(255 - i)).put(char(i == 7 ? 132 : 0));
    }
    bool ok = false;
    Palette p = Palette::FromFile(path, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(p.Entries()[7], Rgb(7, 248, 132));
    EXPECT_EQ(p.Nearest(Rgb(7, 248, 132)), 7);
    {
        std::ofstream out(path, std::ios::binary);
        out << "short";
    }
    Palette::FromFile(path, &ok);
    EXPECT_FALSE(ok);
    std::remove(path.c_str());
}

TEST(Palette, DuplicateColoursMapToTheFirstIndex) {
    auto path = (std::filesystem::temp_directory_path() / "torq_palette_dup.pal").string();
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 768; ++i) out.put(0); // every entry black
    }
    Palette p = Palette::FromFile(path);
    // All 256 entries tie at distance zero, and the lowest index must win.
    EXPECT_EQ(p.Nearest(0), 0);
    std::remove(path.c_str());
}
