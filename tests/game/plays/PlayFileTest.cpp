// Play files written by the test: a bitmap, a nine-byte gap and the play record.
#include "game/plays/modPlay.h"
#include "game/core/DamagedFileNotice.h"
#include <filesystem>
#include <functional>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace torq {
namespace {

// Appends values to b low byte first, so U32(0x0000044C) gives 4C 04 00 00. Text writes a two-byte
// length and then the characters, with no terminator, which is the layout the reader must walk.
class Bytes {
public:
    void U8(uint8_t v) { b.push_back(v); }
    void U16(uint16_t v) {
        U8(static_cast<uint8_t>(v & 0xFF));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        U16(static_cast<uint16_t>(v & 0xFFFF));
        U16(static_cast<uint16_t>(v >> 16));
    }
    void Text(const std::string& s) {
        U16(static_cast<uint16_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
    }
    std::vector<uint8_t> b;
};

// The play record as the play editor writes it.
std::vector<uint8_t> RecordBytes(const PlayRecord& r) {
    Bytes out;
    out.Text(r.PlayName);
    out.U16(static_cast<uint16_t>(r.PlayType));
    out.U16(static_cast<uint16_t>(r.PlayCategory));
    out.Text(r.FormationName);
    // Each slot goes out as six two-byte fields in the order StartX, StartY, MotionX, MotionY,
    // Task, Route, so each slot takes 12 bytes. Negative values keep their two's-complement bits
    // through the cast to uint16_t.
    for (const PlayerAssignment& a : r.AssignmentsBySlot)
        for (int16_t v : {a.StartX, a.StartY, a.MotionX, a.MotionY, a.Task, a.Route})
            out.U16(static_cast<uint16_t>(v));
    return out.b;
}

// A play file: a small 8-bit bitmap of `bitmapBytes` bytes whose header claims size `claimedS`,
// then nine gap bytes counted from claimedS, then the record.
std::vector<uint8_t> PlayFileBytes(const PlayRecord& r, uint32_t bitmapBytes, uint32_t claimedS) {
    Bytes out;
    out.U8('B');
    out.U8('M');
    // The size field at offset 2 holds claimedS, not the real length, so a case can make the
    // header disagree with the pixels.
    out.U32(claimedS);
    out.U16(0);
    out.U16(0);
    // The pixel offset is the 14-byte file header plus the 40-byte info header plus a 256-entry,
    // four-byte palette for an 8-bit image.
    out.U32(54 + 1024);
    out.U32(40);
    out.U32(4); // width
    out.U32(4); // height
    out.U16(1);
    out.U16(8);
    // Compression, image size, both resolutions and both colour counts are left zero, which ends
    // the headers at byte 54.
    for (int i = 0; i < 6; ++i) out.U32(0);
    while (out.b.size() < bitmapBytes) out.U8(0x5A);
    // When claimedS is larger than the bitmap, the space is filled with 0x77. When it is smaller,
    // the bitmap is truncated. Either way the gap starts exactly at claimedS.
    out.b.resize(claimedS, 0x77); // whatever lies between the bitmap and the claimed end
    // The record therefore starts at claimedS + 9, which is byte 1109 for a claimed size of 1100.
    for (int i = 0; i < 9; ++i) out.U8(0xEE);
    std::vector<uint8_t> record = RecordBytes(r);
    out.b.insert(out.b.end(), record.begin(), record.end());
    return out.b;
}

// StartX runs from -50 for slot 1 to 60 for slot 12. StartY is -19 on slots 3, 6, 9 and 12 and 38
// elsewhere. Only slot 6 has motion, to -150. Task 2 appears on slot 7 alone, which the "second
// quarterback" and "drop" cases below depend on.
PlayRecord SamplePlay() {
    PlayRecord r;
    r.PlayName = "Slant Right";
    r.PlayType = 0;
    r.PlayCategory = 0;
    r.FormationName = "Pro Set.bmp";
    for (int slot = 1; slot <= 12; ++slot) {
        PlayerAssignment& a = r.Assignments(slot);
        a.StartX = static_cast<int16_t>(-60 + slot * 10);
        a.StartY = static_cast<int16_t>(slot % 3 == 0 ? -19 : 38);
        a.MotionX = static_cast<int16_t>(slot == 6 ? -150 : a.StartX);
        a.MotionY = a.StartY;
        a.Task = static_cast<int16_t>(slot <= 5 ? 0 : (slot == 7 ? 2 : 1));
        a.Route = static_cast<int16_t>(slot == 7 ? 2 : slot % 9 + 1); // a five-yard drop
    }
    return r;
}

class PlayFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps concurrently running test processes from sharing
        // files.
        dir = std::filesystem::temp_directory_path() / ("plays-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // Resets the two global slots so that a load in one test cannot leak into the next.
        OffensePlay = PlayRecord{};
        DefensePlay = PlayRecord{};
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = (dir / name).string();
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::filesystem::path dir;
};

TEST_F(PlayFile, TheRecordIsReadNineBytesAfterTheClaimedBitmapSize) {
    const PlayRecord play = SamplePlay();
    struct Case {
        const char* what;
        uint32_t real, claimed;
    };
    // The cases differ only in real against claimed size. The record must come back equal whether
    // the pixels fill the claimed size, stop at 300 of 1100, or fall short of a claim of 2000, so
    // the reader must locate the record from the size field alone.
    for (Case c : {Case{"honest size", 1100, 1100}, Case{"pixels end before S", 300, 1100},
                   Case{"S overstates the bitmap", 1100, 2000}}) {
        SCOPED_TRACE(c.what);
        const std::string path = Write("Slant.ply", PlayFileBytes(play, c.real, c.claimed));
        PlayRecord read;
        EXPECT_TRUE(ReadPlayFile(path, &read));
        EXPECT_EQ(read, play);
    }
}

TEST_F(PlayFile, EmptyTextsAndNegativeOffsetsAreValid) {
    PlayRecord play = SamplePlay();
    play.PlayName.clear();
    play.FormationName.clear();
    // Gives slot 12 negative positions beyond those of SamplePlay, together with task 3 and route
    // 9.
    play.Assignments(12) = PlayerAssignment{-300, -95, -301, -96, 3, 9};
    LoadDefensePlay(Write("Empty.ply", PlayFileBytes(play, 1100, 1100)));
    EXPECT_EQ(DefensePlay, play);
}

TEST_F(PlayFile, BothSlotsAreIndependentCopies) {
    const std::string path = Write("Same.ply", PlayFileBytes(SamplePlay(), 1100, 1100));
    LoadOffensePlay(path);
    LoadDefensePlay(path);
    // Only OffensePlay is changed, so an unchanged DefensePlay shows that the two slots do not
    // share storage.
    OffensePlay.Assignments(7).Task = 3;
    OffensePlay.Assignments(7).Route = 5;
    EXPECT_EQ(DefensePlay.Assignments(7).Task, 2);
    LoadOffensePlay(path); // the next load restores the file's values
    EXPECT_EQ(OffensePlay.Assignments(7).Task, 2);
}

TEST_F(PlayFile, AMissingFileLeavesZerosAndIsNotCreated) {
    // Filling the slot first lets the next check show that a failed load clears it rather than
    // keeping the earlier values.
    LoadOffensePlay(Write("Full.ply", PlayFileBytes(SamplePlay(), 1100, 1100)));
    const std::string missing = (dir / "Nowhere.ply").string();
    LoadOffensePlay(missing);
    EXPECT_EQ(OffensePlay, PlayRecord{});
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(PlayFile, AShortFileKeepsWhatCouldBeRead) {
    const PlayRecord play = SamplePlay();
    std::vector<uint8_t> bytes = PlayFileBytes(play, 1100, 1100);
    // Cut in the middle of slot 5's assignment: slots 1..4 and slot 5's first three fields stay.
    const size_t header = 1100 + 9 + 2 + play.PlayName.size() + 4 + 2 + play.FormationName.size();
    // Four whole slots of 12 bytes, three fields of slot 5, and one byte of its MotionY. The half
    // field is dropped, so MotionY stays 0.
    bytes.resize(header + 4 * 12 + 3 * 2 + 1);
    PlayRecord read;
    // The read fails, yet the fields decoded before the cut are kept in read.
    EXPECT_FALSE(ReadPlayFile(Write("Short.ply", bytes), &read));
    EXPECT_EQ(read.FormationName, play.FormationName);
    EXPECT_EQ(read.Assignments(4), play.Assignments(4));
    EXPECT_EQ(read.Assignments(5).MotionX, play.Assignments(5).MotionX);
    EXPECT_EQ(read.Assignments(5).MotionY, 0);
    EXPECT_EQ(read.Assignments(12), PlayerAssignment{});

    // A header whose S points past the end, and a file shorter than the headers.
    bytes = PlayFileBytes(play, 1100, 1100);
    // Sets all four size bytes to 0xFF, a claimed size of 0xFFFFFFFF. The empty result also shows
    // that read is reset from the previous partial result.
    bytes[2] = 0xFF, bytes[3] = 0xFF, bytes[4] = 0xFF, bytes[5] = 0xFF;
    EXPECT_FALSE(ReadPlayFile(Write("Huge.ply", bytes), &read));
    EXPECT_EQ(read, PlayRecord{});
    // Four bytes are fewer than the 54 header bytes.
    EXPECT_FALSE(ReadPlayFile(Write("Tiny.ply", {'B', 'M', 1, 0}), &read));
    EXPECT_EQ(read, PlayRecord{});
}

TEST_F(PlayFile, ATextLongerThanTheFileIsNotRead) {
    PlayRecord play = SamplePlay();
    std::vector<uint8_t> bytes = PlayFileBytes(play, 1100, 1100);
    // These are the two length bytes of PlayName, the first bytes after the gap. Together they
    // give 0xFFFF = 65535, far more than the bytes that remain.
    bytes[1100 + 9] = 0xFF; // PlayName claims 65535-ish bytes
    bytes[1100 + 10] = 0xFF;
    PlayRecord read;
    EXPECT_FALSE(ReadPlayFile(Write("Long.ply", bytes), &read));
    EXPECT_EQ(read, PlayRecord{});
}

// Damaged files of every kind are refused with what is wrong, named well enough to mend them.
TEST_F(PlayFile, ADamagedFileIsRefusedWithItsFault) {
    struct Case {
        const char* what;
        // Either hook may be null, which is tested before each call below.
        std::function<void(PlayRecord&)> record;         // damage to the record before it is written
        std::function<void(std::vector<uint8_t>&)> file; // damage to the written bytes
        const char* fault;
    };
    // Each fault string is a substring that the returned message must contain. For "size past the
    // end", setting byte 5 turns the claimed 0x0000044C into 0x4000044C.
    const Case cases[] = {
        {"cut to nothing", nullptr, [](std::vector<uint8_t>& b) { b.clear(); },
         "fewer than a bitmap's headers"},
        {"cut to ten bytes", nullptr, [](std::vector<uint8_t>& b) { b.resize(10); }, "fewer than"},
        {"record cut short", nullptr, [](std::vector<uint8_t>& b) { b.resize(b.size() - 5); }, "cut short"},
        {"size past the end", nullptr, [](std::vector<uint8_t>& b) { b[5] = 0x40; }, "no room"},
        {"no bitmap", nullptr, [](std::vector<uint8_t>& b) { b[0] = 'X'; }, "not a bitmap"},
        {"play type", [](PlayRecord& r) { r.PlayType = 7; }, nullptr, "play type 7"},
        {"category", [](PlayRecord& r) { r.PlayCategory = -1; }, nullptr, "category -1"},
        {"task", [](PlayRecord& r) { r.Assignments(4).Task = 9; }, nullptr, "slot 4: task 9"},
        {"pass route", [](PlayRecord& r) { r.Assignments(9).Route = 12; }, nullptr, "route 12"},
        {"drop", [](PlayRecord& r) { r.Assignments(7).Route = 6; }, nullptr, "route 6"},
        {"rush path",
         [](PlayRecord& r) {
             // Makes every slot task 1 and then gives slot 3 task 2 with route 0, which is refused
             // in category 1.
             r.PlayCategory = 1;
             for (int slot = 1; slot <= 12; ++slot) r.Assignments(slot).Task = 1;
             r.Assignments(3) = {0, 10, 0, 10, 2, 0};
         },
         nullptr, "slot 3: route 0"},
        {"second quarterback", [](PlayRecord& r) { r.Assignments(2).Task = 2; }, nullptr, "slot 2"},
        {"off the field across", [](PlayRecord& r) { r.Assignments(11).StartX = 5000; }, nullptr,
         "5000 across"},
        {"off the field along", [](PlayRecord& r) { r.Assignments(1).MotionY = -30000; }, nullptr,
         "-30000 along"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayRecord play = SamplePlay();
        if (c.record) c.record(play);
        std::vector<uint8_t> bytes = PlayFileBytes(play, 1100, 1100);
        if (c.file) c.file(bytes);
        PlayRecord read;
        const std::string fault = ReadCheckedPlayFile(Write("Damaged.ply", bytes), &read);
        // Failures print the whole fault message for diagnosis.
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
    PlayRecord read;
    // A file that passes every check yields an empty string.
    EXPECT_EQ(ReadCheckedPlayFile(Write("Sound.ply", PlayFileBytes(SamplePlay(), 1100, 1100)), &read), "");
}

TEST_F(PlayFile, ARefusedFileLeavesTheSlotEmptyAndIsToldOncePerMatch) {
    std::vector<std::string> told;
    // Collects each notice in place of the default notice handler.
    SetDamagedFileNotice([&](const std::string& message) { told.push_back(message); });
    // Clears the memory of refused files so that refusals in earlier tests cannot suppress the
    // notice here.
    ForgetRefusedPlayFiles();
    PlayRecord play = SamplePlay();
    // Task 8 makes the reader refuse the file.
    play.Assignments(7).Task = 8;
    const std::string bad = Write("Broken Sweep.ply", PlayFileBytes(play, 1100, 1100));
    const std::string good = Write("Good.ply", PlayFileBytes(SamplePlay(), 1100, 1100));
    EXPECT_TRUE(LoadOffensePlay(good));
    EXPECT_FALSE(LoadOffensePlay(bad));
    // The refused load leaves the slot zeroed rather than holding Good.ply's values.
    EXPECT_EQ(OffensePlay, PlayRecord{});
    EXPECT_FALSE(LoadDefensePlay(bad)); // every down that meets it again: no second message
    EXPECT_FALSE(LoadOffensePlay(bad));
    // ASSERT stops the test before told[0] is read from an empty vector.
    ASSERT_EQ(told.size(), 1u);
    // The message names the file inside double quotes.
    EXPECT_NE(told[0].find("\"Broken Sweep.ply\""), std::string::npos) << told[0];
    ForgetRefusedPlayFiles(); // the next match tells it again
    EXPECT_FALSE(LoadOffensePlay(bad));
    EXPECT_EQ(told.size(), 2u);
    // Removes the hook, because the lambda refers to the local told, which ends with this test.
    SetDamagedFileNotice(nullptr);
}

} // namespace
} // namespace torq
