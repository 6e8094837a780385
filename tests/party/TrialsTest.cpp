/*
 * Checks the rules behind the events: which season is current, when energy refills, how a spin
 * picks its prize and what an already owned prize turns into. Most tests call Trials directly and
 * use taps only where a screen has to react. Schedule() puts a calendar written for the test in
 * place of the real one, scripted random numbers fix the draws, and a relaunch shows what was
 * stored.
 */
#include "PartyTest.h"
#include "core/definitions/SkinData.h"
#include "seasonpass/HeroPass.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Seasons = PartyTest;
using EventEnergy = PartyTest;
using Spins = PartyTest;

TEST(EventCalendar, AnEventIsRunningOnAnyDate) {
    // The dates include the very moment one season ends and a late hour on a leap day. Each pass
    // has a game of its own, which is gone before the next one starts.
    for (const DateTime date : {DateTime{2019, 6, 1}, DateTime{2026, 3, 23}, DateTime{2040, 2, 29, 23}}) {
        Playtest game({.now = date});
        game.Run("menu; tap btnParty; see MenuParty/wheel");
        EXPECT_GT(Trials::Instance().SeasonEndTime(), date);
    }
}

TEST_F(Seasons, TheFirstEntryThatCoversTheClockIsCurrent) {
    const DateTime now = UserData::Time();
    const auto season = [&](int fromDay, int toDay, const char* id) {
        return Trials::SeasonTrial{now.AddDays(fromDay), now.AddDays(toDay), id, {}, {}};
    };
    // The winter entry ends exactly now and no longer counts, while tiger starts exactly now and
    // does. Spring covers the moment too but stands later in the list.
    Schedule({season(-5, 0, "winter"), season(1, 9, "office"), season(0, 5, "tiger"), season(-1, 9, "spring")});
    EXPECT_EQ(Events().Trial()->id, "tiger");
    // The season runs for five more days, but EndTime() comes two days before its end.
    EXPECT_EQ(Events().EndTime(), now.AddDays(3));
}

TEST_F(Seasons, WonPrizesAndSpinsOutliveARelaunchButNotTheSeason) {
    game.Run("grant spins 2");
    AimAtLastPrize();
    // Called directly, this records the won prize but takes no spin, so both spins are still there
    // below.
    Events().StartSpin();
    Relaunch();
    EXPECT_THAT(Events().DoneSpinRewards(), ElementsAre(7));
    EXPECT_EQ(User().TrialSpins(), 2);

    // The season ends while the game is not logged in.
    game.Relaunch();
    game.Skip(TimeSpan::FromDays(13));
    game.Run("menu");
    EXPECT_EQ(Events().Trial()->id, "winter");
    EXPECT_THAT(Events().DoneSpinRewards(), IsEmpty());
    Relaunch();
    EXPECT_EQ(User().TrialSpins(), 0);
}

TEST_F(Seasons, AGapInTheScheduleHasNoEventWritesNothingAndEndsByItself) {
    game.Run("grant spins 2");
    game.Settle();
    const auto countWrites = [this] {
        return std::ranges::count_if(game.Network().Sent("UpdateUserData"), [](const backend::Request& request) {
            return request.body.find("doneSpins") != std::string::npos;
        });
    };
    const auto writes = countWrites();
    // Without at least one such write before the gap, an unchanged count afterwards would prove
    // nothing.
    ASSERT_GT(writes, 0);

    // The only season starts in two days, which leaves the present without one.
    Schedule({{game.Now().AddDays(2), game.Now().AddDays(9), "tiger", {"tiger"}, {{"Rook", "tiger"}}}});
    EXPECT_EQ(Events().Trial(), nullptr);
    EXPECT_THAT(Events().Collections(), IsEmpty());
    EXPECT_THAT(Events().LimitedSkins(), IsEmpty());
    game.Run("tap btnSquad; see UICard; tap btnShop; tap tabEvent; wait 1");
    EXPECT_EQ(game.TryFind("skinsContainer"), nullptr);
    game.Run("tap btnMain");
    game.Run("tap btnParty; see noEvent; skip 1d; wait 1");
    game.Settle();
    // A day within the gap has passed with the event screen open, and still no spin data may be
    // sent.
    EXPECT_EQ(countWrites(), writes);
    EXPECT_EQ(User().TrialSpins(), 2);

    // The second day reaches the season's start, and the open screen must show it without being
    // reopened.
    game.Run("skip 1d; see MenuParty/btnPlay");
    EXPECT_EQ(TextOf("trialName"), "Tiger Regatta");
}

