/*
 * Plays the event screen, its prize wheel, its medal leaderboard and the event tab of the shop by
 * taps, then checks the player's data behind them. The EventScreen constructor opens MenuParty, so
 * its tests and those of MedalsBoard start there, while EventShop starts in the main menu. A
 * relaunch leaves the screen, so a test that goes on afterwards taps btnParty again; what it reads
 * then has to come from stored data. Spins are made predictable by scripting Random before the
 * wheel is started.
 */
#include "PartyTest.h"
#include "core/Net.h"
#include "engine/ui/Button.h"
#include "heroes/skins/ui/UISquadSkinSlot.h"
#include "match/GamePlay.h"
#include "matchflow/events/ui/PartyLeaderboardBlock.h"
#include "matchflow/events/ui/UIPartySpinReward.h"
#include "progression/boards/PartyLeaderboard.h"
#include "shop/gifts/GiftData.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class EventScreen : public PartyTest {
protected:
    EventScreen() { game.Run("tap btnParty; until MenuParty"); }

    bool CanSpin() const { return game.Find<Button>("btnSpin").IsInteractable(); }
    std::vector<UIPartySpinReward*> Slots() const { return game.Find("wheel").FindAll<UIPartySpinReward>(); }
};

using MedalsBoard = EventScreen;
using EventShop = PartyTest;

TEST_F(EventScreen, ShowsEveryFestivalWithItsRulesInBothLanguages) {
    std::set<std::string> banners;
    for (int season = 0; season < 14; ++season) {
        // Read anew in each round, because the last SkipTo has moved the game into another season.
        const std::string key = "TrialData." + Events().Trial()->id;
        for (const std::string language : {"English", "Español"}) {
            game.Run("language " + language + "; wait 0.1");
            EXPECT_EQ(TextOf("trialName"), Tr(key + "Name"));
            game.Run("tap btnRules; until MenuReaderFAQ");
            EXPECT_THAT(TextOf("story"), StartsWith(Tr(key)));
            game.Run("back; until MenuParty");
        }
        // The wheel must have one slot for each prize of this season.
        EXPECT_EQ(Wheel().size(), Slots().size());
        banners.insert(game.Find<Image>("MenuParty/banner").SpriteAddress());
        // One day past the end puts the clock inside the next season, and the open screen has to
        // follow without being reopened.
        SkipTo(Events().SeasonEndTime().AddDays(1));
    }
    // A set drops duplicates, so fourteen entries mean that no two seasons share a banner.
    EXPECT_EQ(banners.size(), 14u);
}

TEST_F(EventScreen, AVictoryEarnsMedalsASpinAndAPlaceAndLeadsBack) {
    // Power Surge pays medals whatever happens on the board.
    Schedule({{game.Now().AddDays(-1), SEASON_END, "rawpower", {}, {}}});
    // The checks below need a won duel, so the opponent's score is scaled down to nothing.
    Events().Trial()->SetEnemyScoreModifier(0);
    const int chips = User().Chips();
    game.Run("tap MenuParty/btnPlay; until MenuSearch");
    EXPECT_EQ(GamePlay::Instance().Trial(), Events().Trial());
    // While there is energy, a match takes no chips; the screen later shows 2 of 3 left.
    EXPECT_EQ(User().Chips(), chips);

    game.Run("play; until MenuResult; wait 4; tap MenuResult/btnOk; wait 1");
    TakePrizes(game);
    game.UntilScreen("MenuParty");
    EXPECT_EQ(TextOf("MenuParty/energy"), "2/3");
    EXPECT_EQ(TextOf("spins"), "1");
    EXPECT_TRUE(CanSpin());
    const PartyLeaderboard& board = PartyLeaderboard::Instance();
    EXPECT_GT(User().Medals(), 0);
    // Place() is an index into Players(), counted from zero.
    EXPECT_EQ(board.Players().at(board.Place()).medals, User().Medals());
}

TEST_F(EventScreen, WithoutEnergyAMatchCostsChips) {
    Events().SetEnergy(0);
    // One chip short of the price: the tap must lead to the resources popup and take nothing.
    User().SetChips(Events().ContinuePrice() - 1);
    game.Run("back; tap btnParty; see btnPlayChips; tap MenuParty/btnPlay; until UIPopupResources");
    EXPECT_EQ(User().Chips(), Events().ContinuePrice() - 1);

    Relaunch();
    game.Run("grant chips 100");
    const int chips = User().Chips();
    // Emptied again after the relaunch, so that this match too has to be paid for in chips.
    Events().SetEnergy(0);
    game.Run("tap btnParty; tap MenuParty/btnPlay; until MenuSearch");
    // Paying with chips must leave the energy at zero and not push it below.
    EXPECT_EQ(Events().Energy(), 0);
    Relaunch();
    // Read after a relaunch, so the price must have been stored, and taken exactly once.
    EXPECT_EQ(User().Chips(), chips - Events().ContinuePrice());
}

