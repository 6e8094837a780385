/*
 * Starts a game in the main menu and gives tests short ways to the user, the pass and a check that
 * a relaunch loses nothing.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/UserData.h"
#include "playtest/Inspect.h"
#include "playtest/Playtest.h"
#include "playtest/players/Players.h"
#include "seasonpass/HeroPass.h"
#include "seasonpass/notebook/Notebook.h"
#include "shell/UI.h"

/// A player past the tutorial, in the main menu on 10 March.
class PassFixture : public testing::Test, protected Playtest {
protected:
    PassFixture() { Run("menu"); }

    using Playtest::Run;
    static UserData& User() { return UserData::Instance(); }
    static HeroPass& Pass() { return HeroPass::Instance(); }
    static void Finish(HeroPassTask& task) { task.AddCount(task.goal); }

    // Settles first, so that changes still under way belong to the state the relaunch must bring
    // back.
    void ExpectSameAfterRelaunch() {
        Settle();
        const std::string owned = StateJson() + HeroPassSaveData::Serialize();
        Run("relaunch; menu");
        EXPECT_EQ(StateJson() + HeroPassSaveData::Serialize(), owned);
    }
};
