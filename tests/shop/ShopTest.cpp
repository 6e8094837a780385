/*
 * Checks the shop's own rules: how the catalog is sorted, what changes at midnight, how discounts,
 * boosts and personal offers run out, and what gift boxes contain. The catalog tests need no game;
 * the others start from ShopFixture at noon and move the clock with "skip". Where chance is
 * involved, the test scripts the draws or repeats them. State that must survive a login is checked
 * after a relaunch or read from the stored record.
 */
#include <algorithm>

#include "ShopFixture.h"
#include "core/TitleData.h"
#include "heroes/chests/Chests.h"
#include "matchflow/events/Trials.h"
#include "progression/road/Progress.h"
#include "shop/DataLeak.h"
#include "shop/gifts/GiftData.h"
#include "shop/gifts/Giftbox.h"
#include "shop/ui/UIShopScreens.h"
#include "shop/ui/blocks/UIShopOffers.h"
#include "story/dialogs/Dialog.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using ShopState = ShopFixture;
using Discount = ShopFixture;
using Offer = ShopFixture;
using Gifts = ShopFixture;

// Reads the record the shop would save now, which shows whether a change reached the saved form
// and not just the live object.
ShopSaveData Stored() {
    return FromJson<ShopSaveData>(ShopSaveData::Serialize());
}

TEST(ShopCatalog, SortsIdsByLetterThenCaseAndDigitByDigit) {
    // Each row is the expected order. Digits compare one at a time, so gold10 comes before gold2.
    // Case decides only between ids that are otherwise equal, which is why goldB comes before the
    // longer goldb2.
    const std::vector<std::vector<std::string>> orders = {
        {"golda", "goldA", "goldB", "goldb2"},
        {"gold", "gold1", "gold10", "gold2"},
        {"gold1", "gold1a", "gold1B", "gold20"},
    };
    for (const std::vector<std::string>& order : orders) {
        std::vector<CatalogItem> items;
        items.reserve(order.size());
        for (const std::string& id : order) items.push_back({.itemId = id, .bundle = CatalogItem::Bundle{}});
        // Handed over backwards, so the order can only come from the catalog's sorting.
        std::ranges::reverse(items);
        ShopCatalog catalog;
        catalog.InitItems(items);
        std::vector<std::string> sorted;
        sorted.reserve(order.size());
        for (const ShopData::Gold& offer : catalog.Gold()) sorted.push_back(offer.item.itemId);
        EXPECT_THAT(sorted, testing::ElementsAreArray(order));
    }
}

TEST(ShopCatalog, SortsItemsByTheirIdAndKind) {
    const auto bundle = [](const char* id) { return CatalogItem{.itemId = id, .bundle = CatalogItem::Bundle{}}; };
    const auto box = [](const char* id) { return CatalogItem{.itemId = id, .container = CatalogItem::Container{}}; };
    const auto ids = [](const auto& offers) {
        std::vector<std::string> list;
        list.reserve(offers.size());
        for (const auto& offer : offers) list.push_back(offer.item.itemId);
        return list;
    };
    ShopCatalog catalog;
    catalog.InitItems({bundle("gold2"), bundle("gold10"), bundle("gold1"), box("gold3"), bundle("discount_gold1"),
                       box("chestbig_0"), box("discount_chest1_0"), box("chest1_0"), bundle("chest2_0"),
                       bundle("dataleaks_gold"), bundle("giftbox")});

    // An id alone is not enough: gold3 is missing here because it is a container, and chest2_0 is
    // missing from the chests because it is a bundle. chestbig_0 is a container but has no number
    // after "chest".
    EXPECT_THAT(ids(catalog.Gold()), ElementsAre("gold1", "gold10", "gold2"));
    EXPECT_THAT(ids(catalog.DiscountGold()), ElementsAre("discount_gold1"));
    EXPECT_THAT(ids(catalog.Chests()), ElementsAre("chest1_0", "discount_chest1_0"));
    EXPECT_THAT(catalog.DataLeaksItems(), SizeIs(1));
    EXPECT_EQ(catalog.GiftboxItem().itemId, "giftbox");
}

