/*
 * Draws play diagrams and formation pictures with cairo, and turns a drawn surface into a palette
 * picture. DrawPlayDiagram fills one clipped cell of a larger surface, while DrawFormationPicture
 * fills a whole surface. Both map field coordinates through a Frame and take spots from
 * OffenceLineUp and DefenceLineUp. They layer the background, then lines, then marks, then the
 * title. Quantise maps every pixel of a finished surface to its nearest palette entry.
 */
#include "content/PlayDiagram.h"

#include "content/PlayPaths.h"

#include <cmath>
#include <cstddef>
#include <unordered_map>

namespace assetgen {

namespace {

struct Rgb {
    double R, G, B;
};
constexpr Rgb kField{0.12, 0.42, 0.16};
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kYellow{1, 0.9, 0.1};
constexpr Rgb kRed{0.95, 0.15, 0.1};
constexpr Rgb kCyan{0.3, 0.9, 1};
constexpr Rgb kOrange{1, 0.6, 0.1};
constexpr Rgb kBlue{0.55, 0.75, 1};
constexpr Rgb kGrey{0.6, 0.6, 0.6};

void SetColour(cairo_t* cr, Rgb c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.R, c.G, c.B, alpha);
}

// Field pixels (from the ball, line of scrimmage at 0) to picture coordinates.
struct Frame {
    // Scale applies alike to both axes: with origin (400, 300) and Scale 0.5, field point (-100,
    // 40) lands at (350, 320).
    double OriginX, OriginY, Scale;
    double X(double fx) const { return OriginX + fx * Scale; }
    double Y(double fy) const { return OriginY + fy * Scale; }
};

void FieldBackground(cairo_t* cr, double x, double y, double w, double h, const Frame& f) {
    SetColour(cr, kField);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    // Yard lines every five yards from the line of scrimmage.
    cairo_set_line_width(cr, 1);
    // Lines sit at multiples of 95 field pixels, eight on each side of the line of scrimmage;
    // lines outside the rectangle are skipped.
    for (int k = -8; k <= 8; ++k) {
        const double ly = f.Y(k * 95.0);
        if (ly < y || ly > y + h) continue;
        // The line at k = 0 is fully transparent, so the blue line drawn below marks that place
        // alone.
        SetColour(cr, kWhite, k == 0 ? 0 : 0.28);
        // Flooring and adding 0.5 centres the 1-pixel line on a pixel row instead of spreading it
        // over two rows.
        cairo_move_to(cr, x, std::floor(ly) + 0.5);
        cairo_line_to(cr, x + w, std::floor(ly) + 0.5);
        cairo_stroke(cr);
    }
    // The line of scrimmage.
    SetColour(cr, kBlue, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, x, f.Y(0));
    cairo_line_to(cr, x + w, f.Y(0));
    cairo_stroke(cr);
}

void Arrowhead(cairo_t* cr, const Frame& f, PathPoint from, PathPoint to, double size) {
    const double ax = f.X(to.X), ay = f.Y(to.Y);
    // The tip sits on to, and the two back corners lie size away, 0.45 radians either side of the
    // reversed direction of travel.
    const double angle = std::atan2(f.Y(to.Y) - f.Y(from.Y), f.X(to.X) - f.X(from.X));
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, ax - size * std::cos(angle - 0.45), ay - size * std::sin(angle - 0.45));
    cairo_line_to(cr, ax - size * std::cos(angle + 0.45), ay - size * std::sin(angle + 0.45));
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Polyline(cairo_t* cr, const Frame& f, const std::vector<PathPoint>& pts) {
    cairo_move_to(cr, f.X(pts[0].X), f.Y(pts[0].Y));
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, f.X(pts[i].X), f.Y(pts[i].Y));
    cairo_stroke(cr);
}

