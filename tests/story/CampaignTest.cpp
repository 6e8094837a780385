/*
 * Tests the story campaign from the menu through the novel and the match to the result, and its
 * rules directly on the PvE singleton. The usual path is OpenNovel, SkipNovel, then EndMatch,
 * which forces the outcome. To try a reward or an objective, a test replaces the mission list by
 * SetObjective and then calls Current().Init, so that the current mission comes from the new list.
 * Pays wraps all of this and answers whether the objective was met.
 */
#include <span>

#include "match/GamePlay.h"
#include "playtest/soak/Soak.h"
#include "story/StoryTest.h"
#include "story/campaign/NovelScript.h"
#include "story/campaign/PvE.h"

using testing::ElementsAre;

namespace {

constexpr int WINNING_LEAD = 10'000'000;

class Campaign : public StoryTest {
protected:
    static PvE& Missions() { return PvE::Instance(); }
    static GamePlay& Match() { return GamePlay::Instance(); }
    static std::vector<NovelLine> FirstScript() { return ParseNovelScript(Tr("VN.1")); }

    /// Gives the first mission that objective.
    static void SetObjective(MissionType type, float value, const MissionData::Reward& prize = {"GL", 1}) {
        // Both rewards are the same, as a mission must have exactly two, for the first clear and
        // for a replay.
        const MissionData mission{.id = 1, .type = type, .value = value, .hero = {}, .rewards = {prize, prize}};
        Missions().InitTitleData(Format(R"({{"missions": [{}]}})", ToJson(mission)));
    }

    void OpenNovel() { Run("tap btnStory; tap MenuStory/btnPlay; until FrameVisualNovel"); }
    void SkipNovel() {
        Run("tap skipBtn; until MenuGame");
        Until([] { return Match().IsRunning(); }, "the countdown");
    }

    /// Cuts the running match short with that outcome.
    void EndMatch(bool isVictory) {
        (isVictory ? Match().Player1() : Match().Player2()).AddScore(WINNING_LEAD);
        // The match runs out by its own clock a tenth of a second from now, so its regular end
        // judges the score just added.
        Match().SetTimer(Match().TimeElapsed() + TimeSpan::FromSeconds(0.1));
        UntilScreen("MenuResult");
    }