TEST_F(ShopState, TheDailyCardsAreTakenOnceAndComeBackAtMidnight) {
    const int gold = UserData::Instance().Gold();
    // card0 is tapped twice and must pay once.
    game.Run("tap btnShop; tap card0; tap card0; tap card2; see card0/received");
    EXPECT_EQ(UserData::Instance().Gold(), gold + DataLeak::InSlot(0)->itemCount);

    Relaunch();
    EXPECT_EQ(UserData::Instance().ArenaTickets(), DataLeak::InSlot(2)->itemCount);
    // The test starts at noon, so 11 hours later it is still the same day and one more hour
    // reaches midnight.
    game.Run("tap btnShop; skip 11h; see card0/received; skip 1h; see card0/btnBuy");
    EXPECT_THAT(Shop::Instance().DataLeaksCollected(), IsEmpty());
    EXPECT_EQ(Shop::Instance().PurgeTime(), DateTime(2026, 3, 12));
}

TEST_F(ShopState, EveryMissedDayRotatesAndHeroesTakeTurns) {
    Shop& shop = Shop::Instance();
    game.Run("hero Bolt 1 0; hero Skye 1 0; hero Dash 1 0");
    std::vector<std::set<const HeroData*>> days = {{shop.Heroes().begin(), shop.Heroes().end()}};
    // Adds one set for each refresh, so the three skipped days give four sets together with
    // today's.
    shop.onRefresh.Subscribe([&] { days.emplace_back(shop.Heroes().begin(), shop.Heroes().end()); });
    game.Run("skip 3d; wait 0.1");

    ASSERT_THAT(days, SizeIs(4));
    EXPECT_EQ(shop.PurgeTime(), DateTime(2026, 3, 14));
    for (const int first : {0, 2}) {
        // merge moves over only those heroes that are not in the set yet. Two days of three heroes
        // add up to six only if nobody appears twice.
        days[first].merge(days[first + 1]);
        EXPECT_THAT(days[first], SizeIs(6)) << "nobody returns before all six have had a turn";
    }
}

TEST_F(ShopState, WithFewerThanThreeHeroesTheEmptyCardsAreHidden) {
    Hero& hero = *UserData::Instance().FindHero("Violet");
    // Without a level and without cards Violet no longer counts as owned. Two heroes remain, which
    // fill the cards up to card4.
    hero.SetRealLevel(0);
    hero.SetCardsCount(0);
    game.Run("skip 1d; tap btnShop; see card4");
    EXPECT_THAT(Shop::Instance().Heroes(), SizeIs(2));
    EXPECT_EQ(game.TryFind("card5"), nullptr);
}

TEST_F(ShopState, DrawingASkinAtLoginKeepsTheChestCounters) {
    ShopSaveData record = Stored();
    record.saleSkinId.reset();
    record.heroes.push_back("Retired");
    record.limitedChestsCount.reset();
    record.doubleChestsCount = {0, 1, 0, 1};
    // The altered record goes straight to the backend, and the next login loads it. It has no skin
    // on sale, names a hero that does not exist and lacks the limited counters.
    Net::Instance().UpdateUserData({{"shop", ToJson(record)}});
    game.Settle();

    // The first login repairs the record and the second loads what the first has saved, so a
    // repair that damaged the double counters would show.
    for (int login = 0; login < 2; ++login) Relaunch();
    EXPECT_NE(Shop::Instance().SaleSkin(), nullptr);
    EXPECT_THAT(Shop::Instance().Heroes(), SizeIs(3));
    EXPECT_THAT(Shop::Instance().DoubleChestsCount(), ElementsAre(0, 1, 0, 1));
    EXPECT_THAT(Shop::Instance().LimitedChestsCount(), ElementsAre(1, 1, 1, 1));
}

TEST_F(ShopState, TheSaleOffersEachMissingSkinOfTheOwnedHeroesAndThenNone) {
    const Trials::LimitedSkin limited = Trials::Instance().LimitedSkins().front();
    game.Run("hero Rosa 1 0; hero " + limited.heroId + " 1 0");
    std::set<std::string> offered;
    while (const SkinData* skin = Shop::Instance().SaleSkin()) {
        // A skin offered a second time stops the test here, which also keeps the loop from running
        // forever.
        ASSERT_TRUE(offered.insert(skin->ItemId()).second);
        UserData::Instance().FindHero(skin->hero->Id())->Skins().push_back(skin);
        // The skin was put into the hero's list by hand, so the shop has to be told to draw the
        // next one.
        Shop::Instance().RefreshSkins();
    }
    const std::set<std::string> expected = {"Violet_alt", "Lollipop_alt", "Smoothie_alt", limited.heroId + "_alt",
                                            limited.heroId + "_" + limited.skinId};
    EXPECT_EQ(offered, expected) << "Rosa's is the wheel's";
    EXPECT_FALSE(Stored().saleSkinId);
    game.Run("tap btnShop; see card0");
    EXPECT_EQ(game.TryFind("skinsBlock"), nullptr);
}

