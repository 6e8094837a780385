#pragma once

#include <gmock/gmock.h>

#include "core/UserData.h"
#include "engine/ui/Text.h"
#include "match/GamePlay.h"
#include "playtest/Playtest.h"

/// A player past the tutorial, standing in the main menu.
class DuelTest : public testing::Test, protected Playtest {
protected:
    DuelTest() { Run("menu"); }

    using Playtest::Run;

    static GamePlay& Match() { return GamePlay::Instance(); }

    void AwaitStart() {
        UntilScreen("MenuGame");
        Until([] { return Match().IsRunning(); }, "the countdown");
    }

    void StartDuel() {
        Tap("btnPlay");
        AwaitStart();
    }

    /// Cuts the running match short with that outcome.
    void EndMatch(bool isVictory) {
        (isVictory ? Match().Player1() : Match().Player2()).AddScore(100'000);
        Match().SetTimer(Match().TimeElapsed() + TimeSpan::FromSeconds(0.1));
        Until([this] { return TopScreen() != "MenuGame"; }, "the match to end");
    }

    /// Plays by autoplay for long enough to leave a plausible record.
    void PlayBriefly() { Run("tap MenuGame/btnAutoplay; wait 8"); }

    const std::string& TextOf(std::string_view path) const { return Find<Text>(path).GetText(); }
    size_t SentCount(const std::string& operation) { return Network().Sent(operation).size(); }
};
