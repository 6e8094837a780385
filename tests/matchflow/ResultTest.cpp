/*
 * Covers what follows a match: which feats and remarks are picked, what the result screen shows
 * and pays, and what is sent to the server. MatchReview is tested directly with statistics filled
 * by hand, the rest by ending real matches and reading the screen. Most tests note a balance or a
 * count before the match ends and compare it afterwards. Where several matches are played in one
 * test, each starts from the result screen of the one before, so the order of the cases matters.
 */
#include "DuelTest.h"
#include "match/record/Statistics.h"
#include "matchflow/events/TrialData.h"
#include "matchflow/result/MenuResult.h"
#include "progression/league/League.h"
#include "seasonpass/HeroPass.h"
#include "seasonpass/ui/UIHeroPassTask.h"
#include "shell/UI.h"
#include "shell/popups/UIInfoPopup.h"
#include "shell/widgets/CurrencyLook.h"

using Result = DuelTest;
using testing::ElementsAre;
using testing::FieldsAre;

TEST(MatchReview, OnlyAHumanPaceAndAccuracyMakeAGhost) {
    // Each limit is tried from both sides while the other value stays plausible: 0.18 s passes and
    // 0.17 s fails, an accuracy of 0.4 passes and 0.39 fails.
    const struct {
        float delay, accuracy;
        bool isPlausible;
    } cases[] = {
        {0.8f, 0.9f, true},   {0.18f, 0.4f, true}, {0.17f, 0.9f, false},
        {0.8f, 0.39f, false}, {2.39f, 0.9f, true}, {2.4f, 0.9f, false},  // The nearest float lies above 2.4.
    };
    for (const auto& [delay, accuracy, isPlausible] : cases) {
        GameLog log;
        log.actionDelay.avg = delay;
        log.accuracy = accuracy;
        EXPECT_EQ(MatchReview::IsPlausible(log), isPlausible) << delay << " s at " << accuracy;
    }
}

TEST_F(Result, AFeatNeedsSomethingToCompareWith) {
    GameStatistics own;
    GameStatistics rival;
    own.heroes.emplace_back().skillCount = 12;
    // The rival has no heroes, so there is no skill count to set the 12 against.
    EXPECT_THAT(MatchReview::FindFeats(own, rival, Statistics::Instance()), testing::IsEmpty());

    rival.heroes.emplace_back().skillCount = 8;
    // 12 skills against 8 are 50 percent more.
    EXPECT_THAT(MatchReview::FindFeats(own, rival, Statistics::Instance()),
                ElementsAre(FieldsAre("MenuResult.SkillUsage", 50)));
}

TEST_F(Result, TheReelStopsOnTheEarliestOfTheBestFeats) {
    StartDuel();
    EndMatch(true);
    Wait(3);
    // Fills the reel a second time, over the one that the match brought. Two feats share the top
    // value of 50, and the one listed first has to win.
    Find<UIResultAchievements>("achievements")
        .Init(MatchReview::FillerKeys(1, 0),
              {{"MenuResult.SkillUsage", 20}, {"MenuResult.Tiles", 50}, {"MenuResult.Accuracy", 50}});
    Wait(3);
    EXPECT_EQ(TextOf("achievements/lines/0/caption"), Tr("MenuResult.Tiles", 50));
    // Lines of the first reel left in place would raise this count.
    EXPECT_EQ(Find("achievements/lines").ChildCount(), 7);
}