TEST_F(ShopState, TheBoostLastsAWeek) {
    const DateTime end = Shop::Instance().BoostEnd();
    // A week has 168 hours: the block is still there after 167 and gone after 169.
    game.Run("tap btnShop; skip 167h; see boostBlock; skip 2h; wait 0.1");
    EXPECT_EQ(game.TryFind("boostBlock"), nullptr);
    Relaunch();
    // The next offer starts three days after the boost ends and itself runs for seven, up to day
    // ten.
    EXPECT_EQ(Shop::Instance().TopFolderStart(), end.AddDays(3));
    EXPECT_EQ(Shop::Instance().TopFolderEnd(), end.AddDays(10));
}

TEST_F(ShopState, APartyChestIsSoldOnceADay) {
    game.Run("grant medals 1000; tap btnShop; tap tabEvent; tap partyChest1; tap UIShopChestInfo/btnBuy");
    CollectPrizes();
    game.Run("see partyChest1/received; tap partyChest1; wait 0.5");
    EXPECT_EQ(game.TopScreen(), "MenuMain");
    // Thirteen hours after noon is one in the morning, so the chest is on sale again.
    game.Run("skip 13h; see partyChest1/btnBuy");
}

TEST_F(ShopState, EveryArenaHasItsChestsAndEveryPriceSurvivesTheDiscount) {
    const Shop& shop = Shop::Instance();
    for (int arena = 0; arena < Count(GameData::Instance().arenas); ++arena) {
        // The contents of a chest depend on the arena, so each arena is entered at its lowest
        // progress before the chests are examined.
        Progress::Instance().SetValue(TitleData::Instance().Arenas().at(arena).minProgress);
        for (const ChestData* chest : GameData::Instance().chests) {
            EXPECT_GE(Chests::Instance().GetData(*chest).uniqueRareCardsMin, 1) << chest->id << arena;
        }
        for (int slot = 1; slot <= Shop::CHEST_SLOTS; ++slot) {
            // Each chest sold for chips has a twin with the prefix discount_ that holds the same
            // contents at another price. Numbers above CHEST_SLOTS belong to the chests sold for
            // medals.
            const ShopData::Chest* twin = shop.FindChest(Format("discount_chest{}", slot));
            ASSERT_TRUE(twin && shop.BoostChest() && shop.TopChest());
            EXPECT_GT(twin->PriceChips(), 0);
            EXPECT_EQ(twin->GetChestData(), shop.FindChest(Format("chest{}", slot))->GetChestData());
            EXPECT_GT(shop.FindChest(Format("chest{}", slot + Shop::CHEST_SLOTS))->PriceMedals(), 0);
        }
    }
    // The loop uses one index for both lists, so their sizes have to agree first.
    ASSERT_EQ(shop.Gold().size(), shop.DiscountGold().size());
    for (size_t i = 0; i < shop.Gold().size(); ++i) {
        EXPECT_EQ(shop.DiscountGold()[i].Amount(), shop.Gold()[i].Amount());
        EXPECT_GT(shop.DiscountGold()[i].Price(), 0);
    }
}

TEST_F(Discount, RollsOnceADayAndComesOnceInSevenRolls) {
    const DateTime today = UserData::Time();
    const DateTime yesterday = today.AddDays(-1);
    const struct {
        ChipsDiscountSaveData before;
        float draw;
        bool starts;
        int tries;
        int successes;
    } cases[] = {
        {{0, 0, {}, {}}, 0.14f, true, 1, 1},
        {{0, 0, {}, yesterday}, 0.15f, false, 1, 0},
        {{3, 0, {}, today}, 0, false, 3, 0},
        {{3, 0, {}, DateTime(2026, 2, 28)}, 0.25f, true, 4, 1},
        {{3, 0, {}, DateTime(2025, 12, 15)}, 0.26f, false, 4, 0},
        {{3, 1, {}, yesterday}, 0.01f, false, 4, 1},
        {{6, 1, {}, yesterday}, 0.01f, false, 0, 0},
        {{6, 0, {}, yesterday}, 1, true, 0, 1},
    };
    ChipsDiscount& discount = ChipsDiscount::Instance();
    for (const auto& [before, draw, starts, tries, successes] : cases) {
        SCOPED_TRACE(ToJson(before));
        // Init makes the roll, so the draw has to be scripted before it.
        Random::Script({draw});
        discount.Init(before);
        EXPECT_EQ(discount.IsActive(), starts);
        EXPECT_EQ(discount.SaveData().tries, tries);
        EXPECT_EQ(discount.SaveData().triesSuccess, successes);
    }
    // The discount leaves 31 percent, and halves go to the even number: 15.5 becomes 16, 46.5
    // becomes 46 and 77.5 becomes 78.
    for (const auto& [full, reduced] : {std::pair(100, 31), {50, 16}, {150, 46}, {250, 78}}) {
        EXPECT_EQ(discount.Apply(full), reduced);
    }
}