TEST_F(EventScreen, TheLastTwoDaysAllowSpinsButNoMatches) {
    game.Run("grant spins 1");
    // The season ends on 23 March, so this is the start of the 21st: matches are closed, while the
    // wheel still turns.
    SkipTo(SEASON_END.AddDays(-2));
    EXPECT_EQ(game.TryFind("MenuParty/btnPlay"), nullptr);
    EXPECT_EQ(game.TryFind("endTimer"), nullptr);
    game.Run("see nextTimer; tap btnSpin; until UIRewardPopup");
}

TEST_F(EventScreen, TheWheelGivesEachPrizeOnceAndThenStops) {
    EXPECT_FALSE(CanSpin());
    // Nine spins for eight prizes: the wheel must refuse the ninth because nothing is left to win,
    // and that spin stays with the player.
    game.Run("grant spins 9");
    for (int spin = 0; spin < 8; ++spin) {
        // Scripted anew for each spin. The first prize left is taken every time, so the spin
        // number is also the index of the slot that gets its mark.
        AimAtFirstPrize();
        game.Run("tap btnSpin; until UIRewardPopup");
        TakePrizes(game);
        EXPECT_TRUE(Slots()[spin]->Find("done").ActiveSelf());
        // The last prize has a rate of 5: among 96, then among 27, and then alone.
        const std::map<int, std::string> chances = {{0, "5.21%"}, {5, "18.52%"}, {6, "100%"}};
        // The chance is read after the spin has removed its prize. After spin 0 it is 5 / 96 =
        // 5.21%; after spin 5 two prizes remain and it is 5 / 27 = 18.52%.
        if (chances.contains(spin)) {
            EXPECT_EQ(Slots()[7]->Find<Text>("chance").GetText(), chances.at(spin));
        }
    }
    EXPECT_FALSE(CanSpin());

    Relaunch();
    EXPECT_EQ(User().TrialSpins(), 1);
    // Lower bounds, since the balance from before the spins is not subtracted.
    EXPECT_GE(User().Gold(), 800);
    EXPECT_GE(User().Nanofiber(), 40);
    EXPECT_GE(User().Gifts()[GiftData::OfRunningEvent()], 2);
    EXPECT_NE(User().FindAvailableHero("Ember"), nullptr);
    EXPECT_NE(User().FindHero("Ember")->FindDialog(5), nullptr);
}

TEST_F(EventScreen, ASlotCountsItsPrizeEvenAtZero) {
    using Prize = SpinReward;
    // The slots keep the prize that they show.
    static const std::vector<std::pair<Prize, std::string>> cases = {
        {{.hero = Prize::Hero{"Ember", 1, 0}}, "x0"},   {{.gift = Prize::Gift{"gift_1", 0}}, "x0"},
        {{.currency = Prize::Currency{"GL", 0}}, "x0"}, {{.currency = Prize::Currency{"GL", 250}}, "x250"},
        {{.chest = Prize::Chest{"Chest1"}}, ""},
    };
    // One slot shows all the cases in turn, so each Init must also replace the caption of the one
    // before: the chest has to clear "x250".
    UIPartySpinReward& slot = *Slots().front();
    for (const auto& [prize, caption] : cases) {
        slot.Init(prize);
        EXPECT_EQ(slot.Find<Text>("count").GetText(), caption);
    }
}

TEST_F(EventScreen, NothingLeadsAwayWhileTheWheelRuns) {
    game.Run("grant spins 2");
    const int gold = User().Gold();
    // This draw lands on the prize of 800 gold, which the last check counts on.
    Random::Script({0.1f});
    game.Run("tap btnSpin; back");
    for (const std::string button : {"btnClose", "btnRules", "btnLeaderboard", "btnPlay", "btnSpin"}) {
        // SendClick goes to the button itself and not to a point on the screen, so each button is
        // tried whatever may lie over it.
        game.Find("MenuParty/" + button).SendClick();
        EXPECT_EQ(game.TopScreen(), "MenuParty") << button;
    }
    // Full energy shows that btnPlay started no match, and one spin left shows that the second
    // btnSpin took nothing.
    EXPECT_EQ(Events().Energy(), Events().MaxEnergy());
    EXPECT_EQ(User().TrialSpins(), 1);

    game.Run("until UIRewardPopup; tap confirmBtn; back; until MenuMain");
    EXPECT_EQ(User().Gold(), gold + 800);
}

TEST_F(EventScreen, QuittingWhileTheWheelRunsKeepsThePrize) {
    game.Run("grant spins 2");
    const int gold = User().Gold();
    Random::Script({0.1f});
    game.Run("tap btnSpin");
    // The game is quit before the reward popup appears, so the prize must have been booked when
    // the spin began.
    Relaunch();
    EXPECT_EQ(User().Gold(), gold + 800);

    // The first prize is a dialog; turned into a chest, it tests the same rule for a prize whose
    // contents are drawn.
    Wheel()[0].ReplaceDialog();
    game.Run("tap btnParty; until MenuParty");
    AimAtFirstPrize();
    game.Run("tap btnSpin");
    const int goldWithChest = User().Gold();
    EXPECT_GT(goldWithChest, gold + 800);
    Relaunch();
    // The chest's gold must be neither lost nor paid a second time by the new start.
    EXPECT_EQ(User().Gold(), goldWithChest);
    EXPECT_EQ(User().TrialSpins(), 0);
}