void DrawPath(cairo_t* cr, const Frame& f, const PlayerPath& path, double unit) {
    // Fewer than two points give no direction for an arrowhead or bar, so nothing is drawn.
    if (path.Points.size() < 2) return;
    const auto& pts = path.Points;
    const PathPoint last = pts.back(), before = pts[pts.size() - 2];
    // Clears any dash left from an earlier path, since cairo keeps the dash across strokes.
    cairo_set_dash(cr, nullptr, 0, 0);
    switch (path.Kind) {
    case PathKind::Route:
        SetColour(cr, kYellow);
        cairo_set_line_width(cr, 1.2 * unit);
        Polyline(cr, f, pts);
        Arrowhead(cr, f, before, last, 4 * unit);
        break;
    case PathKind::Carry:
        SetColour(cr, kRed);
        cairo_set_line_width(cr, 2 * unit);
        Polyline(cr, f, pts);
        Arrowhead(cr, f, before, last, 5 * unit);
        break;
    case PathKind::Rush:
        SetColour(cr, kRed);
        cairo_set_line_width(cr, 1.2 * unit);
        Polyline(cr, f, pts);
        Arrowhead(cr, f, before, last, 4 * unit);
        break;
    case PathKind::Drop: {
        SetColour(cr, kWhite);
        cairo_set_line_width(cr, 1.2 * unit);
        const double dash[] = {2 * unit, 2 * unit};
        cairo_set_dash(cr, dash, 2, 0);
        Polyline(cr, f, pts);
        cairo_set_dash(cr, nullptr, 0, 0);
        Arrowhead(cr, f, before, last, 3.5 * unit);
        break;
    }
    case PathKind::Block: {
        SetColour(cr, kWhite, 0.9);
        cairo_set_line_width(cr, 1 * unit);
        Polyline(cr, f, pts);
        // The block bar across the end of the path.
        const double angle = std::atan2(last.Y - before.Y, last.X - before.X);
        const double bx = 3 * unit * std::cos(angle + M_PI / 2), by = 3 * unit * std::sin(angle + M_PI / 2);
        cairo_move_to(cr, f.X(last.X) - bx, f.Y(last.Y) - by);
        cairo_line_to(cr, f.X(last.X) + bx, f.Y(last.Y) + by);
        cairo_stroke(cr);
        break;
    }
    case PathKind::Zone: {
        SetColour(cr, kBlue, 0.9);
        cairo_set_line_width(cr, 1 * unit);
        Polyline(cr, f, pts);
        cairo_save(cr);
        cairo_translate(cr, f.X(last.X), f.Y(last.Y));
        // The circle of radius 60 field pixels is squashed to half its height. Restoring before
        // fill and stroke keeps the ellipse path but strokes it with an unscaled line width.
        cairo_scale(cr, 1.0, 0.5);
        cairo_arc(cr, 0, 0, 60 * f.Scale, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColour(cr, kBlue, 0.25);
        cairo_fill_preserve(cr);
        SetColour(cr, kBlue, 0.9);
        cairo_stroke(cr);
        break;
    }
    case PathKind::Man: {
        SetColour(cr, kOrange);
        cairo_set_line_width(cr, 1 * unit);
        const double dash[] = {2.5 * unit, 1.5 * unit};
        cairo_set_dash(cr, dash, 2, 0);
        Polyline(cr, f, pts);
        cairo_set_dash(cr, nullptr, 0, 0);
        break;
    }
    case PathKind::None:
        break;
    }
}

void Motion(cairo_t* cr, const Frame& f, const FieldSpot& s, double unit) {
    if (!s.HasMotion) return;
    SetColour(cr, kCyan);
    cairo_set_line_width(cr, 1.2 * unit);
    const double dash[] = {2 * unit, 2 * unit};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, f.X(s.X), f.Y(s.Y));
    cairo_line_to(cr, f.X(s.MotionX), f.Y(s.MotionY));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    Arrowhead(cr, f, {s.X, s.Y}, {s.MotionX, s.MotionY}, 3.5 * unit);
}

void OffenceMark(cairo_t* cr, double cx, double cy, double r, Rgb fill) {
    // A fresh path stops cairo_arc from adding a line from any current point left by earlier
    // drawing.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    SetColour(cr, kWhite);
    cairo_set_line_width(cr, r * 0.35);
    cairo_stroke(cr);
}

void DefenceMark(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
    cairo_new_path(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, r * 0.55);
    cairo_move_to(cr, cx - r, cy - r);
    cairo_line_to(cr, cx + r, cy + r);
    cairo_move_to(cr, cx + r, cy - r);
    cairo_line_to(cr, cx - r, cy + r);
    cairo_stroke(cr);
}

