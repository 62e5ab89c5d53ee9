// assetgen: writes the whole program folder (pictures, sounds, palette, plays, playbooks,
// league and roster databases) from the sources in this repository.
//   assetgen --out DIR        write the program folder
//   assetgen --preview DIR    write PNG previews of the art
//   assetgen --shipped DIR    write the league and rosters as shipped, for installing
//   assetgen --icons DIR      write the desktop icon into DIR/hicolor
#include "art/Art.h"
#include "art/Icon.h"
#include "content/Content.h"
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    std::string out, preview;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            out = argv[++i];
        else if (!std::strcmp(argv[i], "--preview") && i + 1 < argc)
            preview = argv[++i];
        else if (!std::strcmp(argv[i], "--content") && i + 1 < argc)
            return assetgen::WriteContent(argv[++i]) ? 0 : 1;
        else if (!std::strcmp(argv[i], "--shipped") && i + 1 < argc)
            return assetgen::WriteSeasonFiles(argv[++i]) ? 0 : 1;
        else if (!std::strcmp(argv[i], "--icons") && i + 1 < argc)
            return assetgen::WriteDesktopIcons(argv[++i]) ? 0 : 1;
        else if (!std::strcmp(argv[i], "--check") && i + 1 < argc)
            return assetgen::CheckContent(argv[++i]) ? 0 : 1;
        else {
            std::fprintf(stderr, "usage: assetgen --out DIR | --preview DIR\n");
            return 2;
        }
    }
    if (out.empty() && preview.empty()) {
        std::fprintf(stderr, "usage: assetgen --out DIR | --preview DIR\n");
        return 2;
    }
    if (!out.empty()) {
        if (!assetgen::WriteArt(out)) return 1;
        if (!assetgen::WriteContent(out)) return 1;
    }
    if (!preview.empty() && !assetgen::WritePreviews(preview)) return 1;
    if (!preview.empty() && !assetgen::WriteContentPreviews(preview)) return 1; // play diagrams
    return 0;
}
