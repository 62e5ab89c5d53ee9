/*
 * Builds the list of library pictures by pairing the game's graphic table with drawing functions
 * keyed by picture name. The table supplies the order, sizes and depths; this file supplies only
 * the drawer. A table name with no drawer throws when the list is first built. A drawer whose name
 * is not in the table is never used.
 */
#include "art/Library.h"

#include "ovoGraphics/GraphicTable.h"

#include <map>
#include <stdexcept>

namespace assetgen {

namespace {

using Drawer = std::function<IndexedImage()>;

// The drawing code of every library picture, by name. Names, sizes and depths come from the
// library's own table, so the tool and the game can never disagree about them.
std::map<std::string, Drawer> Drawers() {
    std::map<std::string, Drawer> d;
    // These fifteen screens share DrawScreen. The name is captured by value, so each lambda keeps
    // its own copy after the loop ends.
    for (const char* screen :
         {"TITLESCREEN", "SPLASHSCREEN", "GAMESETUP", "PICKTEAMS", "LEAGUEINFO", "LEAGUEOPTIONS", "STANDINGS",
          "SCHEDULE", "TEAMS", "FASTSIM", "ENDCREDITS", "LOADING", "RESULTS", "BOXSCORE", "LEADERS"}) {
        std::string name = std::string("BACKGROUND_") + screen;
        d[name] = [name] { return DrawScreen(name); };
    }
    d["BACKGROUND_SELECTPLAY"] = DrawSelectPlayScreen;
    d["DIALOG_EXITGAME"] = DrawExitDialog;
    d["DIALOG_KICKOFF"] = DrawKickoffDialog;
    d["DIALOG_PAT"] = DrawPatDialog;
    d["DIALOG_SELECTPLAYTYPE"] = DrawPlayTypeDialog;
    d["DIALOG_TIMEOUT"] = DrawTimeoutDialog;
    // Both penalty pictures use one drawer: an empty caption leaves the black band blank.
    d["FLASH_PENALTY"] = [] { return DrawPenaltyFlash(""); };
    d["PENALTY_OFFSIDE"] = [] { return DrawPenaltyFlash("OFF SIDE"); };
    d["SPRITE_FLASHES"] = DrawFlashSheet;
    d["SPRITE_SHOWSCORE"] = DrawShowScoreSheet;
    d["SPRITE_SCOREBOARD"] = DrawScoreboardSheet;
    d["SPRITE_PLAYCLOCK"] = [] { return DrawPlayClockSheet(false); };
    d["SPRITE_PLAYCLOCK_16"] = [] { return DrawPlayClockSheet(true); };
    d["SPRITE_BALL"] = DrawBallSheet;
    d["SPRITE_KICKMETER"] = DrawKickMeterSheet;
    d["SPRITE_FOCUSWINDOW"] = DrawFocusWindowSheet;
    d["SPRITE_MISC"] = DrawMiscSheet;
    // The number is the frame count: 1 for a still button, 17 or 21 for the spinning versions.
    d["LEAGUE"] = [] { return DrawTitleButton("LEAGUE", 1); };
    d["LEAGUE_SPIN"] = [] { return DrawTitleButton("LEAGUE", 17); };
    d["QUICKPLAY"] = [] { return DrawTitleButton("QUICKPLAY", 1); };
    d["QUICKPLAY_SPIN"] = [] { return DrawTitleButton("QUICKPLAY", 17); };
    d["WHISTLE"] = [] { return DrawTitleButton("WHISTLE", 1); };
    d["WHISTLE_SPIN"] = [] { return DrawTitleButton("WHISTLE", 21); };
    d["BACKGROUND_LISTS"] = DrawListsBackground;
    d["SPRITE_STATUSBAR"] = DrawStatusBar;
    return d;
}

} // namespace

const std::vector<LibraryPicture>& LibraryPictures() {
    // The list is built on the first call only. If building it throws, the static stays
    // uninitialised and the next call tries again.
    static const std::vector<LibraryPicture> pictures = [] {
        const std::map<std::string, Drawer> drawers = Drawers();
        std::vector<LibraryPicture> p;
        for (const ovo::GraphicEntry& e : ovo::Graphics()) {
            auto it = drawers.find(e.Name);
            if (it == drawers.end()) throw std::logic_error(std::string("no drawing for ") + e.Name);
            p.push_back({e.Name, e.Width, e.Height, e.BitsPerPixel, it->second});
        }
        return p;
    }();
    return pictures;
}

} // namespace assetgen
