#pragma once

#include <gmock/gmock.h>

#include "core/UserData.h"
#include "engine/ui/Text.h"
#include "match/GamePlay.h"
#include "matchflow/training/UIChartGraph.h"
#include "playtest/Playtest.h"

/// Opens the charts of the match that has just ended, from its result screen, and checks that each side's score line
/// ends on that side's final score, with every snapshot at a second of its own: what came after the clock is not piled
/// up on the right edge, where one side's rise hides the other's. The opponent is given a few more snapshots than the
/// player, as a stored match that swept for longer has, and both sides must still share one time scale, under which
/// the full time's label names its second.
inline void ExpectChartsEndOnTheFinalScores(Playtest& test) {
    GamePlay& match = GamePlay::Instance();
    const int scores[] = {match.Player1().Score(), match.Player2().Score()};
    std::vector<GameStatistics::Snapshot>& longer = *match.Player2().Stats().snapshots;
    longer.insert(longer.end(), 3, longer.back());
    test.Run("tap MenuResult/btnStats; until FrameCharts; wait 0.5");
    std::vector<float> seconds[2];
    float ends[2];
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side == 0 ? "the player's line" : "the opponent's line");
        const auto& graph =
            test.Find<UIChartGraph>(side == 0 ? "FrameCharts/graphPlayer1" : "FrameCharts/graphPlayer2");
        const std::vector<Vec2>& line = graph.Lines().points[ChartLines::SCORE];
        EXPECT_TRUE(std::ranges::adjacent_find(line, [](Vec2 a, Vec2 b) { return b.x <= a.x; }) == line.end())
            << "two snapshots share a second";
        const Vec2 last = line.back();
        ends[side] = last.x;
        EXPECT_NEAR(last.y * static_cast<float>(std::max(scores[0], scores[1])), scores[side], 0.5f);
        // Where each second stands on the screen, from the origin on.
        for (const Vec2 point : line) seconds[side].push_back(graph.CanvasRect().At(point).x);
    }
    EXPECT_EQ(std::max(ends[0], ends[1]), 1) << "the longer line reaches the right edge";
    const size_t shared = std::min(seconds[0].size(), seconds[1].size());
    ASSERT_GT(shared, size_t{60}) << "both sides played the whole minute";
    for (const size_t second : {size_t{1}, size_t{30}, size_t{60}, shared - 1}) {
        EXPECT_FLOAT_EQ(seconds[0][second], seconds[1][second]) << "second " << second;
    }
    const float fullTime = test.Find<Text>("FrameCharts/fullTime").CanvasRect().Center().x;
    for (const std::vector<float>& side : seconds) EXPECT_NEAR(fullTime, side[60], 0.5f) << "the 60 s label";
}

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