TEST_F(EventScreen, ASeasonChangeDuringASpinStillPaysAndLeavesAFreshWheel) {
    game.Run("grant spins 2");
    const int gold = User().Gold();
    Random::Script({0.1f});
    // Thirteen days from noon on 10 March is noon on the 23rd, past the season's end. The popup
    // still has to come and pay the old season's prize.
    game.Run("tap btnSpin; wait 0.5; skip 13d; until UIRewardPopup; tap confirmBtn");
    EXPECT_EQ(User().Gold(), gold + 800);
    EXPECT_EQ(TextOf("trialName"), "Winter Lights");
    // The second spin belonged to the old season and lapses with it.
    EXPECT_EQ(TextOf("spins"), "0");
    EXPECT_TRUE(std::ranges::all_of(Slots(), &UIPartySpinReward::IsOpen));
}

TEST_F(MedalsBoard, IsEmptyWithoutAPlaceAndOtherwiseOpensOnThePlayersRow) {
    game.Run("tap btnLeaderboard; see emptyCaption");
    EXPECT_EQ(game.TryFind("PartyLeaderboardBlock"), nullptr);
    game.Run("back; wait 0.5");

    Net::Instance().UpdatePartyLeaderboard(1);
    // The place is known only once the leaderboard's answer has arrived.
    game.Settle();
    const int place = PartyLeaderboard::Instance().Place();
    ASSERT_GT(place, 12) << "the row must lie below the first screenful";
    game.Wait(0.1f);
    // Places count from zero but are shown from one: place 13 reads "14".
    EXPECT_EQ(TextOf("btnLeaderboard/place"), std::to_string(place + 1));

    game.Run("tap btnLeaderboard; wait 0.5");
    const Node& list = game.Find("FramePartyLeaderboard/scroll");
    const auto rows = list.FindAll<PartyLeaderboardBlock>();
    // The row's centre lies within the visible part of the list only if the list has scrolled to
    // it.
    EXPECT_TRUE(list.ContainsCanvasPoint(rows.at(place)->CanvasRect().Center()));
    EXPECT_FALSE(rows[place]->Find("reward").ActiveSelf());
    EXPECT_EQ(rows[0]->Find<Text>("rewardMedals").GetText(), Format("x{}", PartyLeaderboard::Instance().Prizes()[0]));
}

TEST_F(MedalsBoard, HandsOverYesterdaysPrizeOnce) {
    Net::Instance().UpdatePartyLeaderboard(5000);
    game.Settle();
    // From noon this leads to one in the morning, so the standing just reached becomes
    // yesterday's.
    game.Run("skip 13h");
    Relaunch();
    game.Run("tap btnParty; see btnLeaderboard/warning; tap btnLeaderboard; until UIRewardPopup; wait 1");
    // The spins are not yet credited while the popup is open; taking the prize does that.
    EXPECT_EQ(User().TrialSpins(), 0);
    EXPECT_THAT(TakePrizes(game), ElementsAre("UIRewardPopup"));
    game.Run("back; wait 0.5");
    EXPECT_EQ(game.TryFind("btnLeaderboard/warning"), nullptr);

    Relaunch();
    game.Run("tap btnParty; tap btnLeaderboard; wait 1");
    EXPECT_EQ(game.TopScreen(), "FramePartyLeaderboard");
    // 5000 medals were enough for first place, and its prize must be there once, with no second
    // popup after the relaunch.
    EXPECT_EQ(User().TrialSpins(), PartyLeaderboard::Instance().Prizes()[0]);
}

TEST_F(EventShop, SellsTheSeasonsSkinsForMedalsAndChangesThemWithTheSeason) {
    const auto offers = [this] {
        std::vector<std::string> ids;
        for (const auto* slot : game.Find("skinsContainer").Children<UISquadSkinSlot>()) {
            // Slots that are switched off stay among the children, so they are left out here.
            if (slot->ActiveSelf()) ids.push_back(slot->Skin()->hero->Id() + "_" + slot->Skin()->id);
        }
        return ids;
    };
    game.Run("hero Ember 1 0; grant medals 5000; tap btnShop; tap tabEvent; wait 0.5");
    EXPECT_THAT(offers(), ElementsAre("Ember_lantern", "Haze_lantern"));

    game.Run("tap skinsContainer/0; tap UIShopSkinInfo/btnBuy");
    game.Settle();
    TakePrizes(game);
    const SkinData* skin = GameData::Instance().FindSkin("Ember_lantern");
    EXPECT_TRUE(User().FindHero("Ember")->HasSkin(skin));
    EXPECT_EQ(User().Medals(), 5000 - skin->GetPrice(Currency::Type::MEDALS));

    SkipTo(SEASON_END.AddDays(1));
    // The tab was left open over the change of season and must replace its offers by itself.
    EXPECT_THAT(offers(), ElementsAre("Skye_winter", "Patch_winter"));
}

}  // namespace
