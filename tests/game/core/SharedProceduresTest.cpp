// The shared procedures: directions, distances, random numbers, database value helpers and
// wave sounds by name.
#include "game/flow/FlowFixtures.h"

#include "game/core/clsGameInfo.h"
#include "game/core/modTorqFootball.h"

#include "platform/Clock.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <set>
#include <vector>

using namespace torq;

namespace {

TEST(DirectionOf, CompassDirectionsOfVectors) {
    struct Case {
        int32_t dx, dy, def, expected;
    } cases[] = {
        {0, 0, 7, 7},    {0, -4, 0, 1},   {3, 3, 0, 4},  {-1, 0, 0, 7}, {10, -1, 0, 3}, // the classic cases
        {0, 9, 0, 5},    {6, 0, 0, 3},    {1, -1, 0, 2}, {-3, 3, 0, 6}, {-3, -3, 0, 8}, // axes, diagonals
        {1, -3, 0, 1},   {1, -2, 0, 2},   {2, -1, 0, 2}, {3, -1, 0, 3},                 // around up-right
        {-1, -10, 0, 1}, {-10, -3, 0, 7}, {-2, 5, 0, 5}, {5, 2, 0, 3},  {2, 5, 0, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(DirectionOf(c.dx, c.dy, c.def), c.expected) << c.dx << ", " << c.dy;
}

TEST(Distance, RoundsToTheNearestWholeNumberWithoutOverflow) {
    struct Case {
        int32_t dx, dy, expected;
    } cases[] = {
        {3, 4, 5},     {0, 0, 0}, {1, 1, 1},           {2, 2, 3},
        {-5, -12, 13}, {1, 2, 2}, {100000, 0, 100000}, {46341, 46341, 65536},
    };
    for (const Case& c : cases) EXPECT_EQ(Distance(c.dx, c.dy), c.expected) << c.dx << ", " << c.dy;
}

TEST(SqlValue, NullsApostrophesAndQuoting) {
    EXPECT_EQ(SqlValue(platform::Value()), "NULL");
    EXPECT_EQ(SqlValue(platform::Value(), true), "NULL");
    EXPECT_EQ(SqlValue("O'Brien", true), "'O''Brien'");
    EXPECT_EQ(SqlValue("O'Brien"), "O''Brien");
    EXPECT_EQ(SqlValue("''", true), "''''''");
    EXPECT_EQ(SqlValue(42), "42");
}

TEST(FieldAsInteger, NullIsZeroAndValuesStayInRange) {
    EXPECT_EQ(FieldAsInteger(platform::Value()), 0);
    EXPECT_EQ(FieldAsInteger(platform::Value(12)), 12);
    EXPECT_EQ(FieldAsInteger(platform::Value(2.5)), 2);
    EXPECT_EQ(FieldAsInteger(platform::Value(-3.5)), -4);
    EXPECT_EQ(FieldAsInteger(platform::Value("17")), 17);
    EXPECT_EQ(FieldAsInteger(platform::Value(int64_t{40000})), 32767);
}

class RandomNumbers : public torq::testing::HeadlessProgramFolder {
protected:
    std::vector<int32_t> Draws(uint64_t seed, int count, uint32_t stepMs) {
        StartHeadless(""); // the virtual clock starts again at 0
        SeedRandomNumbers(seed);
        std::vector<int32_t> out;
        for (int i = 0; i < count; ++i) {
            out.push_back(RandomNumber(1, 1000000));
            platform::Sleep(stepMs);
        }
        return out;
    }
};

TEST_F(RandomNumbers, StayWithinTheirBoundsAndReachEveryValue) {
    SeedRandomNumbers(1);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        int32_t v = RandomNumber(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        seen.insert(v);
        ASSERT_EQ(RandomNumber(5, 5), 5);
        int32_t n = RandomNumber(-5, 2); // negative values floor, they do not truncate
        ASSERT_GE(n, -5);
        ASSERT_LE(n, 2);
        seen.insert(100 + n);
    }
    EXPECT_EQ(seen.size(), 3u + 8u);
}

TEST_F(RandomNumbers, RepeatExactlyForTheSameSeedAndClock) {
    std::vector<int32_t> a = Draws(42, 200, 0);
    EXPECT_EQ(a, Draws(42, 200, 0));
    EXPECT_NE(a, Draws(43, 200, 0));
    // Many draws within one tick still differ.
    EXPECT_GT(std::set<int32_t>(a.begin(), a.end()).size(), 190u);
    // The clock is mixed into every draw: the same seed at other times gives other numbers,
    // and again the same ones when the clock moves the same way.
    std::vector<int32_t> timed = Draws(42, 200, 7);
    EXPECT_NE(a, timed);
    EXPECT_EQ(timed, Draws(42, 200, 7));
}

// A silent mono 8-bit wave file of the given length.
void WriteWave(const std::filesystem::path& path, uint32_t samples) {
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f << "RIFF";
    u32(36 + samples);
    f << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(11025);
    u32(11025);
    u16(1);
    u16(8);
    f << "data";
    u32(samples);
    f << std::string(samples, '\x80');
}

class WaveSounds : public torq::testing::HeadlessProgramFolder {
protected:
    void SetUp() override {
        HeadlessProgramFolder::SetUp();
        std::filesystem::create_directories(folder_ / "Sounds");
        WriteWave(folder_ / "Sounds" / "Whistle.wav", 11025); // one second
        GameInfo().UseSounds = true;
    }
    void TearDown() override {
        GameInfo().UseSounds = true;
        HeadlessProgramFolder::TearDown();
    }
};

TEST_F(WaveSounds, WaitingLastsAsLongAsTheSoundAndSkipsNothing) {
    uint32_t start = platform::TickCount();
    PlayWave("whistle", 0, true); // ".wav" is added, the name's case does not matter
    uint32_t waited = platform::TickCount() - start;
    EXPECT_GE(waited, 980u);
    EXPECT_LE(waited, 1020u);

    start = platform::TickCount();
    PlayWave("WHISTLE.WAV", -500, false); // no wait, and no second ".wav"
    PlayWave("Missing", 0, true);         // a missing sound is silent and takes no time
    EXPECT_EQ(platform::TickCount(), start);

    GameInfo().UseSounds = false; // sounds switched off: nothing at all
    PlayWave("Whistle", 0, true);
    EXPECT_EQ(platform::TickCount(), start);
}

} // namespace

namespace {

class LogoPictures : public torq::testing::HeadlessProgramFolder {};

TEST_F(LogoPictures, SideTwoIsTheHelmetAndEveryOtherSideTheLogo) {
    std::filesystem::create_directories(folder_ / "Logos");
    auto save = [&](const char* name, int width) {
        platform::Picture p;
        p.Width = width;
        p.Height = 2;
        p.Pixels.assign(static_cast<size_t>(width) * 2, 0x00FF00);
        ASSERT_TRUE(platform::SaveBmp(p, (folder_ / "Logos" / name).string()));
    };
    save("12A.bmp", 3);
    save("12B.bmp", 5);
    struct Case {
        int16_t side;
        int expectedWidth;
    } cases[] = {{1, 3}, {2, 5}, {0, 3}, {3, 3}};
    for (const Case& c : cases) {
        platform::PicturePtr logo = LoadLogoPicture(c.side, 12);
        ASSERT_TRUE(logo) << c.side;
        EXPECT_EQ(logo->Width, c.expectedWidth) << c.side;
    }
    EXPECT_FALSE(LoadLogoPicture(1, 13));
}

} // namespace
