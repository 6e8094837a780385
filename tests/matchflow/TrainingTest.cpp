/*
 * Tests the training mode and its charts, from the points that ChartLines computes to the screens
 * that list, open and compare stored matches. The ChartLines tests need no game: they turn a few
 * hand-made snapshots into points between 0 and 1. The fixture opens the training menu from the
 * main menu, and its Train plays one short match that ends on the charts. Tests then go back to
 * the list, whose scores they compare with what Train returned.
 */
#include "DuelTest.h"
#include "matchflow/training/FrameCharts.h"
#include "matchflow/training/UITrainingItem.h"
#include "shell/UI.h"

using testing::ElementsAre;

namespace {

// The snapshots are held through a pointer, so the vector behind it is replaced and the pointer
// stays.
GameStats MatchOf(std::vector<GameStatistics::Snapshot> snapshots) {
    GameStats stats;
    *stats.snapshots = std::move(snapshots);
    return stats;
}

class Training : public DuelTest {
protected:
    Training() { OpenTraining(); }

    void OpenTraining() { Run("tap btnSquad; tap btnPractice; until MenuTraining"); }

    /// Ends on the charts of the new match, and returns its score: that head start, and what the last sweep adds.
    int Train(int headStart) {
        Tap("btnGo");
        AwaitStart();
        Match().Player1().AddScore(headStart);
        // The added points go to the opponent, which leaves the player's score as it was.
        EndMatch(false);
        Wait(0.5f);
        return Statistics::Instance().Trainings().back().Score();
    }

    std::vector<std::string> ListedScores() const {
        std::vector<std::string> scores;
        for (const UITrainingItem* item : Find("MenuTraining").FindAll<UITrainingItem>()) {
            // Items that exist but are hidden do not count as listed.
            if (item->ActiveInHierarchy()) scores.push_back(item->Find<Text>("score").GetText());
        }
        return scores;
    }
};

}  // namespace

TEST(ChartLines, FollowTheScoreItsGainsAndEachHerosSkills) {
    // Three snapshots on a scale of 100 points and 60 s. Each holds the score and the skills used
    // so far by each hero; the last names only the first hero, so the second's count falls back to
    // 0.
    const ChartLines lines(MatchOf({{50, {0, 2, 0}}, {25, {0, 2, 0}}, {100, {1}}}), 100, 60);
    const auto at = [](float second, float height) { return Vec2{second / 60, height}; };
    EXPECT_THAT(lines.points[ChartLines::SCORE], ElementsAre(at(0, 0), at(1, 0.5f), at(2, 0.25f), at(3, 1)));
    // Gains are 50, -25 and 75. The loss is drawn as 0 and not below the axis.
    EXPECT_THAT(lines.points[ChartLines::SCORE_DELTA], ElementsAre(at(0, 0), at(1, 0.5f), at(2, 0), at(3, 0.75f)));

    const auto spikes = [&](ChartLines::Series series) {
        std::vector<Vec2> points = lines.points[series];
        // Keeps just the points above the axis. A hero's line rises only where its count grows:
        // the second hero's 2 is new at second 1 and unchanged at second 2.
        std::erase_if(points, [](Vec2 point) { return point.y == 0; });
        return points;
    };
    EXPECT_THAT(spikes(ChartLines::HERO_1), ElementsAre(at(3, 1)));
    EXPECT_THAT(spikes(ChartLines::HERO_2), ElementsAre(at(1, 0.5f)));
    EXPECT_THAT(spikes(ChartLines::HERO_3), ElementsAre());
}

TEST(ChartLines, StayInsideTheGraphWithoutAScaleAndPastTheLastSecond) {
    // 62 snapshots on a scale of 60 s would run to x = 62 / 60, and a top score of 0 would divide
    // by zero; the last point has to be (1, 0).
    const ChartLines lines(MatchOf(std::vector<GameStatistics::Snapshot>(62)), 0, 60);
    EXPECT_EQ(lines.points[ChartLines::SCORE].back(), (Vec2{1, 0}));
}

