/*
 * Parses the text sources in the data folder's plays directory into PlaySources, and converts a
 * parsed play into the record a play file stores. LoadPlaySources reads the formations,
 * situations, offence, defence and kicking files in that order, then checks that every play's
 * formation and situations exist. All the parse helpers report problems by throwing SourceError,
 * which only LoadPlaySources catches and turns into its error text. BuildPlayRecord and
 * SlotFieldSpot form a pair: the first stores spots in source units and motion in field pixels,
 * and the second scales the spots back to field pixels.
 */
#include "content/PlaySource.h"

#include "content/DataFolder.h"
#include "platform/Rounding.h"

#include <cstdlib>

namespace assetgen {

namespace {

// Thrown by value from every parser; its text starts with the file and line where they are known.
class SourceError {
public:
    std::string Text;
};

int ToInt(const std::string& word, const std::string& where) {
    char* end = nullptr;
    // Base 10, and the whole word must be used: "-5" parses, while "12a" and the empty word throw.
    const long v = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0') throw SourceError{where + ": not a number: " + word};
    return static_cast<int>(v);
}

std::string RestAfter(const std::string& line, const std::string& keyword) {
    // Removes the keyword and trims what follows: "formation Pro Set" gives "Pro Set", and a bare
    // keyword gives an empty string.
    return TrimText(line.substr(keyword.size()));
}

bool StartsWith(const std::string& line, const std::string& keyword) {
    // The keyword must be followed by a space or end the line, so "formations" does not match
    // "formation".
    return line.rfind(keyword + " ", 0) == 0 || line == keyword;
}

Side ParseSide(const std::string& word, const std::string& where) {
    if (word == "offence") return Side::Offence;
    if (word == "defence") return Side::Defence;
    throw SourceError{where + ": side must be offence or defence"};
}

// "<x> <y> [motion <mx> <my>] [label]" from words[first] on.
SpotSpec ParseSpot(const std::vector<std::string>& w, size_t first, const std::string& where, size_t* next) {
    if (w.size() < first + 2) throw SourceError{where + ": a spot needs x and y"};
    SpotSpec s;
    s.X = ToInt(w[first], where);
    s.Y = ToInt(w[first + 1], where);
    size_t i = first + 2;
    // Motion is optional. *next is left at the first word after the spot, which callers read as a
    // label or check for leftovers.
    if (i < w.size() && w[i] == "motion") {
        if (w.size() < i + 3) throw SourceError{where + ": motion needs x and y"};
        s.HasMotion = true;
        s.MotionX = ToInt(w[i + 1], where);
        s.MotionY = ToInt(w[i + 2], where);
        i += 3;
    }
    *next = i;
    return s;
}

void ParseFormations(const std::vector<std::string>& lines, const std::string& file, PlaySources* out) {
    FormationSpec* current = nullptr;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        const std::string where = file + " line " + std::to_string(n + 1);
        if (StartsWith(line, "formation")) {
            FormationSpec f;
            f.Name = RestAfter(line, "formation");
            // A repeated formation name replaces the earlier entry. The pointer stays valid as
            // later formations are inserted, because std::map does not move its elements.
            current = &(out->Formations[f.Name] = f);
        } else if (!current) {
            throw SourceError{where + ": expected formation"};
        } else if (StartsWith(line, "side")) {
            current->Which = ParseSide(RestAfter(line, "side"), where);
        } else {
            const auto w = SplitWords(line);
            const int slot = ToInt(w[0], where);
            if (slot < 1 || slot > 12) throw SourceError{where + ": slot must be 1 to 12"};
            size_t next = 0;
            // Slot lines read "slot x y [motion mx my] [label]", e.g. "3 10 -4 motion 8 -4 WR".
            // Words after the label are ignored, and slots that are never listed keep a default
            // spot.
            SpotSpec s = ParseSpot(w, 1, where, &next);
            if (next < w.size()) s.Label = w[next];
            current->Spots[static_cast<size_t>(slot - 1)] = s;
        }
    }
}

int TaskCode(const std::string& word, Side side, const std::string& where) {
    // These numbers are the task codes that OffencePath and DefencePath switch on.
    static const std::map<std::string, int> offence{{"block", 0}, {"route", 1}, {"qb", 2}, {"run", 3}};
    static const std::map<std::string, int> defence{{"man", 0}, {"zone", 1}, {"rush", 2}};
    // The table is chosen by the side set so far, so a play's side line must come before its slot
    // lines.
    const auto& table = side == Side::Offence ? offence : defence;
    const auto it = table.find(word);
    if (it == table.end()) throw SourceError{where + ": unknown task " + word};
    return it->second;
}

std::vector<SituationUse> ParseSituationList(const std::string& text, const std::string& where) {
    std::vector<SituationUse> uses;
    size_t start = 0;
    // Items are comma-separated "name [xN]": "blitz x3, anytime" gives weights 3 and 1. Empty
    // items and "none" are skipped, and a trailing comma ends the loop on an empty item.
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const auto item =
            TrimText(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!item.empty() && item != "none") {
            const auto w = SplitWords(item);
            SituationUse use{w[0], 1};
            if (w.size() > 1) {
                // A bare "x", or a weight word without the x prefix, is rejected.
                if (w[1].size() < 2 || w[1][0] != 'x') throw SourceError{where + ": weight is written xN"};
                use.Weight = ToInt(w[1].substr(1), where);
            }
            uses.push_back(use);
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return uses;
}

void ParsePlays(const std::vector<std::string>& lines, const std::string& file, bool fixed,
                std::vector<PlaySpec>* out) {
    PlaySpec play;
    int slotsSeen = 0;
    bool open = false;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        const std::string where = file + " line " + std::to_string(n + 1);
        if (StartsWith(line, "play")) {
            if (open) throw SourceError{where + ": previous play has no end"};
            play = PlaySpec{};
            play.Name = RestAfter(line, "play");
            // The file name defaults to the play name plus .ply until a file line replaces it.
            play.FileName = play.Name + ".ply";
            play.Fixed = fixed;
            slotsSeen = 0;
            open = true;
        } else if (!open) {
            throw SourceError{where + ": expected play"};
        } else if (line == "end") {
            // Each slot line sets bit slot − 1, so all twelve slots give 0xFFF; a play is accepted
            // only when every slot was given.
            if (slotsSeen != 0xFFF) throw SourceError{where + ": " + play.Name + " needs all twelve slots"};
            out->push_back(play);
            open = false;
        } else if (StartsWith(line, "file")) {
            play.FileName = RestAfter(line, "file");
        } else if (StartsWith(line, "formation")) {
            play.Formation = RestAfter(line, "formation");
        } else if (StartsWith(line, "side")) {
            play.Which = ParseSide(RestAfter(line, "side"), where);
        } else if (StartsWith(line, "type")) {
            const auto t = RestAfter(line, "type");
            if (t != "run" && t != "pass") throw SourceError{where + ": type must be run or pass"};
            play.Run = t == "run";
        } else if (StartsWith(line, "situations")) {
            play.Situations = ParseSituationList(RestAfter(line, "situations"), where);
        } else {
            const auto w = SplitWords(line);
            const int slot = ToInt(w[0], where);
            if (slot < 1 || slot > 12 || w.size() < 2)
                throw SourceError{where + ": expected <slot> <task> [route]"};
            // A repeated slot line overwrites the task but keeps any route or at spot it does not
            // give again.
            SlotSpec& s = play.Slots[static_cast<size_t>(slot - 1)];
            s.Task = TaskCode(w[1], play.Which, where);
            size_t i = 2;
            // The optional route is any word other than at or motion. A motion word with no at
            // before it is left over and reported as unexpected.
            if (i < w.size() && w[i] != "at" && w[i] != "motion") s.Route = ToInt(w[i++], where);
            if (i < w.size() && w[i] == "at") {
                s.HasAt = true;
                s.At = ParseSpot(w, i + 1, where, &i);
            }
            if (i != w.size()) throw SourceError{where + ": unexpected " + w[i]};
            slotsSeen |= 1 << (slot - 1);
        }
    }
    // A final play left open at the end of the file is an error too.
    if (open) throw SourceError{file + ": " + play.Name + " has no end"};
}

std::vector<int> ParseCodes(const std::string& text, const std::vector<int>& all, const std::string& where) {
    // "*" means the full list passed in; explicit codes are not checked against that list.
    if (text == "*") return all;
    std::vector<int> codes;
    size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        const auto part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Requiring dash > 0 keeps a leading minus as a negative number rather than a range.
        // "0,2-4" gives 0, 2, 3, 4, and a range with hi below lo adds nothing.
        if (const auto dash = part.find('-'); dash != std::string::npos && dash > 0) {
            const int lo = ToInt(part.substr(0, dash), where), hi = ToInt(part.substr(dash + 1), where);
            for (int c = lo; c <= hi; ++c) codes.push_back(c);
        } else {
            codes.push_back(ToInt(part, where));
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return codes;
}

void ParseSituations(const std::vector<std::string>& lines, const std::string& file, PlaySources* out) {
    for (size_t n = 0; n < lines.size(); ++n) {
        const auto w = SplitWords(lines[n]);
        const std::string where = file + " line " + std::to_string(n + 1);
        // Each line must be exactly six words; a repeated situation name replaces the earlier one.
        if (w.size() != 6) throw SourceError{where + ": expected name down y2g field time score"};
        SituationSpec s;
        s.Name = w[0];
        s.Down = ParseCodes(w[1], {0, 1, 2}, where);
        s.Y2G = ParseCodes(w[2], {0, 1, 2, 3, 4}, where);
        s.Field = ParseCodes(w[3], {0, 1, 2, 3, 4, 5, 6, 7, 8}, where);
        s.Time = ParseCodes(w[4], {0, 1, 2, 3, 4}, where);
        s.Score = ParseCodes(w[5], {0, 1, 2, 3, 6}, where);
        out->Situations[s.Name] = s;
    }
}

void CheckReferences(const PlaySources& s) {
    auto check = [&](const std::vector<PlaySpec>& plays) {
        for (const auto& p : plays) {
            // Fixed plays skip the formation check, since their spots come from at clauses.
            if (!p.Fixed) {
                const auto* f = s.FindFormation(p.Formation);
                if (!f) throw SourceError{p.Name + ": unknown formation " + p.Formation};
                if (f->Which != p.Which) throw SourceError{p.Name + ": formation of the other side"};
            }
            // "anytime" is accepted without an entry in the situations file.
            for (const auto& use : p.Situations)
                if (use.Name != "anytime" && !s.Situations.count(use.Name))
                    throw SourceError{p.Name + ": unknown situation " + use.Name};
        }
    };
    check(s.Offence);
    check(s.Defence);
    check(s.Fixed);
}

} // namespace

const FormationSpec* PlaySources::FindFormation(const std::string& name) const {
    const auto it = Formations.find(name);
    return it == Formations.end() ? nullptr : &it->second;
}

bool LoadPlaySources(const std::string& dataDir, PlaySources* sources, std::string* error) {
    *sources = PlaySources{};
    try {
        auto read = [&](const std::string& name) {
            std::vector<std::string> lines;
            if (!ReadSourceLines(dataDir + "/plays/" + name, &lines))
                throw SourceError{"cannot read plays/" + name};
            return lines;
        };
        ParseFormations(read("formations.txt"), "formations.txt", sources);
        ParseSituations(read("situations.txt"), "situations.txt", sources);
        ParsePlays(read("offense.txt"), "offense.txt", false, &sources->Offence);
        ParsePlays(read("defense.txt"), "defense.txt", false, &sources->Defence);
        ParsePlays(read("kicking.txt"), "kicking.txt", true, &sources->Fixed);
        CheckReferences(*sources);
        return true;
    } catch (const SourceError& e) {
        // error may be null when the caller wants only the result.
        if (error) *error = e.Text;
        return false;
    }
}

torq::PlayRecord BuildPlayRecord(const PlaySpec& play, const FormationSpec* formation) {
    torq::PlayRecord r;
    r.PlayName = play.Name;
    // Type 1 marks a run, which OffencePath reads as any nonzero type; category 1 marks a defence
    // play.
    r.PlayType = play.Run ? 1 : 0;
    r.PlayCategory = play.Which == Side::Defence ? 1 : 0;
    // The .bmp name is also the file name WritePlayFiles gives the formation picture.
    r.FormationName = play.Formation + ".bmp";
    for (int slot = 1; slot <= 12; ++slot) {
        const SlotSpec& s = play.Slots[static_cast<size_t>(slot - 1)];
        // A slot's own at spot overrides the formation's. With no formation, the at spot is used
        // even if no at was given.
        SpotSpec spot = s.HasAt || !formation ? s.At : formation->Spots[static_cast<size_t>(slot - 1)];
        auto& a = r.Assignments(slot);
        a.StartX = static_cast<int16_t>(spot.X);
        a.StartY = static_cast<int16_t>(spot.Y);
        a.MotionX = a.StartX; // the same numbers: no motion
        a.MotionY = a.StartY;
        // Fixed plays drop motion entirely.
        if (spot.HasMotion && !play.Fixed) {
            // The record keeps the motion point in field pixels; the source writes it in the
            // same scaled units as the spot.
            a.MotionX = platform::CInt(spot.MotionX * 1.5);
            a.MotionY = platform::CInt(spot.MotionY * 1.5);
            // Keeps the motion visible, because SlotFieldSpot detects motion only when the numbers
            // differ. For example, start (6, -6) with source motion (4, -4) scales to (6, -6) and
            // becomes (7, -6).
            if (a.MotionX == a.StartX && a.MotionY == a.StartY) ++a.MotionX;
        }
        a.Task = static_cast<int16_t>(s.Task);
        a.Route = static_cast<int16_t>(s.Route);
    }
    return r;
}

FieldSpot SlotFieldSpot(const torq::PlayRecord& record, int slot, bool fixed) {
    const auto& a = record.Assignments(slot);
    // Starts of non-fixed plays are stored in source units and become field pixels at ×1.5, e.g.
    // StartX 10 gives 15; fixed plays are used unscaled.
    const double scale = fixed ? 1.0 : 1.5;
    FieldSpot f;
    // Slot 3 of a non-fixed play is pinned to the origin, the ball spot, whatever its record says.
    f.X = slot == 3 && !fixed ? 0 : platform::RoundHalfEven(a.StartX * scale);
    f.Y = slot == 3 && !fixed ? 0 : platform::RoundHalfEven(a.StartY * scale);
    f.HasMotion = a.MotionX != a.StartX || a.MotionY != a.StartY;
    // Motion numbers are already field pixels and are not scaled.
    f.MotionX = f.HasMotion ? a.MotionX : f.X;
    f.MotionY = f.HasMotion ? a.MotionY : f.Y;
    return f;
}

} // namespace assetgen
