/*
 * Serialises a palette picture as an 8-bit bitmap and a play record as packed fields, building
 * both as byte vectors with the little-endian Put helpers and writing them out through WriteBytes.
 * WritePlayFile joins the two with a nine-byte zero gap, so a reader finds the record at the
 * bitmap's own size field plus nine.
 */
#include "content/PlayFileWriter.h"

#include <fstream>

namespace assetgen {

namespace {

// Low byte first; only the low 16 bits of v are kept.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
// Writes a 16-bit length, then the raw characters, with no terminator.
void PutText(std::vector<uint8_t>& out, const std::string& text) {
    Put16(out, static_cast<uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // trunc replaces any existing file; the stream state after the write is the only success
    // signal.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

std::vector<uint8_t> EncodeBmp(const IndexedPicture& p) {
    // Each stored row is padded to a multiple of four bytes: width 241 gives 244, and width 240
    // stays 240.
    const uint32_t rowBytes = (static_cast<uint32_t>(p.Width) + 3) & ~3u;
    const uint32_t paletteBytes = 256 * 4;
    // The 14-byte file header, the 40-byte info header and the 1024-byte palette put the pixels at
    // 1078, so a 240×126 diagram is 1078 + 30240 = 31318 bytes.
    const uint32_t pixelOffset = 14 + 40 + paletteBytes;
    const uint32_t size = pixelOffset + rowBytes * static_cast<uint32_t>(p.Height);
    std::vector<uint8_t> out;
    out.reserve(size);
    out.push_back('B');
    out.push_back('M');
    Put32(out, size);
    Put32(out, 0); // the two reserved words
    Put32(out, pixelOffset);
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(p.Width));
    Put32(out, static_cast<uint32_t>(p.Height)); // bottom row first
    Put16(out, 1);
    Put16(out, 8);
    Put32(out, 0); // no compression
    Put32(out, rowBytes * static_cast<uint32_t>(p.Height));
    Put32(out, 3780); // 96 dots per inch
    Put32(out, 3780);
    Put32(out, 256);
    Put32(out, 0);
    for (int i = 0; i < 256; ++i) {
        // Entries past the picture's own palette are written as zero.
        const uint32_t c = i < static_cast<int>(p.Palette.size()) ? p.Palette[static_cast<size_t>(i)] : 0;
        out.push_back(static_cast<uint8_t>(c >> 16)); // blue
        out.push_back(static_cast<uint8_t>(c >> 8));  // green
        out.push_back(static_cast<uint8_t>(c));       // red
        out.push_back(0);
    }
    // Rows go out bottom row first, matching the positive height. Each row copies Width indices
    // from the top-first Indices, then zero padding up to rowBytes.
    for (int y = p.Height - 1; y >= 0; --y) {
        const auto row = p.Indices.begin() + static_cast<std::ptrdiff_t>(y) * p.Width;
        out.insert(out.end(), row, row + p.Width);
        out.insert(out.end(), rowBytes - static_cast<uint32_t>(p.Width), 0);
    }
    return out;
}

std::vector<uint8_t> EncodePlayRecord(const torq::PlayRecord& r) {
    std::vector<uint8_t> out;
    PutText(out, r.PlayName);
    Put16(out, static_cast<uint16_t>(r.PlayType));
    Put16(out, static_cast<uint16_t>(r.PlayCategory));
    PutText(out, r.FormationName);
    // Six 16-bit words per slot in this fixed order; negative values are stored as their
    // two's-complement bit pattern.
    for (const auto& a : r.AssignmentsBySlot)
        for (int16_t v : {a.StartX, a.StartY, a.MotionX, a.MotionY, a.Task, a.Route})
            Put16(out, static_cast<uint16_t>(v));
    return out;
}

bool WriteBmpFile(const std::string& path, const IndexedPicture& picture) {
    return WriteBytes(path, EncodeBmp(picture));
}

bool WritePlayFile(const std::string& path, const IndexedPicture& diagram, const torq::PlayRecord& record) {
    // Both parts go into one buffer, so the file is written in a single call.
    auto bytes = EncodeBmp(diagram);
    bytes.insert(bytes.end(), 9, 0); // the gap the loader steps over
    const auto rec = EncodePlayRecord(record);
    bytes.insert(bytes.end(), rec.begin(), rec.end());
    return WriteBytes(path, bytes);
}

} // namespace assetgen