TEST_F(Training, TheTimeLabelsStayInsideTheChartAndApartAtAnyLength) {
    // The longer the match, the closer the labels for half and full time move to the origin. At
    // 450 snapshots the full time has to give way, at 5000 the half time as well.
    const struct {
        int snapshots;
        std::vector<std::string> shown;
    } charts[] = {{60, {"origin", "halfTime", "fullTime"}},
                  {64, {"origin", "halfTime", "fullTime"}},
                  {450, {"origin", "halfTime"}},
                  {5000, {"origin"}}};
    for (const auto& [snapshots, shown] : charts) {
        SCOPED_TRACE(snapshots);
        UI::Instance().ShowGameCharts(MatchOf(std::vector<GameStatistics::Snapshot>(snapshots)), nullptr);
        Wait(0.5f);
        const Rect chart = Find("FrameCharts/chart").CanvasRect();
        std::vector<std::string> labels;
        // The right end of the last label found; the next one must start beyond it.
        float taken = chart.min.x;
        for (const char* label : {"origin", "halfTime", "fullTime"}) {
            // A label without room is hidden, which is no failure here; the list of labels is
            // compared afterwards.
            const Node* node = TryFind(Format("FrameCharts/{}", label));
            if (!node) continue;
            labels.push_back(label);
            const Rect place = node->CanvasRect();
            EXPECT_GT(place.min.x, taken) << label;
            EXPECT_TRUE(chart.Contains(place.min) && chart.Contains(place.Max())) << label << " is cut off";
            taken = place.Max().x;
        }
        EXPECT_EQ(labels, shown);
        Back();
    }
}

TEST_F(Training, KeepsTheLastTenMatchesAndPaysNothing) {
    EXPECT_TRUE(TryFind("emptyCaption"));
    const std::string balances = Run("state");
    std::vector<std::string> played;
    for (int match = 1; match <= 11; ++match) {
        // Takes the score that Train returns and not the head start, since a last sweep may have
        // added to it.
        played.push_back(Format("Score: {}", Train(match * 1000)));
        EXPECT_THAT(Stack(), ElementsAre("MenuMain", "MenuTraining", "FrameCharts"));
        Back();
    }
    // The whole state is compared as text, so a change in any balance it prints would show.
    EXPECT_EQ(Run("state"), balances);

    Settle();
    Run("relaunch; menu");
    OpenTraining();
    // Eleven were played, so the first is gone and the others are listed oldest first, even after
    // a relaunch.
    EXPECT_THAT(ListedScores(), testing::ElementsAreArray(played.begin() + 1, played.end()));
}

TEST_F(Training, AReferenceIsComparedWithTheNextMatchUntilTheChartsAreClosed) {
    const int reference = Train(4000);
    EXPECT_FALSE(TryFind("chartData2"));
    EXPECT_FALSE(TryFind("blocked"));
    Tap("btnChoose");
    // While a reference is chosen, the list shows no stored matches.
    EXPECT_THAT(ListedScores(), ElementsAre());

    const int latest = Train(9000);
    EXPECT_THAT(TextOf("chartData1/score"), testing::HasSubstr(std::to_string(reference)));
    EXPECT_THAT(TextOf("chartData2/score"), testing::HasSubstr(std::to_string(latest)));
    // The last label of the value axis is the higher of the two scores, here the later one.
    EXPECT_EQ(Find("values").FindAll<Text>().back()->GetText(), std::to_string(latest));

    Run("back; wait 0.5; tap UITrainingItem; until FrameCharts");
    EXPECT_EQ(ListedScores().size(), 2u);
    // Closing the charts dropped the reference, so a match opened from the list stands alone.
    EXPECT_FALSE(TryFind("chartData2"));
    EXPECT_TRUE(TryFind("blocked"));

    Run("back; back");
    EXPECT_THAT(Stack(), ElementsAre("MenuMain"));
    Tap("btnMain");
    StartDuel();
    // Leaving the training menu must also end the training mode, or the next duel would be counted
    // as one.
    EXPECT_FALSE(Match().IsTraining());
}

TEST_F(Training, TheLegendSwitchesLinesAndNamesEvenHeroesWhoAreGone) {
    GameStats stored = MatchOf({{10, {1, 2, 3}}});
    stored.heroes = {{"Violet"}, {"Rats"}, {"Retired"}};
    UI::Instance().ShowGameCharts(stored, nullptr);
    EXPECT_EQ(TextOf("toggles/2/caption"), "- Violet (1)");
    EXPECT_NE(TextOf("toggles/3/caption"), "- Rats (2)");
    // No hero goes by this name, so the stored name itself is shown; the caption for Rats differs
    // from its stored name.
    EXPECT_EQ(TextOf("toggles/4/caption"), "- Retired (3)");

    // Bit n stands for toggles/n, and each tap starts from what the one before left. With all five
    // lines on, toggleAll clears them; with only some on, it brings all back.
    const struct {
        const char* toggle;
        unsigned shown;
    } taps[] = {{"toggles/1", 0b11101},
                {"toggles/1", 0b11111},
                {"toggleAll", 0},
                {"toggles/4", 0b10000},
                {"toggleAll", 0b11111}};
    for (const auto& [toggle, shown] : taps) {
        Tap(toggle);
        EXPECT_EQ(Find<UIChartGraph>("graphPlayer1").ShownLines(), shown) << toggle;
        EXPECT_EQ(Find<Toggle>("toggleAll").IsOn(), shown == 0b11111) << toggle;
    }
}
