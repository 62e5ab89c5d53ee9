/*
 * Renders every source play to a diagram and every distinct formation to a picture, quantised to
 * the game palette, and writes them into the program folder's Plays directory. Each play's record
 * is built once and used for both its file and its drawing, and defence diagrams share one
 * reference offence. Files are written in the order offence, defence, fixed, and the first failed
 * write stops the run, leaving earlier files in place.
 */
#include "content/PlayFiles.h"

#include "content/PlayDiagram.h"
#include "platform/Palette.h"

#include <filesystem>
#include <functional>
#include <set>

namespace assetgen {

namespace {

IndexedPicture Render(int w, int h, const std::vector<uint32_t>& palette,
                      const std::function<void(cairo_t*)>& draw) {
    // The drawing context is destroyed before Quantise reads the surface, and the surface is freed
    // only after its pixels are copied into the returned picture.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    cairo_destroy(cr);
    IndexedPicture picture = Quantise(surface, palette);
    cairo_surface_destroy(surface);
    return picture;
}

} // namespace

torq::PlayRecord RecordOf(const PlaySources& sources, const PlaySpec& play) {
    // Fixed plays pass no formation, so BuildPlayRecord takes every slot's spot from its own at
    // clause.
    return BuildPlayRecord(play, play.Fixed ? nullptr : sources.FindFormation(play.Formation));
}

torq::PlayRecord ReferenceOffence(const PlaySources& sources) {
    PlaySpec reference;
    reference.Formation = "Pro Set";
    // When no formation of that name is loaded, the null pointer makes each slot fall back to the
    // default spec's at spots.
    return BuildPlayRecord(reference, sources.FindFormation(reference.Formation));
}

std::vector<uint32_t> ContentPalette(const std::string& programFolder) {
    bool ok = false;
    platform::Palette palette = platform::Palette::FromFile(programFolder + "/Palette.pal", &ok);
    // A missing or unreadable Palette.pal falls back to the colour cube rather than failing.
    if (!ok) palette = platform::Palette::Cube();
    return palette.Entries();
}

bool WritePlayFiles(const std::string& programFolder, const PlaySources& sources,
                    const std::vector<uint32_t>& palette, std::string* error) {
    const std::string plays = programFolder + "/Plays/";
    // This overload throws on failure instead of reporting through error.
    std::filesystem::create_directories(plays);
    const torq::PlayRecord reference = ReferenceOffence(sources);
    std::set<std::string> formationsDrawn;
    for (const auto* list : {&sources.Offence, &sources.Defence, &sources.Fixed}) {
        for (const PlaySpec& play : *list) {
            const torq::PlayRecord record = RecordOf(sources, play);
            const auto diagram = Render(kDiagramWidth, kDiagramHeight, palette, [&](cairo_t* cr) {
                DrawPlayDiagram(cr, 0, 0, kDiagramWidth, kDiagramHeight, play, record, reference);
            });
            if (!WritePlayFile(plays + play.FileName, diagram, record)) {
                *error = "cannot write " + plays + play.FileName;
                return false;
            }
            // The keys are record.FormationName, which includes .bmp. So only the first play
            // naming a formation draws its picture, and later plays with the same formation go
            // straight on to the next play.
            if (!formationsDrawn.insert(record.FormationName).second) continue;
            // The formation's picture: its players without any play's paths.
            torq::PlayRecord lineUp = record;
            for (auto& a : lineUp.AssignmentsBySlot) a.Task = a.Route = 0;
            const auto picture = Render(kFormationWidth, kFormationHeight, palette, [&](cairo_t* cr) {
                DrawFormationPicture(cr, kFormationWidth, kFormationHeight, play, lineUp,
                                     play.Fixed ? nullptr : sources.FindFormation(play.Formation), reference);
            });
            // The picture is written under the name the play records carry, so a record's
            // formation name is also the picture's file name.
            if (!WriteBmpFile(plays + record.FormationName, picture)) {
                *error = "cannot write " + plays + record.FormationName;
                return false;
            }
        }
    }
    return true;
}

} // namespace assetgen
