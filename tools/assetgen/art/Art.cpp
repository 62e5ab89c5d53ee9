/*
 * Writes the whole generated program folder: the palette file, the library pictures under
 * ovoGraphics, the interface and match sounds, four field pictures, and for each league team two
 * uniform sheets, a logo and a helmet. Every write goes through Report, which prints a line on
 * failure. The results are ANDed together, so a failed write still lets the later ones run, but
 * the call then returns false.
 */
#include "art/Art.h"
#include "art/BmpWriter.h"
#include "art/Field.h"
#include "art/Library.h"
#include "art/Logos.h"
#include "art/Sounds.h"
#include "art/Teams.h"
#include "art/Uniforms.h"
#include <cstdio>

namespace assetgen {

namespace {

// Pairs a field picture's file name with the surface that DrawField paints into it.
struct FieldFile {
    const char* name;
    FieldSurface surface;
};
const FieldFile kFields[] = {{"NormalField.bmp", FieldSurface::Grass},
                             {"SnowField.bmp", FieldSurface::Snow},
                             {"MudField.bmp", FieldSurface::Mud},
                             {"TurfField.bmp", FieldSurface::Turf}};

bool Report(bool ok, const std::string& what) {
    if (!ok) std::fprintf(stderr, "assetgen: could not write %s\n", what.c_str());
    return ok;
}

} // namespace

bool WriteArt(const std::string& folder) {
    const GamePalette& palette = GamePalette::Get();
    MakeParentFolders(folder + "/Palette.pal");
    bool ok = Report(palette.WriteFile(folder + "/Palette.pal"), "Palette.pal");
    // With no league teams the call returns false at once, after only the palette has been
    // written.
    if (LeagueTeams().empty()) return false;
    for (const LibraryPicture& p : LibraryPictures()) {
        IndexedImage image = p.draw();
        std::string path = folder + "/ovoGraphics/" + p.name + ".bmp";
        // The picture's own bits choose the format: 24 gives a true-colour file and any other
        // value an 8-bit indexed one.
        ok &= Report(p.bits == 24 ? WriteBmp24(path, image) : WriteBmp8(path, image), path);
    }
    ok &= Report(WriteInterfaceSounds(folder + "/ovoGraphics"), "interface sounds");
    ok &= Report(WriteMatchSounds(folder + "/Sounds"), "match sounds");
    for (const FieldFile& f : kFields)
        ok &= Report(WriteBmp8(folder + "/" + f.name, DrawField(f.surface)), f.name);
    for (const TeamColours& t : LeagueTeams()) {
        std::string n = std::to_string(t.number);
        // Sheet A comes from UniformSheet with true and sheet B with false. Logo A is the team
        // logo and logo B the helmet.
        ok &= Report(WriteBmp8Rle(folder + "/Teams/" + n + "A.ovo", UniformSheet(t, true)),
                     "Teams/" + n + "A.ovo");
        ok &= Report(WriteBmp8Rle(folder + "/Teams/" + n + "B.ovo", UniformSheet(t, false)),
                     "Teams/" + n + "B.ovo");
        ok &= Report(WriteBmp8(folder + "/Logos/" + n + "A.bmp", DrawTeamLogo(t)), "Logos/" + n + "A.bmp");
        ok &= Report(WriteBmp8(folder + "/Logos/" + n + "B.bmp", DrawTeamHelmet(t)), "Logos/" + n + "B.bmp");
    }
    return ok;
}

} // namespace assetgen