TEST_F(Discount, GreetsThePlayerAndLowersThePricesForTwoHours) {
    // Six tries without a success make the next day's roll certain, so no draw has to be scripted.
    // The record is saved and settled before the relaunch loads it.
    ChipsDiscount::Instance().Init({6, 0, {}, UserData::Time()});
    UserData::Instance().SaveCommon();
    game.Settle();
    game.Run("skip 1d; relaunch; see triggerChips; tap triggerChips/btnOk; see resourcesScreen/discount");

    const Shop& shop = Shop::Instance();
    const auto expectPrices = [&](const std::string& prefix, const ShopData::Gold& pack, int giftbox) {
        // Widgets count from 0 and catalog ids from 1, so the widget chest1 shows chest2 or its
        // discounted twin.
        EXPECT_EQ(TextOf("chest1/price"), std::to_string(shop.FindChest(prefix + "chest2")->PriceChips()));
        EXPECT_EQ(TextOf("gold0/price"), std::to_string(pack.Price()));
        EXPECT_EQ(TextOf("gift/price"), std::to_string(giftbox));
    };
    const int giftbox = shop.GiftboxItem().Price("CH");
    // The gift box has no twin in the catalog; its reduced price is computed from the full one.
    expectPrices("discount_", shop.DiscountGold()[0], RoundToInt(0.31f * static_cast<float>(giftbox)));
    game.Run("skip 2h; wait 0.1");
    expectPrices("", shop.Gold()[0], giftbox);
}

TEST_F(Offer, FollowsALostDuelLastsTwoHoursAndPausesForFour) {
    game.Run("grant cups 600; tap btnPlay; until MenuResult; tap MenuResult/btnOk; see UIShopPersonalOfferInfo");
    game.Settle();
    Relaunch();

    PersonalOffer& offer = Shop::Instance().GetPersonalOffer();
    // The popup was already seen after the duel, so it must not greet the player again after the
    // relaunch, though the offer itself goes on.
    EXPECT_FALSE(offer.ShowPopup());
    game.Run("tap btnShop; tap personalOfferBlock; until UIInfoPopup");
    EXPECT_EQ(TextOf("UIShopPersonalOfferInfo/heroName"), offer.GetHero()->heroName);
    EXPECT_FALSE(game.Find<Button>("UIShopPersonalOfferInfo/btnBuy").IsInteractable());

    game.Run("skip 2h; wait 1");
    EXPECT_THAT(game.Stack(), ElementsAre("MenuMain"));
    EXPECT_EQ(game.TryFind("personalOfferBlock"), nullptr);
    // The pause is four hours long. Two hours into it Restart does nothing, and after two more it
    // starts a new offer.
    for (const bool restarts : {false, true}) {
        game.Run("skip 2h");
        offer.Restart();
        EXPECT_EQ(offer.IsActive(), restarts);
    }
}

TEST_F(Offer, GrowsWithTheHerosLevelAndIsDeliveredWithItsChest) {
    PersonalOffer& offer = Shop::Instance().GetPersonalOffer();
    // The number of cards depends on the hero's level: level 55 still takes the first row with 5
    // cards, and level 56 the second with 9.
    offer.Init(R"([[], [{"chestId": "Chest1", "count": 5}, {"chestId": "Chest2", "count": 9}]])");
    for (const auto& [level, count] : {std::pair(55, 5), {56, 9}}) {
        UserData::Instance().AvailableHeroes().front()->SetRealLevel(level);
        // Two hours of offer and four of pause have to pass before Restart can begin another.
        game.Run("skip 6h");
        Random::Script({0});
        offer.Restart();
        EXPECT_EQ(offer.Count(), count);
    }

    const int cards = CountCards();
    Net::Instance().RequestAddItem(offer.ShopItem()->item.itemId, 1,
                                   [&](const auto& instance) { offer.Grant(*instance); });
    CollectPrizes();
    // The chest comes on top of the nine cards for the hero.
    EXPECT_EQ(CountCards(), cards + 9 + Chests::Instance().GetData(*offer.GetChest()).cardsCount);
    EXPECT_FALSE(offer.IsActive());
}