    /// Wins the first mission under that objective, having done `play`, and says whether it paid.
    bool Pays(MissionType type, float value, const Action& play) {
        // Puts the campaign back to the start, so a mission completed by an earlier call cannot
        // answer for this one.
        Run("mission 1");
        SetObjective(type, value);
        Missions().Current().Init(Missions().NextMission());
        Missions().SetEnergy(1);
        OpenNovel();
        SkipNovel();
        play();
        // The match is won in any case, which leaves the objective as the only thing that can
        // fail.
        EndMatch(true);
        UI::Instance().ShowMain();
        return Missions().IsMissionComplete(1);
    }
};

TEST(NovelScript, SplitsSpeakersFromNarration) {
    // The blank line and the carriage return vanish. A speaker ends at the first colon and the
    // text at the second, with its leading space kept, and a speaker may have nothing to say.
    EXPECT_THAT(ParseNovelScript("Night falls.\r\n\nViolet: Look: lights!\nPip:"),
                ElementsAre(NovelLine{"", "Night falls."}, NovelLine{"Violet", " Look"}, NovelLine{"Pip", ""}));
}

TEST_F(Campaign, AMissionWithOtherThanAFirstClearAndAReplayRewardIsRefused) {
    for (const int count : {0, 1, 2, 3}) {
        std::string rewards;
        for (int entry = 0; entry < count; ++entry)
            rewards += Format(R"({}{{"id": "GL", "value": {}}})", entry ? ", " : "", entry + 1);
        const std::string titleData = Format(R"({{"missions": [{{"id": 1, "type": 0, "rewards": [{}]}}]}})", rewards);
        if (count == 2) {
            EXPECT_NO_THROW(Missions().InitTitleData(titleData));
        } else {
            EXPECT_THROW(Missions().InitTitleData(titleData), RecordError) << count << " rewards";
        }
    }
}

TEST_F(Campaign, AMissionsChestIsGrantedWithTheResultAndOnlyShownByOk) {
    for (const bool tapsOk : {true, false}) {
        SCOPED_TRACE(tapsOk);
        Run("mission 1");
        SetObjective(MissionType::Win, 0, {"Chest1", 1});
        Missions().Current().Init(Missions().NextMission());
        OpenNovel();
        SkipNovel();
        // Read before the end, because the chest pays out with the result. The gold must then stay
        // the same whether its overview is opened or passed over.
        const int gold = User().Gold();
        EndMatch(true);
        const int granted = User().Gold();
        EXPECT_GT(granted, gold);
        if (tapsOk) Run("tap MenuResult/btnOk; see overview");
        UI::Instance().ShowMain();
        EXPECT_EQ(User().Gold(), granted);
    }
}

TEST_F(Campaign, AMissionsHeroIsShownWithNoCards) {
    Run("mission 1");
    SetObjective(MissionType::Win, 0, {"Wisp", 5});
    Missions().Current().Init(Missions().NextMission());
    OpenNovel();
    SkipNovel();
    EndMatch(true);
    Run("wait 2");
    EXPECT_TRUE(IsShown("MenuResult/rewardItem/card"));
    // The reward's value of 5 does not reach the label.
    EXPECT_EQ(TextOf("MenuResult/rewardItem/count"), "x0");
}

TEST_F(Campaign, AMissionPaysOnceInFullAndLessOnAReplayFromTheArchive) {
    const MissionData& first = *Missions().Current().data;
    const int gold = User().Gold();
    OpenNovel();
    for (const NovelLine& line : FirstScript()) {
        Run("see nextMark");
        EXPECT_EQ(TextOf("FrameVisualNovel/dialog"), line.text);
        EXPECT_EQ(IsShown("namePlate"), !line.characterName.empty());
        // Back must not leave the novel: the tap after it still brings the next line.
        Run("back; tap 540 1200; wait 0.1");
    }
    Run("play; until MenuResult; tap MenuResult/btnOk; until MenuStory");
    EXPECT_EQ(User().Gold(), gold + first.rewards[0].value);
    EXPECT_EQ(TextOf("chapterNumber"), "Mission 2");

    Run("tap btnArchive; tap scroll/0/0/missions/2");
    EXPECT_EQ(TopScreen(), "UIPveArchive") << "the third mission is locked";
    Tap("scroll/0/0/missions/0");
    EXPECT_EQ(TextOf("chapterNumber"), "Mission 1");
    EXPECT_EQ(TextOf("MenuStory/rewardValue"), Format("x{}", first.rewards[1].value));
    Tap("MenuStory/btnPlay");
    SkipNovel();
    EndMatch(true);
    const int expectedGold = gold + first.rewards[0].value + first.rewards[1].value;

    Reload();
    EXPECT_EQ(User().Gold(), expectedGold);
    EXPECT_EQ(Missions().NextMissionIdx(), 1);
    // One for the first clear and one for the replay, which leaves the next mission where it was.
    EXPECT_EQ(Missions().Energy(), Missions().MaxEnergy() - 2);
}

TEST_F(Campaign, AMissionsEndIsKeptInFullForAWinAndALoss) {
    for (const bool isVictory : {true, false}) {
        SCOPED_TRACE(isVictory);
        // A chest bought keeps the next matches out of the win streak, and a mission counts among them.
        User().ResetStreak();
        User().SaveCommon();
        // Renewed in each round, since a match spends it.
        Missions().SetEnergy(1);
        OpenNovel();
        SkipNovel();
        EndMatch(isVictory);
        RelaunchAndCompare(*this);
        Run("menu");
    }
}

TEST_F(Campaign, ALossCostsTheEnergyWhichComesBackByTheHour) {
    const int gold = User().Gold();
    Missions().SetEnergy(1);
    // One energy is left and the next is an hour away, so the loss empties it and the skip of 61
    // minutes brings exactly one back.
    Missions().Init(ToJson(PvESaveData{PvESaveData::VERSION, 0, UserData::Time().AddHours(1)}));
    OpenNovel();
    SkipNovel();
    EndMatch(false);
    Run("tap MenuResult/btnOk; until MenuStory");
    EXPECT_EQ(User().Gold(), gold);
    EXPECT_EQ(Missions().NextMissionIdx(), 0);
    EXPECT_FALSE(Find<Button>("MenuStory/btnPlay").IsInteractable());
    EXPECT_TRUE(IsShown("MenuStory/energyTimer"));

    Run("skip 61m; wait 0.1");
    EXPECT_TRUE(Find<Button>("MenuStory/btnPlay").IsInteractable());
    EXPECT_EQ(TextOf("MenuStory/energy"), Format("1/{}", Missions().MaxEnergy()));
}

TEST_F(Campaign, EnergyEarnedOfflineKeepsItsHour) {
    // The refill due 90 minutes ago is followed by another 30 minutes ago: 2 + 2 = 4. The third
    // falls 120 minutes after the first, half an hour from now, so the part of an hour already
    // waited is not lost.
    const DateTime due = UserData::Time().AddMinutes(-90);
    Missions().SetEnergy(2);
    Missions().Init(ToJson(PvESaveData{PvESaveData::VERSION, 0, due}));
    EXPECT_EQ(Missions().Energy(), 4);
    EXPECT_EQ(Missions().EnergyRefillTime(), due.AddMinutes(120));
}

TEST_F(Campaign, TheMatchStartsWithoutARecordWhenItsRequestFails) {
    // Refused every time, so that no repeat can succeed; the opponent must still come with a full
    // hand.
    Network().Refuse("RequestPvELog", 500, FaultyTransport::ALWAYS);
    OpenNovel();
    Run("see skipBtn");
    SkipNovel();
    EXPECT_EQ(Count(Match().Player2().Heroes()), UserData::HAND_SIZE);
}

TEST_F(Campaign, ATapFinishesTheLineAndTapsDuringAFadeAreIgnored) {
    const std::vector<NovelLine> script = FirstScript();
    OpenNovel();
    // This tap falls into the opening fade. Were it to count, the line would be complete and the
    // mark shown.
    Run("tap 540 1200; wait 0.4");
    EXPECT_FALSE(IsShown("nextMark"));
    Run("tap 540 1200; wait 0.05");
    EXPECT_TRUE(IsShown("nextMark"));
    EXPECT_EQ(TextOf("FrameVisualNovel/dialog"), script[0].text);

    // Each line has another speaker than the one before, and one of them is the narrator.
    for (const NovelLine& line : std::span(script).subspan(1)) {
        // The first tap goes on to the next line and the other two fall into its fade. If they
        // counted, they would finish that line and skip to the one after.
        Run("tap 540 1200; tap 540 1200; tap 540 1200; see nextMark");
        EXPECT_EQ(TextOf("FrameVisualNovel/dialog"), line.text);
        const std::string shownName = IsShown("charName") ? TextOf("charName") : "";
        EXPECT_EQ(shownName, line.characterName.empty() ? "" : Tr("HeroData." + line.characterName));
    }
}

TEST_F(Campaign, EachArenaBringsItsRuleAndItsGang) {
    for (int arenaIdx = 0; arenaIdx < Count(GameData::Instance().arenas); ++arenaIdx) {
        const PveData& mission = *Missions().GetMissionsByDistrict(*GameData::Instance().arenas[arenaIdx], 0).at(0);
        Run(Format("mission {}; tap btnStory", mission.id));
        // Arenas count from 0, their condition texts from 1.
        EXPECT_EQ(TextOf("conditions"), Tr(Format("ArenaData.Condition{}", arenaIdx + 1)));
        Tap("MenuStory/btnPlay");
        SkipNovel();
        EXPECT_EQ(Match().PveArenaIdx(), arenaIdx);
        EXPECT_THAT(GameData::Instance().npc, testing::Contains(&Match().Player2().Heroes().at(0)->Data()));
        UI::Instance().ShowMain();
    }
}

TEST_F(Campaign, SquadObjectivesJudgeTheThreeHeroes) {
    struct Case {
        MissionType type;
        float value;
        std::array<const char*, 3> fit;
        std::array<const char*, 3> unfit;
    };
    using enum MissionType;
    // For OneColor the value is the number of heroes who must match: Dash, Bolt and Rook fit a
    // value of 2 but not one of 3.
    const Case cases[] = {
        {Hero, 0, {"Dash", "Bolt", "Wisp"}, {"Dash", "Bolt", "Hex"}},
        {TripleColor, 0, {"Dash", "Bolt", "Wisp"}, {"Dash", "Bolt", "Rook"}},
        {OneColor, 2, {"Dash", "Bolt", "Rook"}, {"Dash", "Bolt", "Wisp"}},
        {OneColor, 3, {"Dash", "Rosa", "Rook"}, {"Dash", "Bolt", "Rook"}},
        {ClassB, 0, {"Dash", "Bolt", "Rook"}, {"Dash", "Bolt", "Wisp"}},
        {AllClassB, 0, {"Rosa", "Fern", "Rook"}, {"Rosa", "Fern", "Dash"}},
        {AllClassA, 0, {"Rosa", "Hex", "Newt"}, {"Rosa", "Hex", "Rook"}},
        {SpecPurple, 0, {"Dash", "Bolt", "Wisp"}, {"Dash", "Bolt", "Fern"}},
        {SpecYellow, 0, {"Dash", "Bolt", "Wisp"}, {"Dash", "Skye", "Fern"}},
        {SpecRed, 0, {"Dash", "Bolt", "Wisp"}, {"Skye", "Bolt", "Fern"}},
        {SpecGreen, 0, {"Dash", "Bolt", "Fern"}, {"Dash", "Bolt", "Wisp"}},
        {SpecBlue, 0, {"Skye", "Bolt", "Fern"}, {"Dash", "Bolt", "Wisp"}},
    };
    for (const Case& test : cases) {
        // Wisp is named in every mission here, yet squads without Wisp fit several other types:
        // only Hero depends on the name.
        const MissionData mission{.type = test.type, .value = test.value, .hero = "Wisp", .rewards = {}};
        const auto isFit = [&](const std::array<const char*, 3>& ids) {
            CurrentMission::Squad squad;
            for (const char* id : ids) squad.push_back(User().FindHero(id));
            return CurrentMission::IsSquadFit(mission, squad);
        };
        EXPECT_TRUE(isFit(test.fit)) << static_cast<int>(test.type);
        EXPECT_FALSE(isFit(test.unfit)) << static_cast<int>(test.type);
    }
    EXPECT_TRUE(Pays(TripleColor, 0, [] {}));
    EXPECT_FALSE(Pays(SpecBlue, 0, [] {}));
}

TEST_F(Campaign, PlayObjectivesJudgeWhatHappenedOnTheBoard) {
    const Action playFairly = [this] {
        Match().Player1().AddScore(WINNING_LEAD);
        Run("play");
    };
    using enum MissionType;
    // The last number is out of reach, for instance an accuracy of 1.1, above a full 1. As both
    // matches are won, the difference must come from the objective.
    for (const auto& [type, easy, impossible] :
         {std::tuple(Accuracy, 0.3f, 1.1f), {BonusActivation, 1, 99}, {TilesCount, 20, 9999}, {OneTapDestroy, 3, 99}}) {
        EXPECT_TRUE(Pays(type, easy, playFairly)) << static_cast<int>(type);
        EXPECT_FALSE(Pays(type, impossible, playFairly)) << static_cast<int>(type);
    }
}

TEST_F(Campaign, TheTopMultiplierMustBeHeldWithoutABreak) {
    const auto hold = [this](float seconds) {
        Match().Player1().onAccuracyModifierChange(4);
        Wait(seconds);
        Match().Player1().onAccuracyModifierChange(3);
        Wait(0.1f);
    };
    // Two holds of 0.6 seconds make 1.2 in all, over the 1 second asked for, yet neither reaches
    // it alone. The drop to 3 between them must start the count anew.
    EXPECT_FALSE(Pays(MissionType::Modifier_x5, 1, [&] { hold(0.6f), hold(0.6f); }));
    EXPECT_TRUE(Pays(MissionType::Modifier_x5, 1, [&] { hold(1.1f); }));
}

TEST_F(Campaign, ABoardWipeCountsOnceHoweverOftenTheMissionWasStarted) {
    const Action wipe = [] { Match().Player1().onTotalAnnihilation(); };
    EXPECT_FALSE(Pays(MissionType::TotalAnihilation, 2, wipe));
    // A second run in the same game. If the first start still listened, one wipe would count twice
    // and reach 2.
    EXPECT_FALSE(Pays(MissionType::TotalAnihilation, 2, wipe));
    EXPECT_TRUE(Pays(MissionType::TotalAnihilation, 1, wipe));
}

}  // namespace
