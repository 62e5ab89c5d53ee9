/*
 * Tests the sound layer mostly on the headless back end, using wave images built in memory by
 * Wave. They cover parsing and refusal of broken images, a play position that follows the clock,
 * looping and stopping, and the conversion from volume to gain. The exact positions and tick
 * counts after Sleep require the headless clock to move by exactly the time slept. One last test
 * drives the SDL_mixer path on SDL's dummy drivers, and it is skipped unless both are set.
 */
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace platform;

// Writes little-endian, low byte first, as RIFF fields are stored. For example, 36 + 1000 = 1036
// is written as the bytes 12, 4, 0, 0.
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}
void Put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
// Copies exactly four characters and no terminator, since chunk tags are fixed four-byte fields.
void PutTag(std::vector<uint8_t>& v, const char* tag) {
    v.insert(v.end(), tag, tag + 4);
}

// A 16-bit mono wave image: 22050 samples a second, so 44100 bytes a second.
std::vector<uint8_t> Wave(uint32_t dataBytes, uint32_t declaredData = 0) {
    std::vector<uint8_t> v;
    PutTag(v, "RIFF");
    Put32(v, 36 + dataBytes);
    PutTag(v, "WAVE");
    PutTag(v, "LIST"); // a chunk the reader must step over (odd size: padded)
    Put32(v, 3);
    // Four bytes follow a size of three, so a reader that ignores the pad byte lands one byte
    // short of "fmt ".
    v.insert(v.end(), {'a', 'b', 'c', 0});
    PutTag(v, "fmt ");
    // A 16-byte format chunk: format tag 1, one channel, 22050 samples a second, 44100 bytes a
    // second, two-byte blocks and 16 bits per sample.
    Put32(v, 16);
    Put16(v, 1);
    Put16(v, 1);
    Put32(v, 22050);
    Put32(v, 44100);
    Put16(v, 2);
    Put16(v, 16);
    PutTag(v, "data");
    // With declaredData left at 0 the header states the real length. A test can pass a larger
    // figure to claim data that is not there.
    Put32(v, declaredData ? declaredData : dataBytes);
    // A non-constant byte pattern (i * 7 truncated to a byte) so the sample data is not all zero.
    for (uint32_t i = 0; i < dataBytes; ++i) v.push_back(static_cast<uint8_t>(i * 7));
    return v;
}

class HeadlessSound : public ::testing::Test {
protected:
    void SetUp() override { Start(BackendOptions{BackendKind::Headless}); }
    void TearDown() override { Shutdown(); }
};

// 22050 bytes at 44100 bytes a second last 500 ms. At 250 ms, 11025 bytes have passed, which is
// odd, so the position rounds down to the two-byte sample boundary at 11024. At 499 ms it is still
// short of the end, and at 500 ms it reaches the end, stops, and stays there.
TEST_F(HeadlessSound, PlayPositionFollowsTheClockToTheEnd) {
    SoundPtr s = SoundBuffer::FromMemory(Wave(22050)); // half a second
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->DataSize(), 22050u);
    EXPECT_EQ(s->DurationMs(), 500u);
    EXPECT_FALSE(s->Playing());
    s->Play(false);
    EXPECT_TRUE(s->Playing());
    EXPECT_EQ(s->PlayPosition(), 0u);
    Sleep(250);
    EXPECT_EQ(s->PlayPosition(), 11024u); // 11025 bytes, whole samples only
    EXPECT_TRUE(s->Playing());
    Sleep(249);
    EXPECT_LT(s->PlayPosition(), s->DataSize());
    Sleep(1);
    EXPECT_EQ(s->PlayPosition(), s->DataSize());
    EXPECT_FALSE(s->Playing());
    Sleep(5000);
    EXPECT_EQ(s->PlayPosition(), s->DataSize());
}

// 4410 bytes is 100 ms. After 1050 ms, ten whole rounds have passed plus 50 ms, which is 2205
// bytes, rounded down to the sample boundary at 2204.
TEST_F(HeadlessSound, LoopWrapsAndStopKeepsThePosition) {
    SoundPtr s = SoundBuffer::FromMemory(Wave(4410)); // 100 ms
    ASSERT_NE(s, nullptr);
    s->Play(true);
    Sleep(1050);
    EXPECT_TRUE(s->Playing());
    EXPECT_EQ(s->PlayPosition(), 2204u); // 50 ms into the eleventh round, whole samples
    s->Play(true);                       // playing already: goes on, no restart
    EXPECT_EQ(s->PlayPosition(), 2204u);
    s->Stop();
    Sleep(30);
    EXPECT_FALSE(s->Playing());
    EXPECT_EQ(s->PlayPosition(), 2204u);
    s->Play(false); // a stopped buffer starts again from the beginning
    EXPECT_EQ(s->PlayPosition(), 0u);
}

TEST_F(HeadlessSound, WaitingForAnImageTakesItsLength) {
    // 8820 / 44100 s is 200 ms. Waiting for the image moves the clock by that much, while the call
    // that does not wait leaves the clock where it was.
    PlayWaveImage(Wave(8820), true); // 200 ms
    EXPECT_EQ(TickCount(), 200u);
    PlayWaveImage(Wave(8820), false);
    EXPECT_EQ(TickCount(), 200u);
}

