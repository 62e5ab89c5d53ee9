/*
 * Holds the library's picture and sound catalogues as function-local static tables. They are built
 * on first use and kept for the program's life, so the pointers FindGraphic and FindSound return
 * stay valid. Each lookup is a linear scan. A picture name is matched after upper-casing the query
 * against table names that are already upper case.
 */
#include "ovoGraphics/GraphicTable.h"
#include <cctype>

namespace ovo {

const std::vector<GraphicEntry>& Graphics() {
    // Names here must stay upper case, because FindGraphic upper-cases only the query; a
    // mixed-case entry would never be found.
    static const std::vector<GraphicEntry> table = {
        {"BACKGROUND_TITLESCREEN", 640, 480, 8},
        {"BACKGROUND_SPLASHSCREEN", 640, 480, 8},
        {"BACKGROUND_GAMESETUP", 640, 480, 8},
        {"BACKGROUND_PICKTEAMS", 640, 480, 8},
        {"BACKGROUND_LEAGUEINFO", 640, 480, 8},
        {"BACKGROUND_LEAGUEOPTIONS", 640, 480, 8},
        {"BACKGROUND_STANDINGS", 640, 480, 8},
        {"BACKGROUND_SCHEDULE", 640, 480, 8},
        {"BACKGROUND_TEAMS", 640, 480, 8},
        {"BACKGROUND_FASTSIM", 640, 480, 8},
        {"BACKGROUND_ENDCREDITS", 640, 480, 8},
        {"BACKGROUND_LOADING", 640, 480, 8},
        {"BACKGROUND_RESULTS", 640, 480, 8},
        {"BACKGROUND_SELECTPLAY", 640, 610, 8},
        {"DIALOG_EXITGAME", 200, 150, 8},
        {"DIALOG_KICKOFF", 200, 150, 8},
        {"DIALOG_PAT", 200, 150, 8},
        {"DIALOG_SELECTPLAYTYPE", 225, 160, 8},
        {"DIALOG_TIMEOUT", 570, 180, 8},
        {"FLASH_PENALTY", 497, 162, 8},
        {"PENALTY_OFFSIDE", 497, 162, 8},
        {"SPRITE_FLASHES", 440, 890, 8},
        {"SPRITE_SHOWSCORE", 640, 700, 8},
        {"SPRITE_SCOREBOARD", 560, 141, 8},
        {"SPRITE_PLAYCLOCK", 239, 126, 8},
        {"SPRITE_PLAYCLOCK_16", 239, 126, 8},
        {"SPRITE_BALL", 190, 153, 8},
        {"SPRITE_KICKMETER", 139, 233, 8},
        {"SPRITE_FOCUSWINDOW", 206, 206, 8},
        {"SPRITE_MISC", 430, 250, 8},
        {"LEAGUE", 100, 100, 8},
        {"LEAGUE_SPIN", 1700, 100, 8},
        {"QUICKPLAY", 100, 100, 24},
        {"QUICKPLAY_SPIN", 1700, 100, 24},
        {"WHISTLE", 100, 100, 8},
        {"WHISTLE_SPIN", 2100, 100, 8},
        {"BACKGROUND_LISTS", 536, 464, 24},
        {"SPRITE_STATUSBAR", 522, 113, 8},
        {"BACKGROUND_BOXSCORE", 640, 480, 8},
        {"BACKGROUND_LEADERS", 640, 480, 8},
    };
    return table;
}

const std::vector<SoundEntry>& Sounds() {
    static const std::vector<SoundEntry> table = {{10, 3368}, {11, 3412}, {12, 376}, {13, 2762}};
    return table;
}

const GraphicEntry* FindGraphic(const std::string& name) {
    std::string upper = name;
    // The cast to unsigned char keeps std::toupper defined for byte values above 127.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const auto& entry : Graphics())
        if (upper == entry.Name) return &entry;
    return nullptr;
}

const SoundEntry* FindSound(int id) {
    // Returns the first entry with that id, or nullptr when there is none. GetSound turns nullptr
    // into an exception.
    for (const auto& entry : Sounds())
        if (entry.Id == id) return &entry;
    return nullptr;
}

} // namespace ovo