TEST_F(Gifts, PremiumFromTheShopDoublesBothBoxes) {
    const auto expectBoxes = [](size_t ordinary, size_t party) {
        const Giftbox::Gifts box = Giftbox::Open();
        // Turning the box into a set drops repeats, so the size also proves that its ordinary
        // gifts all differ.
        EXPECT_THAT(std::set(box.begin(), box.end()), SizeIs(ordinary));
        EXPECT_TRUE(std::ranges::none_of(box, &GiftData::isParty));

        // A draw below 0.1 gives the event's gift: 0.099 does and 0.1 does not. Exactly one is
        // therefore expected whether the box holds one gift or two.
        Random::Script({0.099f, 0.1f});
        const Giftbox::Gifts partyBox = Giftbox::OpenParty();
        EXPECT_THAT(partyBox, SizeIs(party));
        EXPECT_EQ(std::ranges::count(partyBox, GiftData::OfRunningEvent()), 1);
    };
    expectBoxes(3, 1);
    game.Run(
        "grant passTickets 1; tap btnShop; reveal heroPassBlock; tap heroPassBlock; tap UIShopHeroPassInfo/btnBuy");
    CollectPrizes();
    EXPECT_EQ(game.TryFind("heroPassBlock"), nullptr);
    expectBoxes(6, 2);
}

TEST_F(Gifts, TheEventsBoxIsHiddenWithoutItsGift) {
    game.Run("tap btnShop; tap tabEvent; see partyGift");
    std::erase(GameData::Instance().gifts, GiftData::OfRunningEvent());
    // The gift was taken out of the game data behind the screen's back, so a frame has to pass
    // before the box disappears.
    game.Step();
    EXPECT_EQ(game.TryFind("partyGift"), nullptr);
}

TEST_F(Gifts, ADuelGivesWhatAChatIsWaitingFor) {
    std::set<std::string> needed;
    game.Run("hero Violet 5 0");
    Dialog& chat = *UserData::Instance().FindHero("Violet")->Dialogs().back();
    for (const DialogData::Request& request : chat.Data()->requests) {
        if (!needed.empty()) break;
        // Puts the chat at this request, so that NeededGifts answers for it. The search ends with
        // the first request that needs something.
        chat.path = {request.id};
        for (const auto& gift : chat.NeededGifts()) needed.insert(gift.itemId);
    }
    ASSERT_FALSE(needed.empty());

    std::set<std::string> drawn;
    // Fifty draws must produce each needed gift at least once and nothing else.
    for (int duel = 0; duel < 50; ++duel) drawn.insert(Giftbox::GetRandomGift()->id);
    EXPECT_EQ(drawn, needed);
}

TEST_F(ShopState, ACardPackShowsTheWayToTheNextLevelAndStaysOpenWithoutGold) {
    const HeroData& first = *GameData::Instance().heroes.front();
    Hero& hero = *UserData::Instance().FindAvailableHero(first.Id());
    const int needed = hero.Stage().GetCardsPrice(hero.RealLevel());
    // One card more than the level needs, so the counter reads above its goal and the full mark
    // appears.
    hero.SetCardsCount(needed + 1);
    // The pack costs 400, so 399 is one short: buying leads to the resources popup, and back
    // returns to the pack, which is still open.
    SetBalance(Currency::Type::GOLD, 399);

    game.Run("popup cardPack; wait 0.5");
    EXPECT_EQ(TextOf("UIShopCardInfo/count"), "x5");
    EXPECT_EQ(TextOf("progressValue"), Format("{}/{}", needed + 1, needed));
    game.Run("see progressFull; tap UIShopCardInfo/btnBuy; until UIPopupResources; back; until UIInfoPopup");

    SetBalance(Currency::Type::GOLD, 400);
    game.Run("tap UIShopCardInfo/btnBuy; until MenuMain");
    ExpectBalancesMatchTheBackend();
}

TEST_F(ShopState, DoubleCardsShowTheirPriceAndCannotBeBought) {
    game.Run("popup doubleCards; wait 0.5");
    EXPECT_FALSE(game.Find<PriceButton>("UIShopFadsInfo/btnBuy").IsInteractable());
    game.Run("back; tap btnShop; wait 1");

    auto& block = game.Find("salesScreen").Add<UIShopFads>();
    // The block is added to the sales screen by hand, so it has to be initialised here before it
    // is revealed. Tapping it must not open a panel.
    block.Init();
    game.Run("reveal UIShopFads; tap UIShopFads; wait 0.5");
    EXPECT_EQ(game.TopScreen(), "MenuMain");
}

}  // namespace