void Title(cairo_t* cr, double x, double y, double w, double size, const std::string& text) {
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    // The band is 1.45 font sizes tall, and the baseline sits 1.1 sizes below its top and 0.4
    // sizes in from the left.
    cairo_rectangle(cr, x, y, w, size * 1.45);
    cairo_fill(cr);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    SetColour(cr, kWhite);
    cairo_move_to(cr, x + size * 0.4, y + size * 1.1);
    cairo_show_text(cr, text.c_str());
}

Rgb OffenceFill(const torq::PlayRecord& r, int slot) {
    // Task 3 takes precedence; otherwise slot 7 is yellow, slot 3 dark grey and every other slot
    // navy.
    const auto& a = r.Assignments(slot);
    if (a.Task == 3) return kRed;
    if (slot == 7) return kYellow;
    if (slot == 3) return {0.25, 0.25, 0.25};
    return {0.1, 0.1, 0.35};
}

} // namespace

void DrawPlayDiagram(cairo_t* cr, double x, double y, double w, double h, const PlaySpec& play,
                     const torq::PlayRecord& record, const torq::PlayRecord& referenceOffence) {
    // unit is picture pixels per pixel of a diagram kDiagramWidth wide, so line widths and mark
    // sizes grow with the cell.
    const double unit = w / kDiagramWidth;
    // A defence drops deep: its diagram shows more of the field beyond the line.
    const bool offence = play.Which == Side::Offence;
    const Frame f =
        offence ? Frame{x + w / 2, y + h * 0.64, w / 900.0} : Frame{x + w / 2, y + h * 0.8, h / 560.0};
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The clip keeps field, paths and marks inside this cell of a shared surface, and the restore
    // at the end undoes it.
    cairo_clip(cr);
    FieldBackground(cr, x, y, w, h, f);
    // This is the field Y that lands 16 units below the cell's top, found by solving OriginY +
    // v·Scale = y + 16·unit. The title band is 9 × 1.45 ≈ 13 units tall.
    const double upfieldLimit = -(f.OriginY - y - 16 * unit) / f.Scale;
    const double r = 3.3 * unit;
    if (offence) {
        const LineUp o = OffenceLineUp(record, play.Fixed);
        // Motion, hand-offs and paths are drawn in this pass and the marks in the next, so every
        // mark covers the lines that meet it.
        for (int slot = 1; slot <= 12; ++slot) {
            const auto& s = o.Spots[static_cast<size_t>(slot - 1)];
            Motion(cr, f, s, unit);
            // The dashed line joins slot 7's motion end point to that of each other slot whose
            // task is 3.
            if (record.Assignments(slot).Task == 3 && slot != 7) { // the hand-off
                const auto& qb = o.Spots[6];
                SetColour(cr, kWhite, 0.8);
                cairo_set_line_width(cr, 0.8 * unit);
                const double dash[] = {1.5 * unit, 1.5 * unit};
                cairo_set_dash(cr, dash, 2, 0);
                cairo_move_to(cr, f.X(qb.MotionX), f.Y(qb.MotionY));
                cairo_line_to(cr, f.X(s.MotionX), f.Y(s.MotionY));
                cairo_stroke(cr);
                cairo_set_dash(cr, nullptr, 0, 0);
            }
            // Fixed plays show positions and motion only, with no paths.
            if (!play.Fixed) DrawPath(cr, f, OffencePath(record, o, slot, upfieldLimit), unit);
        }
        for (int slot = 1; slot <= 12; ++slot) {
            const auto& s = o.Spots[static_cast<size_t>(slot - 1)];
            OffenceMark(cr, f.X(s.X), f.Y(s.Y), r, OffenceFill(record, slot));
        }
    } else {
        // The defence is placed against the reference offence. That offence's spots are drawn grey
        // at their motion end points, and only when the play is not fixed.
        const LineUp ref = OffenceLineUp(referenceOffence, false);
        const LineUp d = DefenceLineUp(record, play.Fixed, ref);
        if (!play.Fixed)
            for (const auto& s : ref.Spots) OffenceMark(cr, f.X(s.MotionX), f.Y(s.MotionY), r * 0.8, kGrey);
        for (int slot = 1; slot <= 12 && !play.Fixed; ++slot)
            DrawPath(cr, f, DefencePath(record, d, ref, slot), unit);
        for (const auto& s : d.Spots) DefenceMark(cr, f.X(s.X), f.Y(s.Y), r * 0.9, kWhite);
    }
    Title(cr, x, y, w, 9 * unit, play.Name);
    cairo_restore(cr);
}