TEST_F(Seasons, EachHandHeroInASkinOfTheSeasonRaisesTheBonus) {
    Hero& violet = *User().FindHero("Violet");
    violet.SetSkin(GameData::Instance().FindSkin("Violet_starwish"));
    User().FindHero("Tempo")->SetSkin(GameData::Instance().FindSkin("Tempo_starwish"));
    // Neither skin belongs to the current season, so this is the bonus without any help from them.
    EXPECT_EQ(Events().SkinsBonus(), 1);

    Schedule({{game.Now().AddDays(-1), SEASON_END, "starwish", {"starwish"}, {}}});
    EXPECT_EQ(Events().SkinsBonus(), 2) << "Tempo is not in the hand";
}

TEST_F(EventEnergy, RefillsAtMidnightAndAtOnceToThePremiumCap) {
    const int cap = Events().MaxEnergy();
    game.Run("tap btnParty; tap MenuParty/btnPlay; until MenuSearch");
    Relaunch();
    EXPECT_EQ(Events().Energy(), cap - 1);

    // From noon this stops at about eleven at night, with nothing refilled; two more hours cross
    // midnight.
    game.Run("skip 11h; wait 0.1");
    EXPECT_EQ(Events().Energy(), cap - 1);
    game.Run("skip 2h; wait 0.1");
    Relaunch();
    EXPECT_EQ(Events().Energy(), cap);

    game.Run("grant passTickets 1");
    HeroPass::Instance().Activate();
    game.Settle();
    // The variable cap still holds the old limit, so this shows that the energy rose at once and
    // not just its maximum.
    EXPECT_GT(Events().Energy(), cap);
    EXPECT_EQ(Events().Energy(), Events().MaxEnergy());
}

TEST_F(Spins, DrawByRateAmongThePrizesThatAreLeft) {
    Wheel().resize(3);
    Wheel()[0].rate = 1;
    Wheel()[1].rate = 2;
    Wheel()[2].rate = 1;
    // The rates 1, 2 and 1 add up to 4, and 0.74 * 4 = 2.96 falls in the second prize's span from
    // 1 to 3. That leaves 1 and 1, where 0.51 * 2 = 1.02 is just past the first, so the third
    // prize wins. A draw of 1 takes the last one left.
    Random::Script({0.74f, 0.51f, 1, 1});
    EXPECT_EQ(Events().StartSpin(), &Wheel()[1]);
    EXPECT_EQ(Events().GetTotalSpinsRate(), 2);
    EXPECT_EQ(Events().StartSpin(), &Wheel()[2]);
    EXPECT_EQ(Events().StartSpin(), &Wheel()[0]);
    EXPECT_EQ(Events().StartSpin(), nullptr);
    EXPECT_THAT(Events().DoneSpinRewards(), ElementsAre(1, 2, 0));
}

TEST_F(Spins, AnOwnedHeroOrDialogIsAChestFromTheNextLoginOn) {
    Wheel()[0].GiveReward();
    Wheel()[4].GiveReward();
    // Owning the prize does not change the wheel during the session; the swap for a chest comes
    // with the login.
    EXPECT_TRUE(Wheel()[0].IsDialog() && Wheel()[4].IsHero());
    Relaunch();
    EXPECT_EQ(Wheel()[0].chest.value().chestId, "Chest5");
    EXPECT_EQ(Wheel()[4].chest.value().chestId, "Chest8");
    EXPECT_FALSE(Wheel()[0].IsDialog() || Wheel()[4].IsHero());
}

TEST_F(Spins, ADialogGainedSinceTheLoginPaysAChestInstead) {
    const SpinReward::Dialog prize = Wheel()[0].dialog.value();
    Hero& hero = *User().FindHero(prize.heroId);
    // Added after the login, so the wheel still offers the dialog and the swap has to happen when
    // the prize is paid.
    ASSERT_TRUE(hero.AddDialog(prize.dialogId));
    const size_t dialogs = hero.Dialogs().size();

    game.Run("grant spins 1; tap btnParty");
    AimAtFirstPrize();
    game.Run("tap btnSpin; until UIRewardPopup; tap confirmBtn; until MenuChestOpen");
    EXPECT_EQ(hero.Dialogs().size(), dialogs);
}

}  // namespace