// The expected gains follow 10^(volume / 2000). For example, -2000 gives 0.1 and -500 gives
// 10^-0.25 ≈ 0.5623. Volumes below -10000 give the same gain as -10000, and positive volumes give
// full gain.
TEST_F(HeadlessSound, VolumeIsHundredthsOfADecibel) {
    EXPECT_DOUBLE_EQ(GainOfVolume(0), 1.0);
    EXPECT_NEAR(GainOfVolume(-2000), 0.1, 1e-12);
    EXPECT_NEAR(GainOfVolume(-500), 0.562341, 1e-6);
    EXPECT_NEAR(GainOfVolume(-10000), 1e-5, 1e-12);
    EXPECT_NEAR(GainOfVolume(-20000), 1e-5, 1e-12); // clamped
    EXPECT_DOUBLE_EQ(GainOfVolume(300), 1.0);
    SoundPtr s = SoundBuffer::FromMemory(Wave(100));
    ASSERT_NE(s, nullptr);
    s->SetVolume(-500);
    EXPECT_EQ(s->Volume(), -500);
}

TEST(WaveImages, BrokenImagesAreRefused) {
    std::vector<uint8_t> good = Wave(1000);
    WaveInfo info;
    ASSERT_TRUE(ParseWaveImage(good.data(), good.size(), &info));
    EXPECT_EQ(info.Channels, 1);
    EXPECT_EQ(info.SamplesPerSecond, 22050u);
    EXPECT_EQ(info.BitsPerSample, 16);
    EXPECT_EQ(info.DataSize, 1000u);
    // The data starts after 12 bytes of RIFF header, a 12-byte LIST chunk, 24 bytes of format
    // chunk and an 8-byte data header: 56 = 1056 - 1000.
    EXPECT_EQ(info.DataOffset, good.size() - 1000);

    // Sample data cut short counts as far as it goes.
    std::vector<uint8_t> cut = Wave(1000, 50000);
    // The header claims 50000 bytes of data but only 1000 follow, so DataSize must report 1000.
    ASSERT_TRUE(ParseWaveImage(cut.data(), cut.size(), &info));
    EXPECT_EQ(info.DataSize, 1000u);

    std::string error;
    std::vector<uint8_t> notRiff = good;
    std::memcpy(notRiff.data(), "RIFX", 4);
    EXPECT_FALSE(ParseWaveImage(notRiff.data(), notRiff.size(), &info, &error));
    EXPECT_FALSE(error.empty());
    // 1056 - 1000 - 8 = 48, which cuts the image exactly where the "data" tag would start.
    const size_t headerOnly = good.size() - 1000 - 8; // cut before the data chunk
    EXPECT_FALSE(ParseWaveImage(good.data(), headerOnly, &info));
    EXPECT_FALSE(ParseWaveImage(good.data(), 30, &info)); // inside the format chunk
    EXPECT_FALSE(ParseWaveImage(good.data(), 0, &info));
    std::vector<uint8_t> silentFormat = good;
    // Offset 36 is the sample rate field: 12 + 12 + 8 bytes of chunk headers and LIST body, then 2
    // bytes of format tag and 2 bytes of channel count.
    std::memset(silentFormat.data() + 36, 0, 4); // no sample rate
    EXPECT_FALSE(ParseWaveImage(silentFormat.data(), silentFormat.size(), &info));
    std::vector<uint8_t> hugeChunk = good;
    // Offset 16 is the LIST chunk's size field. At 0xFFFFFFFF the chunk runs far past the end of
    // the image.
    std::memset(hugeChunk.data() + 16, 0xFF, 4); // the LIST chunk claims 4 GB
    EXPECT_FALSE(ParseWaveImage(hugeChunk.data(), hugeChunk.size(), &info));

    // Both loaders must return null rather than a buffer when the image is refused or the file
    // cannot be read.
    EXPECT_EQ(SoundBuffer::FromMemory(notRiff), nullptr);
    EXPECT_EQ(SoundBuffer::FromFile("/nonexistent/Sounds/TD.wav"), nullptr);
}

// The SDL_mixer path on SDL's dummy audio driver (what the test run sets).
TEST(MixerSound, PlaysStopsAndLetsGoOnTheDummyDevice) {
    const char* audio = std::getenv("SDL_AUDIODRIVER");
    const char* video = std::getenv("SDL_VIDEODRIVER");
    if (!audio || !video || std::strcmp(audio, "dummy") != 0 || std::strcmp(video, "dummy") != 0)
        GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy and SDL_VIDEODRIVER=dummy";
    Start(BackendOptions{BackendKind::Sdl});
    ASSERT_TRUE(SoundDeviceOpen());
    // 441000 bytes at 44100 bytes a second is ten seconds, so the sound is certainly still playing
    // when it is released two calls later.
    SoundPtr s = SoundBuffer::FromMemory(Wave(441000)); // ten seconds
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->DataSize(), 441000u);
    s->SetVolume(-500);
    s->Play(true);
    s->Stop();
    EXPECT_FALSE(s->Playing());
    s->Play(false);
    s.reset(); // a sound let go while it plays goes on to its end
    ServiceSound();
    PlayWaveImage(Wave(441000), false);
    Shutdown();
    EXPECT_FALSE(SoundDeviceOpen());
}

} // namespace
