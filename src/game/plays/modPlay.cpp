#include "game/plays/modPlay.h"
#include "platform/Files.h"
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
    std::vector<unsigned char> bytes;
    if (!platform::ReadFileBytes(ExistingPath(path), &bytes)) return false;
    constexpr size_t FileHeader = 14, InfoHeader = 40;
    if (bytes.size() < FileHeader + InfoHeader) return false;
    const uint64_t bitmapSize = static_cast<uint64_t>(bytes[2]) | (static_cast<uint64_t>(bytes[3]) << 8) |
                                (static_cast<uint64_t>(bytes[4]) << 16) |
                                (static_cast<uint64_t>(bytes[5]) << 24);
    const uint64_t recordAt = bitmapSize + 9;
    if (recordAt >= bytes.size()) return false;
    ByteReader in(bytes, static_cast<size_t>(recordAt));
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
