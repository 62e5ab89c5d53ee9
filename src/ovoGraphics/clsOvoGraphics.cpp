/*
 * Loads library pictures and sounds from files under the program's "ovoGraphics" folder.
 * GetGraphic checks the catalogue and loads each picture's BMP once into loaded_, keyed by its
 * catalogue name. It hands every caller its own copy of the cached picture. GetSound returns a WAV
 * file's bytes for a catalogued id, and LoadOvoPicture reads any file through ReadOvoPicture.
 */
#include "ovoGraphics/clsOvoGraphics.h"
#include "ovoGraphics/GraphicTable.h"
#include "platform/Files.h"
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace ovo {

namespace {

// Returns false only when the file cannot be opened; otherwise the bytes are read to the end of
// the stream.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

} // namespace

platform::PicturePtr clsOvoGraphics::GetGraphic(const std::string& ID) {
    const GraphicEntry* entry = FindGraphic(ID);
    if (!entry) throw std::runtime_error("the picture library holds no picture \"" + ID + "\"");
    // The cache is keyed by the catalogue name, so "sprite_misc" and "SPRITE_MISC" share one
    // cached load.
    auto found = loaded_.find(entry->Name);
    if (found == loaded_.end()) {
        std::string why;
        const std::string path = platform::ResolvePath(std::string("ovoGraphics/") + entry->Name + ".bmp");
        auto picture = platform::LoadBmp(path, &why);
        // A failed load throws without caching anything, so a later call tries the file again.
        if (!picture)
            throw std::runtime_error("cannot read picture " + std::string(entry->Name) + ": " + why);
        found = loaded_.emplace(entry->Name, picture).first;
    }
    // Each call gets a fresh copy, so a caller that changes or empties its picture leaves the
    // cached one intact.
    return std::make_shared<platform::Picture>(*found->second);
}

std::vector<uint8_t> clsOvoGraphics::GetSound(int ID) {
    if (!FindSound(ID)) throw std::runtime_error("the sound library holds no sound " + std::to_string(ID));
    std::vector<uint8_t> bytes;
    // A file that cannot be opened gives an empty vector.
    ReadWholeFile(platform::ResolvePath("ovoGraphics/" + std::to_string(ID) + ".wav"), &bytes);
    return bytes;
}

platform::PicturePtr clsOvoGraphics::LoadOvoPicture(const std::string& FileName) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(FileName, &bytes)) return nullptr;
    return ReadOvoPicture(bytes.data(), bytes.size());
}

} // namespace ovo
