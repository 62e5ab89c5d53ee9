#pragma once
// Pictures of plays and formations, drawn with Cairo: a strip of field, the players as
// marks (offence O, defence X), each path as the player will run it, and the name.
#include "content/PlayFileWriter.h"
#include "content/PlaySource.h"

#include <cairo.h>
#include <string>

namespace assetgen {

// Sizes the play-selection screen shows them at: four play diagrams to a page, one
// formation picture.
constexpr int kDiagramWidth = 240;
constexpr int kDiagramHeight = 126;
constexpr int kFormationWidth = 448;
constexpr int kFormationHeight = 180;

// Draws a play's diagram into the rectangle (x, y, w, h) of the context. A defence play is
// drawn against the reference offence (its backs cover men of that formation).
void DrawPlayDiagram(cairo_t* cr, double x, double y, double w, double h, const PlaySpec& play,
                     const torq::PlayRecord& record, const torq::PlayRecord& referenceOffence);
// A formation: the players with their positions and any motion, and the formation's name.
void DrawFormationPicture(cairo_t* cr, double w, double h, const PlaySpec& play,
                          const torq::PlayRecord& record, const FormationSpec* formation,
                          const torq::PlayRecord& referenceOffence);

// A Cairo image of the given size turned into palette indices (nearest colour).
IndexedPicture Quantise(cairo_surface_t* surface, const std::vector<uint32_t>& palette);

} // namespace assetgen