void DrawFormationPicture(cairo_t* cr, double w, double h, const PlaySpec& play,
                          const torq::PlayRecord& record, const FormationSpec* formation,
                          const torq::PlayRecord& referenceOffence) {
    const bool offence = play.Which == Side::Offence;
    const double unit = w / kFormationWidth;
    // A defence stands deep: its picture takes in more of the field beyond the line.
    const Frame f = offence ? Frame{w / 2, h * 0.34, w / 900.0} : Frame{w / 2, h * 0.8, h / 460.0};
    FieldBackground(cr, 0, 0, w, h, f);
    const LineUp o = OffenceLineUp(record, play.Fixed);
    const LineUp ref = OffenceLineUp(referenceOffence, false);
    const LineUp d = DefenceLineUp(record, play.Fixed, ref);
    const LineUp& l = offence ? o : d;
    const double r = 7 * unit;
    if (!offence && !play.Fixed) // the offence it lines up against, for the backs' spots
        for (const auto& s : ref.Spots) OffenceMark(cr, f.X(s.MotionX), f.Y(s.MotionY), r * 0.7, kGrey);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    for (int slot = 1; slot <= 12; ++slot) {
        const auto& s = l.Spots[static_cast<size_t>(slot - 1)];
        if (offence) Motion(cr, f, s, unit * 1.5);
        const double cx = f.X(s.X), cy = f.Y(s.Y);
        if (offence)
            OffenceMark(cr, cx, cy, r, OffenceFill(record, slot));
        else
            DefenceMark(cr, cx, cy, r * 0.8, kWhite);
        // A missing formation or an empty label falls back to the slot number.
        std::string label = formation ? formation->Spots[static_cast<size_t>(slot - 1)].Label : "";
        if (label.empty()) label = std::to_string(slot);
        cairo_set_font_size(cr, 8 * unit);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, label.c_str(), &ext);
        SetColour(cr, kWhite);
        // Subtracting half the width and the x bearing centres the ink on the mark. Offence labels
        // sit below the mark and defence labels above it.
        cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing,
                      offence ? cy + r + 9 * unit : cy - r - 3 * unit);
        cairo_show_text(cr, label.c_str());
    }
    Title(cr, 0, 0, w, 11 * unit, offence ? play.Formation + " (offence)" : play.Formation + " (defence)");
}

IndexedPicture Quantise(cairo_surface_t* surface, const std::vector<uint32_t>& palette) {
    cairo_surface_flush(surface);
    IndexedPicture p;
    p.Width = cairo_image_surface_get_width(surface);
    p.Height = cairo_image_surface_get_height(surface);
    p.Palette = palette;
    p.Indices.resize(static_cast<size_t>(p.Width) * p.Height);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::unordered_map<uint32_t, uint8_t> cache;
    for (int y = 0; y < p.Height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < p.Width; ++x) {
            const uint32_t argb = row[x] & 0xFFFFFF; // drawn on an opaque field: no alpha to undo
            // Each distinct colour is matched once and remembered, so a large area of one colour
            // costs one palette search.
            auto it = cache.find(argb);
            if (it == cache.end()) {
                const int r = (argb >> 16) & 255, g = (argb >> 8) & 255, b = argb & 255;
                int best = 0;
                long bestDistance = -1;
                for (size_t i = 0; i < palette.size(); ++i) {
                    const uint32_t c = palette[i];
                    // Palette entries keep red in the low byte and blue in bits 16 to 23, the
                    // reverse of the pixel. Pixel 0x1F6B29 and entry 0x296B1F both give (31, 107,
                    // 41), a distance of 0.
                    const long dr = r - static_cast<int>(c & 255), dg = g - static_cast<int>((c >> 8) & 255),
                               db = b - static_cast<int>((c >> 16) & 255);
                    // Green weighs most and blue least. On equal distances the earlier palette
                    // entry wins, since only a strictly smaller distance replaces it.
                    const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    if (bestDistance < 0 || distance < bestDistance)
                        bestDistance = distance, best = static_cast<int>(i);
                }
                it = cache.emplace(argb, static_cast<uint8_t>(best)).first;
            }
            p.Indices[static_cast<size_t>(y) * p.Width + x] = it->second;
        }
    }
    return p;
}

} // namespace assetgen
