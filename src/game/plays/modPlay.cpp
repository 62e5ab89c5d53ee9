#include "game/plays/modPlay.h"
#include "game/core/DamagedFileNotice.h"
#include "game/core/clsLogFile.h"
#include "platform/Files.h"
#include <iterator>
#include <set>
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

const char* const NotABitmap = "the play diagram is not a bitmap";

// Reads the record; "" when it was all there, else what stopped the reading.
std::string ReadRecordOfFile(const std::string& path, PlayRecord* record) {
    *record = PlayRecord{};
    // Only the headers and the record are read: the diagram in between is skipped.
    std::ifstream file(ExistingPath(path), std::ios::binary);
    if (!file) return "the file is missing or cannot be read";
    file.seekg(0, std::ios::end);
    const std::streamoff fileSize = file.tellg();
    constexpr std::streamoff FileHeader = 14, InfoHeader = 40;
    if (fileSize < FileHeader + InfoHeader)
        return "the file holds " + std::to_string(fileSize) + " bytes, fewer than a bitmap's headers";
    unsigned char header[FileHeader + InfoHeader];
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return "the headers cannot be read";
    const uint64_t bitmapSize = static_cast<uint64_t>(header[2]) | (static_cast<uint64_t>(header[3]) << 8) |
                                (static_cast<uint64_t>(header[4]) << 16) |
                                (static_cast<uint64_t>(header[5]) << 24);
    const uint64_t recordAt = bitmapSize + 9;
    if (recordAt >= static_cast<uint64_t>(fileSize))
        return "the bitmap size " + std::to_string(bitmapSize) + " leaves no room for the play record";
    // The longest record: two texts of up to 65535 bytes, two integers, 12 x 6 integers.
    constexpr uint64_t LongestRecord = 2 * (2 + 65535) + 4 + 12 * 12;
    const uint64_t available = static_cast<uint64_t>(fileSize) - recordAt;
    std::vector<unsigned char> bytes(static_cast<size_t>(std::min(available, LongestRecord)));
    file.seekg(static_cast<std::streamoff>(recordAt));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return "the play record cannot be read";
    ByteReader in(bytes, 0);
    if (!ReadRecord(in, record)) return "the play record is cut short";
    // Only a whole record is checked for the signature: ReadPlayFile trusts the size field alone.
    if (header[0] != 'B' || header[1] != 'M') return NotABitmap;
    return "";
}

// The players' routines know these codes; any other leaves a player without a task.
struct TaskRoutes {
    int16_t First, Last;
};
// Offence: block (1 run, 2 closest, any other a pull), pass route, quarterback, run.
constexpr TaskRoutes OffenceRoutes[] = {{0, 9}, {1, 9}, {1, 5}, {1, 9}};
// Defence: man-to-man and zone (the route is not used), rush path.
constexpr TaskRoutes DefenceRoutes[] = {{0, 9}, {0, 9}, {1, 9}};
constexpr int16_t QuarterbackSlot = 7;
constexpr int16_t QuarterbackTask = 2;
// A line-up spot must stay on the field picture from any ball spot between the hash marks
// (690 to 1035 across, scaled by 1.5) and from a line of scrimmage on either goal line.
constexpr int16_t MostAcross = 460;
constexpr int16_t MostAlong = 495;

std::string SlotFault(const PlayRecord& r, int slot) {
    const PlayerAssignment& a = r.Assignments(slot);
    const std::string where = "slot " + std::to_string(slot) + ": ";
    for (int16_t x : {a.StartX, a.MotionX})
        if (x < -MostAcross || x > MostAcross)
            return where + "a spot " + std::to_string(x) + " across lies off the field";
    for (int16_t y : {a.StartY, a.MotionY})
        if (y < -MostAlong || y > MostAlong)
            return where + "a spot " + std::to_string(y) + " along lies off the field";
    const bool defence = r.PlayCategory != 0;
    const size_t tasks = defence ? std::size(DefenceRoutes) : std::size(OffenceRoutes);
    if (a.Task < 0 || static_cast<size_t>(a.Task) >= tasks)
        return where + "task " + std::to_string(a.Task) + " is unknown";
    const TaskRoutes routes = (defence ? DefenceRoutes : OffenceRoutes)[a.Task];
    if (a.Route < routes.First || a.Route > routes.Last)
        return where + "route " + std::to_string(a.Route) + " is unknown for task " + std::to_string(a.Task);
    if (!defence && a.Task == QuarterbackTask && slot != QuarterbackSlot)
        return where + "only the quarterback's slot takes the quarterback's task";
    return "";
}

// The file's name without its folder, for the log.
std::string FileNameOf(const std::string& path) {
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::set<std::string> refusedFiles;

bool LoadChecked(const std::string& path, PlayRecord* slot) {
    const std::string fault = ReadCheckedPlayFile(path, slot);
    if (fault.empty()) return true;
    *slot = PlayRecord{};
    const std::string name = FileNameOf(path);
    if (refusedFiles.insert(name).second) {
        try {
            clsLogFile().WriteToLog("The play file \"" + name + "\" was refused (" + fault +
                                    "); another play is used in its place.");
        } catch (const std::exception&) {
            // A log that cannot be written must not stop the match.
        }
        TellOfDamagedFile("The play file \"" + name + "\" is damaged; another play is used.");
    }
    return false;
}

} // namespace

bool ReadPlayFile(const std::string& path, PlayRecord* record) {
    const std::string fault = ReadRecordOfFile(path, record);
    return fault.empty() || fault == NotABitmap;
}

std::string PlayRecordFault(const PlayRecord& record) {
    if (record.PlayType != 0 && record.PlayType != 1)
        return "play type " + std::to_string(record.PlayType) + " is unknown";
    if (record.PlayCategory != 0 && record.PlayCategory != 1)
        return "play category " + std::to_string(record.PlayCategory) + " is unknown";
    for (int slot = 1; slot <= 12; ++slot) {
        std::string fault = SlotFault(record, slot);
        if (!fault.empty()) return fault;
    }
    return "";
}

std::string ReadCheckedPlayFile(const std::string& path, PlayRecord* record) {
    std::string fault = ReadRecordOfFile(path, record);
    return fault.empty() ? PlayRecordFault(*record) : fault;
}

bool LoadOffensePlay(const std::string& path) {
    return LoadChecked(path, &OffensePlay);
}
bool LoadDefensePlay(const std::string& path) {
    return LoadChecked(path, &DefensePlay);
}

void ForgetRefusedPlayFiles() {
    refusedFiles.clear();
}

std::string PlayFilePath(const std::string& fileName) {
    return platform::ResolvePath("Plays\\" + fileName);
}

} // namespace torq
