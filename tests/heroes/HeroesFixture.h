#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/Net.h"
#include "core/UserData.h"
#include "engine/base/Random.h"
#include "engine/ui/Text.h"
#include "playtest/Inspect.h"
#include "playtest/Playtest.h"
#include "shell/UI.h"
#include "story/dialogs/Dialog.h"

/// A new player in the main menu. The starters are Violet and Lollipop (tier B) and Smoothie (tier C).
class HeroesFixture : public testing::Test {
protected:
    HeroesFixture() { game.Run("menu"); }

    static UserData& User() { return UserData::Instance(); }
    static Hero& GetHero(const char* id) { return *User().FindHero(id); }
    static const HeroData* Data(const char* id) { return GameData::Instance().FindHero(id); }

    static void FinishChat(Hero& hero, int dialogId) {
        Dialog& chat = *hero.FindDialog(dialogId);
        chat.path.push_back(chat.Data()->requests.back().id);
    }

    std::string TextOf(const std::string& path) const { return game.Find<Text>(path).GetText(); }
    bool IsShown(const std::string& path) const { return game.TryFind(path) != nullptr; }

    int SentCount(const std::string& operation) {
        game.Settle();
        return Count(game.Network().Sent(operation));
    }

    /// Opens the folder of the new hero on show, and closes the presentation.
    void WelcomeHero() { game.Run("until MenuNewHero; see prompt; drag 200 400 800 400; see presentation; back"); }

    void ExpectTheSameAfterARelaunch() {
        game.Settle();
        const std::string before = StateJson();
        game.Run("relaunch; menu");
        EXPECT_EQ(StateJson(), before);
    }

    Playtest game;
};