TEST_F(Result, TheReelsRemarksFitHowTheDuelWent) {
    const struct {
        int own, rival;
        const char* kind;
    } cases[] = {{300'000, 0, "Dummy"}, {150'000, 246'630, "Close"}, {13'270, 246'630, "Beaten"}};
    // Only the first duel starts from the menu; each later one comes from the btnNext at the end
    // of the loop.
    Tap("btnPlay");
    for (const auto& [own, rival, kind] : cases) {
        AwaitStart();
        Match().Player1().AddScore(own);
        Match().Player2().AddScore(rival);
        // The match is ended by hand here, since EndMatch would add 100,000 points to one side and
        // change how close the result is.
        Match().SetTimer(Match().TimeElapsed() + TimeSpan::FromSeconds(0.1));
        UntilScreen("MenuResult");
        Wait(3);
        const int lines = Find("achievements/lines").ChildCount();
        std::vector<std::string> remarks;
        remarks.reserve(lines);
        for (int line = 0; line < lines; ++line) {
            remarks.push_back(TextOf(Format("achievements/lines/{}/caption", line)));
        }
        for (int idx = 1; idx <= 4; ++idx) {
            EXPECT_THAT(remarks, testing::Contains(Tr(Format("MenuResult.{}{}", kind, idx)))) << kind;
        }
        // The string_view makes this compare the text and not the two pointers.
        if (kind != std::string_view("Dummy")) {
            EXPECT_THAT(remarks, testing::Not(testing::Contains(Tr("MenuResult.Dummy4")))) << kind;
        }
        Tap("MenuResult/btnNext");
    }
}

// Recognizes both feats about speed, the one against the career's average and the one against the
// previous match.
bool IsPaceFeat(const MatchReview::Feat& feat) {
    return feat.textKey == "MenuResult.AvgActionDelay" || feat.textKey == "MenuResult.LastAvgActionDelay";
}

TEST_F(Result, ABarelyTouchedDuelGivesTheNextNoPaceToBeat) {
    Statistics& career = Statistics::Instance();
    const float before = career.PrevAvgActionDelay();
    for (const int taps : {0, 2}) {
        SCOPED_TRACE(Format("{} clearing taps", taps));
        // The first duel starts from the main menu, the second from the result screen of the
        // first.
        Run(taps == 0 ? "tap btnPlay" : "tap btnNext");
        AwaitStart();
        for (int i = 0; i < taps; ++i) {
            // Groups change with every clearing tap, so each tap waits for the board to settle and
            // then looks them up again.
            Until([] { return Match().Player1().field.IsIdle(); }, "the board to settle");
            TapAt(Match().Player1().field.GetGroups().front().front()->GetNode()->CanvasRect().Center());
        }
        Wait(10);
        EndMatch(true);
        Wait(3);
        ASSERT_EQ(TopScreen(), "MenuResult");
        // Makes sure that the taps did clear something; otherwise the check below would prove
        // nothing about the case of two.
        ASSERT_EQ(Match().Player1().Stats().clicks.size(), taps);
        // Two taps in a match of just over 10 s would be a delay of more than 5 s.
        EXPECT_EQ(career.PrevAvgActionDelay(), before) << "the next duel would be many times faster than last time";
    }

    Run("tap btnNext");
    AwaitStart();
    PlayBriefly();
    EndMatch(true);
    Wait(3);
    // The counterpart: a duel that was really played does replace the value.
    EXPECT_EQ(career.PrevAvgActionDelay(), Match().Player1().Stats().ActionDelay().avg);
}

TEST_F(Result, ABarelyTouchedDuelClaimsNoPace) {
    // As an earlier build could leave them, after a duel of a few taps.
    StatisticsSaveData saved;
    saved.avgActionDelay = 40;
    saved.prevAvgActionDelay = 40;
    Statistics& career = Statistics::Instance();
    career.Init(ToJson(saved));
    Match().SetTimer(TimeSpan::FromSeconds(60));
    GameStatistics own;
    // Three taps in 60 s are a delay of 20 s, which would look twice as fast as the saved 40 if it
    // were compared.
    own.clicks = {5, 20, 40};
    EXPECT_THAT(MatchReview::FindFeats(own, GameStatistics(), career),
                testing::Not(testing::Contains(testing::Truly(IsPaceFeat))));

    // Only the number of taps matters for the average: 60 in 60 s make 1 s, a pace that may be
    // claimed.
    own.clicks.resize(60);
    // One feat for each of the two saved values.
    EXPECT_THAT(MatchReview::FindFeats(own, GameStatistics(), career),
                testing::Contains(testing::Truly(IsPaceFeat)).Times(2));
}

TEST_F(Result, TheChartsOfADuelAgainstAGhostEndOnBothFinalScores) {
    StartDuel();
    ASSERT_TRUE(Match().Player2().GetLog()) << "the opponent is played from a record";
    // Played to the end and not cut short by EndMatch, because the check of the charts needs more
    // than 60 points on both lines.
    Run("play; until MenuResult; wait 3");
    ExpectChartsEndOnTheFinalScores(*this);
}

TEST_F(Result, AVictoryShowsWhatItPaidAndNextStartsAnotherDuel) {
    StartDuel();
    const int heroPoints = UserData::Instance().HeroPoints();
    EndMatch(true);
    // The back key must leave the result open, as the next check finds it still there.
    Run("back; wait 3");
    EXPECT_TRUE(TryFind("MenuResult/victory"));

    // Maps the picture of each slot to its text, so a reward is looked up by its icon whatever
    // slot it is in.
    std::map<std::string, std::string> shown;
    for (const UIResultReward* slot : Find("MenuResult").FindAll<UIResultReward>()) {
        shown[slot->Find<Image>("icon").SpriteAddress()] = slot->Find<Text>("value").GetText();
    }
    EXPECT_EQ(shown["icons/heroPoints"], Format("x{}", UserData::Instance().HeroPoints() - heroPoints));
    // Asked with contains, since indexing the map would add the missing entry.
    EXPECT_FALSE(shown.contains("icons/cups"));

    Tap("btnNext");
    AwaitStart();
    EXPECT_EQ(Match().Player1().Score(), 0);
    EXPECT_EQ(SentCount("SendLog"), 0u) << "a match without a tap is no ghost";
}

TEST_F(Result, ACloseDefeatSaysWhyItEarnsCrownsAndAHeavyOneSaysNothing) {
    StartDuel();
    for (const auto& [own, theirs] : {std::pair{95'000, 100'000}, {1'000, 100'000}}) {
        SCOPED_TRACE(own);
        // Read anew for each duel, as the crowns of the first stay in the score.
        const int crowns = League::Instance().Score();
        Match().Player1().AddScore(own);
        Match().Player2().AddScore(theirs);
        Match().SetTimer(Match().TimeElapsed() + TimeSpan::FromSeconds(0.1));
        UntilScreen("MenuResult");
        Run("wait 1");
        const int earned = League::Instance().Score() - crowns;
        // The border is half the opponent's score: 95,000 is above 50,000 and earns crowns, 1,000
        // is not.
        EXPECT_EQ(earned > 0, own > theirs / 2) << earned;
        EXPECT_EQ(TryFind("MenuResult/closeDefeat") != nullptr, earned > 0);
        Run("wait 1; tap MenuResult/btnNext");
        AwaitStart();
    }
}

TEST_F(Result, NoSlotOfAWinReadsNoneWhileItCounts) {
    StartDuel();
    EndMatch(true);
    UntilScreen("MenuResult");
    Wait(0.2f);
    EXPECT_EQ(TextOf("rewardItem/count"), "x1") << "the gift";
    // Looks at the slots every 0.2 s while the numbers are still counting up, since a zero would
    // be seen only in passing.
    for (int wait = 0; wait < 6; ++wait, Wait(0.2f)) {
        for (UIResultReward* slot : Find("MenuResult").FindAll<UIResultReward>()) {
            const Text& value = slot->Find<Text>("value");
            if (value.ActiveInHierarchy()) {
                EXPECT_NE(value.GetText(), "x0");
            }
        }
    }
}

TEST_F(Result, ASlotShowsALossOfTheAmountThatItShowedAsAGain) {
    StartDuel();
    EndMatch(false);
    UIResultReward& slot = Find<UIResultReward>("UIResultReward");
    // Both amounts go through the same slot, so the second must replace the text of the first
    // although only the sign differs.
    for (const auto& [amount, text] : {std::pair{10, "x10"}, {-10, "-10"}}) {
        slot.Init(Currency::Type::CROWNS, amount);
        Wait(2);
        EXPECT_EQ(slot.Find<Text>("value").GetText(), text);
    }
}

TEST_F(Result, ASlotKeepsItsPictureForAKindWithoutOneAndCountsKeysWithoutASign) {
    using enum Currency::Type;
    StartDuel();
    EndMatch(false);
    UIResultReward& slot = Find<UIResultReward>("UIResultReward");
    const Image& icon = slot.Find<Image>("icon");
    slot.Init(GOLD, 5);
    // Each case starts with the picture left by the one before, so their order is part of the
    // test. CUPS with -3 keeps the gold picture, CUPS with 4 brings its own, and CUPS with 0 then
    // keeps that one.
    const struct {
        Currency::Type type;
        int count;
        std::string picture;
        bool isShown;
    } cases[] = {{CUPS, -3, CurrencyIcon(GOLD), true},
                 {TOKENS, 2, CurrencyIcon(GOLD), true},
                 {NONE, 0, CurrencyIcon(GOLD), false},
                 {CUPS, 4, CurrencyIcon(CUPS), true},
                 {CUPS, 0, CurrencyIcon(CUPS), true}};
    for (const auto& [type, count, picture, isShown] : cases) {
        slot.Init(type, count);
        EXPECT_EQ(icon.SpriteAddress(), picture) << count;
        EXPECT_EQ(icon.ActiveSelf(), isShown) << count;
    }

    // The overload for a rarity drops the sign, unlike the one for currencies.
    slot.Init(TierData::Rarity::B, -2);
    Wait(2);
    EXPECT_EQ(slot.Find<Text>("value").GetText(), "x2");
}

TEST_F(Result, OnlyADuelOffersNext) {
    for (const auto mode : {GamePlay::GameMode::PARTY, GamePlay::GameMode::STORY, GamePlay::GameMode::DUEL}) {
        Match().SetMode(mode);
        // The search is opened directly, because the result of the previous round is still on the
        // screen.
        UI::Instance().ShowSearch();
        AwaitStart();
        EndMatch(true);
        EXPECT_EQ(TryFind("btnNext") != nullptr, mode == GamePlay::GameMode::DUEL);
    }
}

TEST_F(Result, APendingPersonalOfferIsShownOnceAndOnlyAfterADefeat) {
    Run("offer");
    const auto isOfferedAfter = [this](bool isVictory) {
        UI::Instance().ShowSearch();
        AwaitStart();
        EndMatch(isVictory);
        Run("until MenuResult; tap MenuResult/btnOk; wait 1");
        return UI::Instance().Screen<UIInfoPopup>().IsOpen();
    };
    // The order matters: the victory must leave the offer pending, the first defeat uses it up,
    // and the second finds none.
    EXPECT_FALSE(isOfferedAfter(true));
    EXPECT_TRUE(isOfferedAfter(false));
    EXPECT_FALSE(isOfferedAfter(false));
}

TEST_F(Result, AMatchUnderAnEventsRulesIsNeverUploaded) {
    struct : TrialData {
        void AddReward(GameReward&) override {}
    } rules;
    // The second round, without rules, is the control: the same kind of match is uploaded then. It
    // also takes the pointer to the local object out of the match before that object is gone.
    for (TrialData* trial : std::initializer_list<TrialData*>{&rules, nullptr}) {
        Match().SetTrial(trial);
        UI::Instance().ShowSearch();
        Run("play; until MenuResult; tap MenuResult/btnOk");
        Settle();
        EXPECT_EQ(SentCount("SendLog"), trial ? 0u : 1u);
    }
}

TEST_F(Result, FinishedTasksPayOnceEachAndAreReportedTogetherOnLeaving) {
    // These point to the pass's own tasks, so the assignment in the loop changes them in place to
    // a goal that one match fulfils.
    const HeroPassTasks tasks{HeroPass::Instance().DayTasks().front(), HeroPass::Instance().WeekTasks().front()};
    int worth = 0;
    for (const auto& task : tasks) {
        *task = {.type = HeroPassTask::Type::TOTAL_GAMES, .kind = task->kind, .goal = 1};
        worth += task->Reward();
    }
    StartDuel();
    EndMatch(true);
    Settle();
    // Read once the match's own rewards have settled, so that the difference below is the tasks'
    // worth alone.
    const int before = UserData::Instance().HeroPoints();
    const size_t grants = SentCount("AddItem");

    // They are the furthest tasks, so theirs are the first two pages.
    for (int page = 0; page < 2; ++page) {
        Find<ScrollView>("tasksContainer").SetPage(page, false);
        const Vec2 card = Find("tasksContainer").CanvasRect().Center();
        TapAt(card);
        // The second tap on the same card must not pay again.
        TapAt(card);
    }
    EXPECT_EQ(UserData::Instance().HeroPoints(), before + worth);
    Tap("MenuResult/btnOk");
    Settle();
    // Two tasks were collected, but a single request may report them.
    EXPECT_EQ(SentCount("AddItem"), grants + 1);

    Run("relaunch; menu");
    EXPECT_EQ(UserData::Instance().HeroPoints(), before + worth);
    EXPECT_FALSE(HeroPass::Instance().HasTaskReward());
}
