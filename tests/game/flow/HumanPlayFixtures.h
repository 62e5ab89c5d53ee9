#pragma once
// A headless match window over the generated program folder, with two league teams whose
// playbooks are open, and an input script that keeps the run going (so waits for a person
// are real waits) unless it says otherwise.
#include "game/field/clsTorqTeam.h"
#include "game/core/clsGameInfo.h"
#include "game/flow/frmMain.h"
#include "game/core/modTorqFootball.h"
#include "game/input/clsDirectInput.h"
#include "game/league/LeagueStatements.h"
#include "platform/Backend.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/Input.h"

#include "support/HeadlessProgram.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace torq::testing {

class HumanPlayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(TORQ_PROGRAM_DIR) + "/99 Torq.lge"))
            GTEST_SKIP() << "no program folder";
        platform::SetProgramFolder(TORQ_PROGRAM_DIR);
    }
    void TearDown() override {
        form_.reset();
        SetInputDevice(1, nullptr);
        SetInputDevice(2, nullptr);
        platform::ClearKeyboard();
        torq::testing::StopHeadlessOnProgramFolder();
        LeagueDatabase.reset();
        std::filesystem::remove(ScriptPath());
    }

    static std::string ScriptPath() {
        return (std::filesystem::temp_directory_path() /
                ("torq-human-" + std::to_string(::getpid()) + ".txt"))
            .string();
    }

    // Starts the headless back end with the script (its clock at 0), the league and both teams;
    // modes are the teams' play modes (0 arcade, 1 coach, 2 computer).
    void Start(const std::string& script, int32_t homeMode, int32_t visitorsMode) {
        std::ofstream(ScriptPath()) << script;
        platform::BackendOptions options;
        options.Kind = platform::BackendKind::Headless;
        options.ScriptFile = ScriptPath();
        platform::Start(options);
        platform::ClearKeyboard();
        LeagueDatabase = platform::Database::Open(platform::ResolvePath("99 Torq.lge"));
        CreateTeams();
        ResetMatchVariables();
        const char* names[3] = {"", "Calgary Chinooks", "St. John's Whalers"};
        const int32_t modes[3] = {0, homeMode, visitorsMode};
        for (int n = 1; n <= 2; ++n) {
            platform::Recordset row = league::TeamRow(*LeagueDatabase, names[n]);
            ASSERT_FALSE(row.EndOfFile());
            Teams(n).Name = names[n];
            Teams(n).PlayBookFile = row.Field("PlayBookFile").AsText();
            Teams(n).PlayMode = modes[n];
            auto device = std::make_shared<clsDirectInput>();
            device->SetDevice(clsDirectInput::Keyboard);
            device->SetEnabled(true);
            SetInputDevice(n, modes[n] == 2 ? nullptr : device);
        }
        clsGameInfo& g = GameInfo();
        g.Quarter = 1;
        g.QuarterLength = 15;
        g.QuarterMinutes = 10;
        g.QuarterSeconds = 30;
        g.Down = 1;
        g.YardsToGo = 10;
        g.GameOver = false;
        OffenseTeam = 1;
        DefenseTeam = 2;
        form_ = std::make_unique<frmMain>();
        form_->DrawFrames = false;
        form_->Form_Load();
    }

    frmMain& Form() { return *form_; }
    std::unique_ptr<frmMain> form_;
};

} // namespace torq::testing
