#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/UserData.h"
#include "engine/ui/Text.h"
#include "playtest/Playtest.h"
#include "playtest/players/Players.h"
#include "shell/UI.h"

/// A player who has finished the tutorial and stands in the main menu.
class ProgressionTest : public testing::Test {
protected:
    ProgressionTest() { game.Run("menu"); }

    static UserData& User() { return UserData::Instance(); }
    std::string TextOf(std::string_view path) const { return game.Find<Text>(path).GetText(); }

    /// Shows what the backend has kept.
    void Relaunch(const std::string& player = {}) {
        game.Settle();
        game.Relaunch(player);
        game.Run("menu");
    }

    /// Starts the game again after some time, and dismisses the start-up popups that come before `screen`.
    void ComeBackTo(const std::string& screen, TimeSpan absence) {
        game.Settle();
        game.Relaunch();
        game.Skip(absence);
        game.Run("see MenuMain; wait 1");
        while (game.TopScreen() != screen && game.TopScreen() != "MenuMain") game.Run("back; wait 1");
        EXPECT_EQ(game.TopScreen(), screen);
    }

    Playtest game;
};
