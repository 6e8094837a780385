/*
 * Checks the tower from the reward arithmetic to whole runs played by script. A run starts free or
 * for chips, climbs by turning cards and gathers loot in TotalReward; at a robot the player pays
 * for a hack or gives up. Leaving pays the loot, while giving up loses it and its chips go to the
 * jackpot. Other cases time the card animations frame by frame, or delay and refuse the server's
 * answers to see what the screens allow meanwhile.
 */
#include "engine/base/Random.h"
#include "playtest/players/Climber.h"
#include "progression/ProgressionTest.h"
#include "progression/tower/Tower.h"
#include "progression/tower/ui/FrameTower.h"

namespace {

class TowerRun : public ProgressionTest {
protected:
    static Tower& Rules() { return Tower::Instance(); }
    static int CountCards(int floor, Tower::RewardType type) {
        const auto isOfType = [=](const TowerReward& card) { return card.rewardsItem->type == type; };
        return static_cast<int>(std::ranges::count_if(Rules().GetRewards(floor), isOfType));
    }
};

TEST(TowerFloors, SafeFloorsAndTheOthersGrowAtTheirOwnPace) {
    const Random random(1);
    const struct {
        int base, floor, expected;
    } cases[] = {{100, 1, 100},  {100, 4, 130},    {100, 5, 150}, {100, 6, 140},
                 {100, 99, 890}, {100, 100, 1100}, {1, 5, 2},     {1, 15, 2}};
    // Every fifth floor grows by 0.5 of the base for each such floor reached: floor 5 gives 150
    // and floor 100, the twentieth, 1100. The others grow by 0.1 and skip the fifths in their
    // count: floor 6 is the fifth of them, four steps up, so 140. Halves round to the even number,
    // which is why 1.5 and 2.5 both give 2.
    for (const auto& [base, floor, expected] : cases) {
        const Tower::Rewards tier{{{Tower::RewardType::GOLD, base}}, 0.1f, 0.5f};
        EXPECT_EQ(Tower::GetFloorReward(tier, floor).count, expected) << "floor " << floor;
    }
}

TEST_F(TowerRun, OnlyUnsafeFloorsHaveARobotAndTheTicketComesOnceASeason) {
    using enum TowerReward::Type;
    const std::string tier = R"({"items": [{"type": "gold", "count": 5}]})";
    // A ticket chance of 1 takes luck out of the counts below. The one tier is used for all four
    // reward lists.
    Rules().InitTitleData(Format(R"({{"rewards1": {0}, "rewards2": {0}, "rewards3": {0}, "rewards4": {0},
                                     "hackPrices": [1], "minTicketFloor": 10, "ticketChance": 1}})",
                                 tier));
    for (int floor = 1; floor <= 20; ++floor) {
        EXPECT_EQ(CountCards(floor, MONSTER), floor % 5 != 0) << floor;
        // Floor 10 has no robot and no ticket, so the first ticket lies on floor 11.
        EXPECT_EQ(CountCards(floor, TICKET), floor % 5 != 0 && floor > 10) << floor;
    }

    Rules().TotalReward().Append(TowerReward({TICKET, 7}));
    // A ticket already in the loot keeps further ones from being dealt, and after the payout the
    // restarted run has none either.
    EXPECT_EQ(CountCards(11, TICKET), 0);
    const int tickets = User().HeroPassTickets();
    Rules().GrantTotalReward();
    Rules().Restart();
    EXPECT_EQ(CountCards(11, TICKET), 0);

    Relaunch();
    // The card was appended with a count of 7 but is worth a single ticket.
    EXPECT_EQ(User().HeroPassTickets(), tickets + 1);
    EXPECT_TRUE(Rules().HeroPassTicketGranted());
}

