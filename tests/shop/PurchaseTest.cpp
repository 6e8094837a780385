/*
 * Buys things in the shop through its own buttons and checks that each purchase either delivers
 * once at its price or changes nothing, in the game and on the backend. Purchases lists the kinds
 * of purchase as data: scripts that reach and buy the offer, and functions that read price and
 * goods. EveryPurchase crosses that list with the ways a purchase can go, steering the network to
 * produce each of them. The tests after it cover overlaps, refunds and offers that cannot be paid.
 */
#include "ShopFixture.h"
#include "engine/base/Record.h"
#include "heroes/chests/Chests.h"
#include "shop/DataLeak.h"
#include "shop/wheel/Reward28Days.h"

namespace {

using enum Currency::Type;

// The order must match CASE_NAMES, which is indexed by the value of the enumerator. TOO_LITTLE is
// a shortage the game itself can see, REFUSED one that only the backend sees, and FAILED an
// operation that the network turns down although the money is there.
enum class Case { ENOUGH, EXACTLY_ENOUGH, TOO_LITTLE, REFUSED, FAILED, DOUBLE_TAP, SCREEN_CLOSED };
constexpr const char* CASE_NAMES[] = {"Enough", "ExactlyEnough", "TooLittle", "Refused",
                                      "Failed", "DoubleTap",     "Closed"};

/// One kind of purchase, as the player makes it.
struct Kind {
    // Becomes the first half of the test's name, so it may hold only letters and digits. The test
    // also compares it with "Spin" to prepare the wheel.
    std::string name;
    Currency::Type currency = NONE;
    std::string operation;  ///< The call that takes the price.
    std::string reach;      ///< From the main menu to the offer.
    // Runs twice in a row for DOUBLE_TAP, so the script has to stay playable while the first
    // purchase is unanswered.
    std::string buy;
    // These three are functions, not numbers, because the list is built when the tests are
    // registered, before a fixture has started the game. They are called inside the test.
    std::function<int()> price;
    std::function<int()> goods;   ///< What the player has of it.
    std::function<int()> amount;  ///< What one purchase adds to that.
};

// GoogleTest finds this by its name and argument type, and prints the kind's name in place of its
// raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

// The id must exist, because the result of FindChest is dereferenced at once.
int CardsIn(const char* chestId) {
    return Chests::Instance().GetData(*GameData::Instance().FindChest(chestId)).cardsCount;
}

class Purchases : public ShopFixture {
public:
    // Public and static, since the suite is instantiated outside the class and without an object.
    static std::vector<Kind> Kinds() {
        // Keeps the function itself without calling it, so the shop is first asked for when one of
        // the lambdas below runs. The wheel is handled the same way.
        const auto shop = Shop::Instance;
        const auto wheel = Reward28Days::Instance;
        const auto one = [] { return 1; };
        const auto limitedSkin = [] { return GameData::Instance().FindSkin("Violet_starwish"); };
        // The first purchase of chest0 by a new player is doubled, hence twice the cards of
        // Chest1, while the party chest gives its cards once. SaleSkin, Giftbox and Spin take
        // their price with a separate call, so their operation differs from that of the others.
        return {
            {"Chest", CHIPS, "PurchaseItem", "tap btnShop; tap tabResources", "tap chest0; tap UIShopChestInfo/btnBuy",
             [=] { return shop().FindChest("chest1")->PriceChips(); }, CountCards,
             [] { return 2 * CardsIn("Chest1"); }},
            {"PartyChest", MEDALS, "PurchaseItem", "tap btnShop; tap tabEvent",
             "tap partyChest0; tap UIShopChestInfo/btnBuy", [=] { return shop().FindChest("chest5")->PriceMedals(); },
             CountCards, [] { return CardsIn("Chest5"); }},
            {"Gold", CHIPS, "PurchaseItem", "tap btnShop; tap tabResources; reveal gold1",
             "tap gold1; tap UIShopCurrencyInfo/btnBuy", [=] { return shop().Gold()[1].Price(); },
             [] { return UserData::Instance().Gold(); }, [=] { return shop().Gold()[1].Amount(); }},
            {"Giftbox", CHIPS, "SubtractUserCurrency", "tap btnShop; tap tabResources; reveal gift", "tap gift/btnBuy",
             ShopPurchases::GiftboxPrice, CountGifts, [] { return 3; }},
            {"PartyGiftbox", MEDALS, "PurchaseItem", "tap btnShop; tap tabEvent; reveal partyGift",
             "tap partyGift/btnBuy", ShopPurchases::PartyGiftboxPrice, CountGifts, one},
            {"DailyCards", GOLD, "PurchaseItem", "tap btnShop", "tap card4", [] { return DataLeak::InSlot(4)->price; },
             CountCards, [] { return DataLeak::InSlot(4)->itemCount; }},
            {"SaleSkin", CHIPS, "SubtractUserCurrency", "tap btnShop; reveal skinsBlock",
             "tap skinsBlock; tap UIShopSkinInfo/btnBuy", [=] { return shop().SaleSkin()->GetPrice(CHIPS); },
             CountSkins, one},
            {"LimitedSkin", MEDALS, "PurchaseItem", "tap btnShop; tap tabEvent; reveal skinsContainer",
             "tap skinsContainer/0; tap UIShopSkinInfo/btnBuy", [=] { return limitedSkin()->GetPrice(MEDALS); },
             CountSkins, one},
            {"Spin", CHIPS, "SubtractUserCurrency", "tap btn28DayRewards; wait 1", "tap btnStart",
             [=] { return wheel().GetCurrentPrice(); },
             [=] { return wheel().SpinsCount() + (wheel().IsSpinAvailable() ? 1 : 0); }, one},
        };
    }
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in testing::Test a second
// time, next to the one from Purchases.
class EveryPurchase : public Purchases, public testing::WithParamInterface<std::tuple<Kind, Case>> {
protected:
    /// Uses the day's free spin, and leaves on the wheel only prizes of other currencies: a spin bought with chips
    /// that won some, or a chest or skin that may turn into some, would not show its price in the balance.
    static void LeaveNoChipsOnTheWheel() {
        Reward28Days& wheel = Reward28Days::Instance();
        wheel.Spin();
        // Has to be read after the spin. A record taken earlier would give the free spin back when
        // Init loads it.
        auto record = FromJson<Reward28DaysSaveData>(Reward28DaysSaveData::Serialize());
        std::erase_if(record.availableItems, [&](int prize) {
            const Currency::Type paid = wheel.GetRewardByIndex(prize).FirstAmount().first;
            return paid == CHIPS || paid == Currency::Type::NONE;
        });
        wheel.Init(ToJson(record));
    }

