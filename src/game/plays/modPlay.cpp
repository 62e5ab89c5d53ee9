#include "game/plays/modPlay.h"
#include "platform/Files.h"
#include <algorithm>
#include <fstream>
#include <vector>

namespace torq {

PlayRecord OffensePlay;
PlayRecord DefensePlay;

namespace {

// Sequential little-endian reads that stop at the end of the file: a read that does not fit
// fails and leaves its target as it was.
class ByteReader {
public:
    ByteReader(const std::vector<unsigned char>& bytes, size_t at) : bytes_(bytes), pos_(at) {}

    bool Int16(int16_t* v) {
        uint16_t u = 0;
        if (!UInt16(&u)) return false;
        *v = static_cast<int16_t>(u);
        return true;
    }
    bool UInt16(uint16_t* v) {
        if (!Fits(2)) return false;
        *v = static_cast<uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return true;
    }
    bool Text(std::string* text) {
        uint16_t n = 0;
        if (!UInt16(&n) || !Fits(n)) return false;
        text->assign(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
        pos_ += n;
        return true;
    }

private:
    bool Fits(size_t n) const { return pos_ <= bytes_.size() && bytes_.size() - pos_ >= n; }
    const std::vector<unsigned char>& bytes_;
    size_t pos_;
};

bool ReadRecord(ByteReader& in, PlayRecord* r) {
    if (!in.Text(&r->PlayName)) return false;
    if (!in.Int16(&r->PlayType) || !in.Int16(&r->PlayCategory)) return false;
    if (!in.Text(&r->FormationName)) return false;
    for (PlayerAssignment& a : r->AssignmentsBySlot) {
        for (int16_t* field : {&a.StartX, &a.StartY, &a.MotionX, &a.MotionY, &a.Task, &a.Route}) {
            if (!in.Int16(field)) return false;
        }
    }
    return true;
}

// Callers pass names written with backslashes ("...\Plays\OHuddle.ply"); find the file
// as it exists, letter case ignored, without ever creating it.
std::string ExistingPath(const std::string& path) {
    if (platform::FileExists(path)) return path;
    std::string slashed = path;
    for (char& c : slashed)
        if (c == '\\') c = '/';
    if (platform::FileExists(slashed)) return slashed;
    const std::string folder = platform::ProgramFolder();
    if (!folder.empty() && slashed.rfind(folder, 0) == 0) {
        std::string rest = slashed.substr(folder.size());
        while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
        return platform::ResolvePath(rest);
    }
    return slashed;
}

} // namespace

bool ReadPlayFile(const std::string& path, PlayRecord* record) {
    *record = PlayRecord{};
    // Only the headers and the record are read: the diagram in between is skipped.
    std::ifstream file(ExistingPath(path), std::ios::binary);
    if (!file) return false;
    file.seekg(0, std::ios::end);
    const std::streamoff fileSize = file.tellg();
    constexpr std::streamoff FileHeader = 14, InfoHeader = 40;
    if (fileSize < FileHeader + InfoHeader) return false;
    unsigned char header[FileHeader + InfoHeader];
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    const uint64_t bitmapSize = static_cast<uint64_t>(header[2]) | (static_cast<uint64_t>(header[3]) << 8) |
                                (static_cast<uint64_t>(header[4]) << 16) |
                                (static_cast<uint64_t>(header[5]) << 24);
    const uint64_t recordAt = bitmapSize + 9;
    if (recordAt >= static_cast<uint64_t>(fileSize)) return false;
    // The longest record: two texts of up to 65535 bytes, two integers, 12 x 6 integers.
    constexpr uint64_t LongestRecord = 2 * (2 + 65535) + 4 + 12 * 12;
    const uint64_t available = static_cast<uint64_t>(fileSize) - recordAt;
    std::vector<unsigned char> bytes(static_cast<size_t>(std::min(available, LongestRecord)));
    file.seekg(static_cast<std::streamoff>(recordAt));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return false;
    ByteReader in(bytes, 0);
    return ReadRecord(in, record);
}

void LoadOffensePlay(const std::string& path) {
    ReadPlayFile(path, &OffensePlay);
}
void LoadDefensePlay(const std::string& path) {
    ReadPlayFile(path, &DefensePlay);
}

std::string PlayFilePath(const std::string& fileName) {
    return platform::ResolvePath("Plays\\" + fileName);
}

} // namespace torq