TEST_F(TowerRun, EveryCardTurnsUpItsOwnRewardLongEnoughToReadBeforeItIsCounted) {
    game.Run("tap btnTower; tap btnPlayForFree");
    const std::vector<UITowerCard*> cards = UI::Instance().Screen<FrameTower>().FindAll<UITowerCard>();
    UITowerCard* chosen = nullptr;
    // Waits until a card can be tapped. Robots are passed over because they hold no reward to
    // count.
    game.Until([&] {
        for (UITowerCard* card : cards) {
            if (card->IsInteractable() && !card->Reward().IsMonster()) chosen = card;
        }
        return chosen != nullptr;
    });
    // Whole, at its own size, and showing what it really holds.
    const auto allFaceUp = [&] {
        return std::ranges::all_of(cards, [&](const UITowerCard* card) {
            // The chosen card grows to 1.5. The sizes are compared exactly, so a card in the
            // middle of its turn doesn't pass as face up.
            const float size = card == chosen ? 1.5f : 1;
            return card->Scale() == Vec2{size, size} && !card->Find("shirt").ActiveSelf() &&
                   card->Find<Image>("icon").SpriteAddress() == card->Reward().Icon();
        });
    };
    const auto isCounted = [] {
        const TowerReward& total = Rules().TotalReward();
        return total.gold + total.chips + total.fiber + total.tickets > 0 || !total.heroes.empty() ||
               !total.cKeys.empty();
    };

    game.Tap("FrameTower/" + chosen->NodeId());
    float faceUpSeconds = 0;
    bool isCountedFaceDown = false;
    // Each frame is examined before the next step. Time adds up only while the whole deal is
    // readable, and one frame with the reward counted too early is enough to set the flag for
    // good.
    while (chosen->ActiveSelf()) {
        const bool isFaceUp = allFaceUp();
        if (isFaceUp) faceUpSeconds += static_cast<float>(Playtest::FRAME_SECONDS);
        isCountedFaceDown = isCountedFaceDown || (isCounted() && !isFaceUp);
        game.Step();
    }
    // The pause after the chosen card's turn and the second in which the total counts it.
    EXPECT_GE(faceUpSeconds, 1.2f);
    EXPECT_FALSE(isCountedFaceDown);
    EXPECT_TRUE(isCounted());
}

TEST_F(TowerRun, TheRobotShowsTheOtherFacesAndTheFloorAfterAHackIsDealtEvenly) {
    game.Run("grant chips 100; tap btnTower; tap btnPlayForFree");
    const std::vector<UITowerCard*> cards = UI::Instance().Screen<FrameTower>().FindAll<UITowerCard>();
    // Built anew at each call, since a hack changes which cards are active.
    const auto ready = [&] {
        std::vector<UITowerCard*> shown;
        for (UITowerCard* card : cards) {
            if (card->ActiveSelf() && card->IsInteractable()) shown.push_back(card);
        }
        return shown;
    };
    game.Until([&] { return ready().size() == 4; }, "the deal");
    const std::vector<UITowerCard*> dealt = ready();
    const UITowerCard* robot = *std::ranges::find_if(dealt, [](auto* card) { return card->Reward().IsMonster(); });
    const auto othersFaceUp = [&] {
        return std::ranges::all_of(cards, [&](const UITowerCard* card) {
            // The robot is left out, as only the cards the player missed have to be readable.
            return card == robot || (card->Scale() == Vec2{1, 1} && !card->Find("shirt").ActiveSelf() &&
                                     card->Find<Image>("icon").SpriteAddress() == card->Reward().Icon());
        });
    };
    game.Tap("FrameTower/" + robot->NodeId());
    float faceUpSeconds = 0;
    while (game.TopScreen() != "FrameRobotPopup") {
        if (othersFaceUp()) faceUpSeconds += static_cast<float>(Playtest::FRAME_SECONDS);
        game.Step();
    }
    EXPECT_GE(faceUpSeconds, 1.0f) << "what the player missed is seen before the robot speaks";

    // Three cards, as far to the left of the lift's middle as to its right, with no gap where the robot lay.
    game.Run("tap btnHack");
    game.Until([&] { return ready().size() == 3; }, "the deal again");
    // The jackpot may turn up by chance and would cover the cards.
    if (game.TopScreen() == "UITowerJackpotPopup") game.Run("back");
    float across = 0;
    // Places that are even around the middle add up to 0, for example -300, 0 and 300.
    for (const UITowerCard* card : ready()) across += card->AnchoredPosition().x;
    EXPECT_NEAR(across, 0, 0.5f);

    // The two that were not chosen stand evenly beneath the chosen one.
    UITowerCard* chosen = ready().front();
    game.Tap("FrameTower/" + chosen->NodeId());
    game.Run("wait 0.7");
    const float middle = chosen->AnchoredPosition().x;
    std::vector<float> others;
    for (const UITowerCard* card : cards) {
        if (card != chosen && card->ActiveSelf()) others.push_back(card->AnchoredPosition().x);
    }
    ASSERT_EQ(others.size(), 2u);
    // The midpoint of the two must lie under the chosen card, wherever that card was dealt.
    EXPECT_NEAR((others[0] + others[1]) / 2, middle, 0.5f);
}