    void Buy(const Kind& kind, Case story) {
        // Faults are set before the first tap, so the purchase's own request already meets them.
        if (story == Case::FAILED) game.Network().Refuse(kind.operation);
        // With the answers held back, the second tap or the closing of the screen happens while
        // the first purchase is still open.
        if (story == Case::DOUBLE_TAP || story == Case::SCREEN_CLOSED)
            game.Network().DelayAnswers(FaultyTransport::ALWAYS);
        game.Run(kind.buy);
        if (story == Case::DOUBLE_TAP) game.Run(kind.buy);
        // An offer bought straight from the shop has no panel to close, so the player leaves by
        // switching to the main tab; otherwise back closes the panel.
        if (story == Case::SCREEN_CLOSED)
            game.Run(game.TopScreen() == "MenuMain" ? "tap btnMain; wait 1" : "back; wait 1");
        // Lets the held answers arrive. FAILED is left out so that its refusal stays in place.
        if (story != Case::FAILED) game.Network().Heal();
    }
};

TEST_P(EveryPurchase, DeliversOnceOrCostsNothing) {
    const auto& [kind, story] = GetParam();
    UserData& user = UserData::Instance();
    if (kind.name == "Spin") LeaveNoChipsOnTheWheel();
    // Price and amount are read before buying, because a purchase can change both: the sale moves
    // on to another skin, and the next chest is no longer double.
    const int price = kind.price();
    const int amount = kind.amount();
    // A price of 0 would make the short purse negative and leave nothing to compare.
    ASSERT_GT(price, 0);

    const bool isShort = story == Case::TOO_LITTLE || story == Case::REFUSED;
    // With a price of 100 the purse is 99 for the two short cases, 100 for EXACTLY_ENOUGH and 300
    // otherwise. The 300 can pay more than once, so a double tap that was charged twice would
    // leave 100 instead of 200.
    const int purse = isShort ? price - 1 : story == Case::EXACTLY_ENOUGH ? price : 3 * price;
    SetBalance(kind.currency, purse);
    // To be refused, the game must believe in one coin more than the backend does.
    const int imagined = story == Case::REFUSED ? 1 : 0;
    // Changes the game's balance alone: with a price of 100 the game sees 100 coins and the
    // backend 99.
    user.AddBalance(kind.currency, imagined);
    const int goodsBefore = kind.goods();

    game.Run(kind.reach);
    Buy(kind, story);
    if (story == Case::TOO_LITTLE) game.UntilScreen("UIPopupResources");
    CollectPrizes();
    // Takes the imagined coin off again, so that the balance can be compared with the purse and
    // with the backend.
    user.AddBalance(kind.currency, -imagined);

    const bool isSold = !isShort && story != Case::FAILED;
    const int goodsAfter = goodsBefore + (isSold ? amount : 0);
    EXPECT_EQ(user.Balance(kind.currency), purse - (isSold ? price : 0));
    EXPECT_EQ(kind.goods(), goodsAfter);
    ExpectBalancesMatchTheBackend();
    // The goods are counted again after a restart, which reveals a delivery that was shown but not
    // kept.
    Relaunch();
    EXPECT_EQ(kind.goods(), goodsAfter);
}

INSTANTIATE_TEST_SUITE_P(Shop, EveryPurchase,
                         testing::Combine(testing::ValuesIn(Purchases::Kinds()),
                                          testing::Values(Case::ENOUGH, Case::EXACTLY_ENOUGH, Case::TOO_LITTLE,
                                                          Case::REFUSED, Case::FAILED, Case::DOUBLE_TAP,
                                                          Case::SCREEN_CLOSED)),
                         [](const auto& info) {
                             // Joins both halves into a name such as GoldTooLittle. GoogleTest
                             // needs the names within a suite to be unique, so no two kinds may
                             // share one.
                             return std::get<Kind>(info.param).name +
                                    CASE_NAMES[static_cast<int>(std::get<Case>(info.param))];
                         });

TEST_F(Purchases, AChestIsDoubleOnceAndOpensEvenWhenTheBackendCannotUnlockIt) {
    SetBalance(CHIPS, 1000);
    const int cards = CountCards();
    // The unlock is turned down for good, and the player must get the cards of both chests all the
    // same.
    game.Network().Refuse("UnlockContainerInstance", 400, FaultyTransport::ALWAYS);
    game.Network().Refuse("AddItem");
    game.Run("tap btnShop; tap tabResources; see chest0/info; tap chest0; tap UIShopChestInfo/btnBuy");
    CollectPrizes();
    EXPECT_EQ(CountCards(), cards + 2 * CardsIn("Chest1"));
    EXPECT_EQ(game.Network().Sent("UnlockContainerInstance").size(), 1u)
        << "the second chest has no instance to unlock";
    EXPECT_EQ(UserData::Instance().Streak(), -10);

    Relaunch();
    game.Run("tap btnShop; tap tabResources; tap chest0; tap UIShopChestInfo/btnBuy");
    CollectPrizes();
    EXPECT_EQ(game.TryFind("chest0/info"), nullptr);
    // Two chests' worth from the first purchase and one from the second make three.
    EXPECT_EQ(CountCards(), cards + 3 * CardsIn("Chest1"));
}

TEST_F(Purchases, LookingAtAnotherChestMeanwhileDoesNotChangeWhatWasBought) {
    SetBalance(CHIPS, 1000);
    const int cards = CountCards();
    game.Network().DelayAnswers(FaultyTransport::ALWAYS);
    // The answers are held back while the panel of chest3 opens over the unfinished purchase. What
    // is delivered must come from the chest that was paid for, not from the one on show.
    game.Run("tap btnShop; tap tabResources; tap chest0; tap UIShopChestInfo/btnBuy; tap chest3; until UIInfoPopup");
    game.Network().Heal();
    CollectPrizes();
    EXPECT_EQ(CountCards(), cards + 2 * CardsIn("Chest1"));
    // Only the first chest has used up its double; looking at chest3 costs it nothing.
    EXPECT_THAT(Shop::Instance().DoubleChestsCount(), testing::ElementsAre(0, 1, 1, 1));
    EXPECT_EQ(game.TopScreen(), "MenuMain");
}

TEST_F(Purchases, AFailureUndoesOnlyItsOwnAmounts) {
    SetBalance(CHIPS, 200);
    SetBalance(GOLD, 0);
    game.Network().Refuse("PurchaseItem");
    game.Run("tap btnShop; tap tabResources; reveal gold0; tap gold0");
    game.Network().DelayAnswers(120);
    // The pack of gold is still unanswered when card0 adds gold and card1 adds chips. Its failure
    // must give back the price and withdraw the gold of the pack alone; restoring the balances
    // from before the purchase would wipe out both cards.
    game.Run("tap UIShopCurrencyInfo/btnBuy; tap tabSales; tap card0; tap card1");
    // Makes sure that the purchases really overlapped, without which the checks below would prove
    // nothing.
    ASSERT_TRUE(Shop::Instance().Purchases().IsGoldPending());
    game.Settle();
    EXPECT_EQ(UserData::Instance().Gold(), DataLeak::InSlot(0)->itemCount);
    EXPECT_EQ(UserData::Instance().Chips(), 200 + DataLeak::InSlot(1)->itemCount);
    ExpectBalancesMatchTheBackend();
}

TEST_F(Purchases, ASaleSkinThatCannotBeGrantedIsRefunded) {
    SetBalance(CHIPS, 1000);
    const int skins = CountSkins();
    // The chips are taken by one call and the skin is granted by another. The first succeeds here
    // and the second does not, so the price has to come back.
    game.Network().Refuse("AddItem");
    game.Run("tap btnShop; reveal skinsBlock; tap skinsBlock; tap UIShopSkinInfo/btnBuy");
    CollectPrizes();
    EXPECT_EQ(UserData::Instance().Chips(), 1000);
    EXPECT_EQ(CountSkins(), skins);
    ExpectBalancesMatchTheBackend();
}

TEST_F(Purchases, ABoughtSaleSkinIsWornAndReplacedByAnother) {
    SetBalance(CHIPS, 1000);
    SetDiscount(true);
    const SkinData* skin = Shop::Instance().SaleSkin();
    // The id is kept as text so that the skin can be looked up anew after the relaunch.
    const std::string itemId = skin->ItemId();
    game.Run("tap btnShop; reveal skinsBlock; tap skinsBlock; tap UIShopSkinInfo/btnBuy");
    CollectPrizes();
    // The running discount leaves 31 percent of the price, for example 31 chips of 100.
    EXPECT_EQ(UserData::Instance().Chips(), 1000 - RoundToInt(0.31f * static_cast<float>(skin->GetPrice(CHIPS))));
    ASSERT_NE(Shop::Instance().SaleSkin(), skin);
    EXPECT_EQ(TextOf("skinsBlock/title"), Shop::Instance().SaleSkin()->hero->heroName);

    Relaunch();
    skin = GameData::Instance().FindSkin(itemId);
    EXPECT_EQ(UserData::Instance().FindHero(skin->hero->Id())->Skin(), skin);
}

TEST_F(Purchases, NothingIsSoldForRealMoney) {
    const std::pair<std::string, std::string> offers[] = {{"tabSales", "boostBlock"},
                                                          {"tabSales", "allScenesBlock"},
                                                          {"tabSales", "heroPassBlock"},
                                                          {"tabResources", "chips0"},
                                                          {"tabEvent", "medals2"}};
    game.Run("tap btnShop");
    for (const auto& [tab, offer] : offers) {
        game.Run(Format("tap {0}; reveal {1}", tab, offer));
        // Read before the panel opens. The panel's button is known to be disabled, so having the
        // same background shows that the listed button looks disabled as well.
        const std::string listed = game.Find<PriceButton>(offer + "/btnBuy").BackgroundAddress();
        // The offer still answers a tap, with the panel that says why it cannot be paid.
        game.Run(Format("tap {0}; until UIInfoPopup; see UIInfoPopup/buyNote", offer));
        const auto& panelPrice = game.Find<Button>("UIInfoPopup/btnBuy");
        EXPECT_FALSE(panelPrice.IsInteractable()) << offer;
        EXPECT_EQ(listed, panelPrice.BackgroundAddress()) << offer << " looks buyable where it is listed";
        game.Run("back; wait 0.5");
    }
}

}  // namespace
