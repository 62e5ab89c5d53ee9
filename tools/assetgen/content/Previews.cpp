/*
 * Renders preview images of the play sources as PNG files with cairo. There is one contact sheet
 * of diagrams each for offence, defence and fixed plays, and one sheet with a picture of each
 * distinct formation. Each sheet is a fixed-column grid painted dark grey on an RGB image surface.
 * The surface is freed whether or not writing the file succeeds.
 */
#include "content/Content.h"

#include "content/DataFolder.h"
#include "content/PlayDiagram.h"
#include "content/PlayFiles.h"

#include <cstdio>
#include <algorithm>
#include <filesystem>

namespace assetgen {

namespace {

// A contact sheet of play diagrams, drawn at twice the size the game shows them.
bool PlaySheet(const std::string& path, const PlaySources& sources, const std::vector<PlaySpec>& plays) {
    constexpr int columns = 4, scale = 2, gap = 8;
    const int cellW = kDiagramWidth * scale, cellH = kDiagramHeight * scale;
    // Rows round up: 10 plays in 4 columns need 3 rows. No plays at all gives a sheet only one gap
    // high.
    const int rows = static_cast<int>((plays.size() + columns - 1) / columns);
    const int width = columns * (cellW + gap) + gap, height = rows * (cellH + gap) + gap;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_paint(cr);
    const auto reference = ReferenceOffence(sources);
    for (size_t i = 0; i < plays.size(); ++i) {
        // Cell i sits at column i % 4 and row i / 4, each step offset by the gap: i = 5 lands in
        // column 1, row 1.
        const double x = gap + static_cast<double>(i % columns) * (cellW + gap);
        const double y = gap + static_cast<double>(i / columns) * (cellH + gap);
        DrawPlayDiagram(cr, x, y, cellW, cellH, plays[i], RecordOf(sources, plays[i]), reference);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

bool FormationSheet(const std::string& path, const PlaySources& sources) {
    std::vector<const PlaySpec*> firsts;
    std::vector<std::string> seen;
    // Keeps the first play that uses each formation, scanning offence, then defence, then fixed
    // plays.
    for (const auto* list : {&sources.Offence, &sources.Defence, &sources.Fixed})
        for (const auto& p : *list)
            if (std::find(seen.begin(), seen.end(), p.Formation) == seen.end()) {
                seen.push_back(p.Formation);
                firsts.push_back(&p);
            }
    constexpr int columns = 3, gap = 8;
    const int rows = static_cast<int>((firsts.size() + columns - 1) / columns);
    const int width = columns * (kFormationWidth + gap) + gap, height = rows * (kFormationHeight + gap) + gap;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_paint(cr);
    for (size_t i = 0; i < firsts.size(); ++i) {
        auto record = RecordOf(sources, *firsts[i]);
        // The copied record loses every task and route, so none of the play's assignments reach
        // the picture.
        for (auto& a : record.AssignmentsBySlot) a.Task = a.Route = 0;
        cairo_save(cr);
        cairo_translate(cr, gap + static_cast<double>(i % columns) * (kFormationWidth + gap),
                        gap + static_cast<double>(i / columns) * (kFormationHeight + gap));
        // The clip keeps each picture inside its cell; save and restore undo the translation and
        // clip before the next cell.
        cairo_rectangle(cr, 0, 0, kFormationWidth, kFormationHeight);
        cairo_clip(cr);
        // Fixed plays are drawn without a formation spec.
        DrawFormationPicture(cr, kFormationWidth, kFormationHeight, *firsts[i], record,
                             firsts[i]->Fixed ? nullptr : sources.FindFormation(firsts[i]->Formation),
                             ReferenceOffence(sources));
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

} // namespace

bool WriteContentPreviews(const std::string& dir) {
    PlaySources sources;
    std::string error;
    if (!LoadPlaySources(ContentDataDir(), &sources, &error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return false;
    }
    std::filesystem::create_directories(dir);
    // The && chain stops at the first sheet that fails to write, leaving the later sheets
    // unwritten.
    return PlaySheet(dir + "/plays-offence.png", sources, sources.Offence) &&
           PlaySheet(dir + "/plays-defence.png", sources, sources.Defence) &&
           PlaySheet(dir + "/plays-fixed.png", sources, sources.Fixed) &&
           FormationSheet(dir + "/formations.png", sources);
}

} // namespace assetgen