TEST_F(TowerRun, AHackedRunIsLeftWithItsLootAndTheFreeStartReturnsAtMidnight) {
    game.Run("grant chips 100");
    const int gold = User().Gold();
    // The price is taken off before the run, because HackPrice is higher after the hack.
    const int chips = User().Chips() - Rules().HackPrice();
    const int firstPrice = Rules().HackPrice();

    game.Run("tap btnTower; tap btnPlayForFree; climb 2; robot; tap btnHack; until FrameTower; climb 3");
    EXPECT_GT(Rules().HackPrice(), firstPrice);
    game.Run("wait 2; back; tap UITowerPopup/btnNo");
    // Floor 1 and two climbs make 3. The hack deals the same floor again, and three more climbs
    // make 6.
    EXPECT_EQ(TextOf("floorCaption"), "6/100");
    // Copied while the run still lasts, to compare with the balances after leaving.
    const TowerReward loot = Rules().TotalReward();
    ASSERT_GT(loot.gold, 0);
    game.Run("tap FrameTower/btnLeave; tap UITowerPopup/btnYes; until MenuMain");

    Relaunch();
    EXPECT_EQ(User().Gold(), gold + loot.gold);
    EXPECT_EQ(User().Chips(), chips + loot.chips);
    // The clock passes midnight with the tower open, so the button has to change without a new
    // visit.
    game.Run("tap btnTower; see btnPlayForChips; skip 12h; see btnPlayForFree; back; until MenuMain");
}

TEST_F(TowerRun, GivingUpAtTheRobotPaysNothingAndFeedsTheJackpot) {
    const int gold = User().Gold();
    game.Run("tap btnTower; tap btnPlayForFree; climb 1; robot; see jackpotValue");
    const int jackpot = std::stoi(TextOf("jackpotValue"));
    // Loot set to known amounts: the 250 chips must turn up in the jackpot, and the 500 gold must
    // reach neither the player nor the jackpot.
    Rules().TotalReward().gold = 500;
    Rules().TotalReward().chips = 250;
    game.Run("back; tap UITowerPopup/btnNo; until FrameRobotPopup");
    game.Run("tap FrameRobotPopup/btnLeave; tap UITowerPopup/btnYes; until MenuMain");
    EXPECT_EQ(User().Gold(), gold);

    game.Run("grant chips 100; tap btnTower; tap btnPlayForChips; robot; see jackpotValue");
    EXPECT_EQ(std::stoi(TextOf("jackpotValue")), jackpot + 250);
}

TEST_F(TowerRun, TheJackpotAndTheTopFloorArePaidOnce) {
    game.Run("grant chips 90000; tap btnTower; tap btnPlayForFree; jackpot");
    // Taken while the popup is still open, so the sum is the balance expected once it is
    // confirmed.
    const int chips = User().Chips() + std::stoi(TextOf("UITowerJackpotPopup/value"));
    game.Run("tap UITowerJackpotPopup/btnOk");
    EXPECT_EQ(User().Chips(), chips);

    while (game.TopScreen() != "UITowerPopup") ClimbFloors(game, 1);
    EXPECT_EQ(TextOf("floorCaption"), "100/100");
    // Read before going back, which ends the run at the top and pays the loot.
    const int loot = Rules().TotalReward().chips;
    game.Run("back; until MenuMain");
    Relaunch();
    EXPECT_EQ(User().Chips(), chips + loot);
}

TEST_F(TowerRun, NobodyLeavesWhileAPaymentWaitsForItsAnswer) {
    // Uses up the free start, so that the tower offers the start for chips, which has to wait for
    // an answer.
    Rules().TakeFreeStart();
    game.Run("grant chips 100; tap btnTower");
    game.Network().DelayAnswers(90);

    // Both ways out are tried while the answer is still pending, and neither may close the frame.
    game.Run("tap btnPlayForChips; back; tap FrameTower/btnClose");
    EXPECT_EQ(game.TopScreen(), "FrameTower");
    game.Run("robot; wait 2; tap btnHack; back; tap FrameRobotPopup/btnLeave; tap FrameRobotPopup/btnClose");
    EXPECT_EQ(game.TopScreen(), "FrameRobotPopup");
    game.Run("until FrameTower");
    EXPECT_EQ(Rules().HackCount(), 1);
}

TEST_F(TowerRun, ARefusedHackGivesBackItsPriceAndNothingElse) {
    game.Run("grant chips 100; tap btnTower; tap btnPlayForFree; robot; wait 1");
    const int chips = User().Chips();
    game.Network().Refuse("SubtractUserCurrency");
    // The delay leaves time to add 7 chips before the refusal arrives. The refund must add the
    // price back to the current balance; restoring the earlier one would lose the 7.
    game.Network().DelayAnswers(30);
    game.Tap("btnHack");
    User().AddBalance(Currency::Type::CHIPS, 7);
    game.Settle();

    EXPECT_EQ(User().Chips(), chips + 7);
    EXPECT_EQ(Rules().HackCount(), 0);
    EXPECT_TRUE(game.CanTap("btnHack"));

    // With no chips the same button leads to the offer to buy some, and going back returns to the
    // robot.
    User().SetChips(0);
    game.Run("tap btnHack; until UITowerBuyChipsPopup; back; until FrameRobotPopup");
}

}  // namespace
