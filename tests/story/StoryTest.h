#pragma once

#include <gmock/gmock.h>

#include "core/GameData.h"
#include "core/UserData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "playtest/Playtest.h"
#include "shell/UI.h"

/// A new player past the tutorial, standing in the main menu.
class StoryTest : public testing::Test, protected Playtest {
protected:
    StoryTest() { Run("menu"); }

    using Playtest::Run;

    static UserData& User() { return UserData::Instance(); }
    static Hero& Violet() { return *User().FindHero("Violet"); }

    const std::string& TextOf(std::string_view path) const { return Find<Text>(path).GetText(); }
    bool IsShown(std::string_view path) const { return TryFind(path) != nullptr; }
    /// What the game believes after this is what the backend kept.
    void Reload() {
        Settle();
        Run("relaunch; menu");
    }
};
