#include "art/Library.h"

namespace assetgen {

const std::vector<LibraryPicture>& LibraryPictures() {
    static const std::vector<LibraryPicture> pictures = [] {
        std::vector<LibraryPicture> p;
        for (const char* screen :
             {"TITLESCREEN", "SPLASHSCREEN", "GAMESETUP", "PICKTEAMS", "LEAGUEINFO", "LEAGUEOPTIONS",
              "STANDINGS", "SCHEDULE", "TEAMS", "FASTSIM", "ENDCREDITS", "LOADING", "RESULTS"}) {
            std::string name = std::string("BACKGROUND_") + screen;
            p.push_back({name, 640, 480, 8, [name] { return DrawScreen(name); }});
        }
        p.push_back({"BACKGROUND_SELECTPLAY", 640, 610, 8, DrawSelectPlayScreen});
        p.push_back({"DIALOG_EXITGAME", 200, 150, 8, DrawExitDialog});
        p.push_back({"DIALOG_KICKOFF", 200, 150, 8, DrawKickoffDialog});
        p.push_back({"DIALOG_PAT", 200, 150, 8, DrawPatDialog});
        p.push_back({"DIALOG_SELECTPLAYTYPE", 225, 160, 8, DrawPlayTypeDialog});
        p.push_back({"DIALOG_TIMEOUT", 570, 180, 8, DrawTimeoutDialog});
        p.push_back({"FLASH_PENALTY", 497, 162, 8, [] { return DrawPenaltyFlash(""); }});
        p.push_back({"PENALTY_OFFSIDE", 497, 162, 8, [] { return DrawPenaltyFlash("OFF SIDE"); }});
        p.push_back({"SPRITE_FLASHES", 440, 890, 8, DrawFlashSheet});
        p.push_back({"SPRITE_SHOWSCORE", 640, 700, 8, DrawShowScoreSheet});
        p.push_back({"SPRITE_SCOREBOARD", 560, 141, 8, DrawScoreboardSheet});
        p.push_back({"SPRITE_PLAYCLOCK", 239, 126, 8, [] { return DrawPlayClockSheet(false); }});
        p.push_back({"SPRITE_PLAYCLOCK_16", 239, 126, 8, [] { return DrawPlayClockSheet(true); }});
        p.push_back({"SPRITE_BALL", 190, 153, 8, DrawBallSheet});
        p.push_back({"SPRITE_KICKMETER", 139, 233, 8, DrawKickMeterSheet});
        p.push_back({"SPRITE_FOCUSWINDOW", 206, 206, 8, DrawFocusWindowSheet});
        p.push_back({"SPRITE_MISC", 430, 250, 8, DrawMiscSheet});
        p.push_back({"LEAGUE", 100, 100, 8, [] { return DrawTitleButton("LEAGUE", 1); }});
        p.push_back({"LEAGUE_SPIN", 1700, 100, 8, [] { return DrawTitleButton("LEAGUE", 17); }});
        p.push_back({"QUICKPLAY", 100, 100, 24, [] { return DrawTitleButton("QUICKPLAY", 1); }});
        p.push_back({"QUICKPLAY_SPIN", 1700, 100, 24, [] { return DrawTitleButton("QUICKPLAY", 17); }});
        p.push_back({"WHISTLE", 100, 100, 8, [] { return DrawTitleButton("WHISTLE", 1); }});
        p.push_back({"WHISTLE_SPIN", 2100, 100, 8, [] { return DrawTitleButton("WHISTLE", 21); }});
        p.push_back({"BACKGROUND_LISTS", 536, 464, 24, DrawListsBackground});
        p.push_back({"SPRITE_STATUSBAR", 522, 113, 8, DrawStatusBar});
        return p;
    }();
    return pictures;
}

} // namespace assetgen
