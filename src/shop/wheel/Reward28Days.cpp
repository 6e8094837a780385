/*
 * Draws prizes without replacement from a saved pool of prize numbers. Init loads or creates the
 * record and must come after the title data and the catalog items, since a new pool is filled from
 * both. Spin builds the strip, takes the drawn entry out of the pool and saves, then grants the
 * prize; currentRewardIndex carries the draw from the first step to the second. A spin becomes
 * ready through Update, once purgeTime is past, or through BuySpin, whose payment stays pending
 * until ApplySpin completes it.
 */
#include "shop/wheel/Reward28Days.h"

#include <algorithm>
#include <map>

#include "core/GameData.h"
#include "core/Net.h"
#include "core/UserData.h"
#include "core/definitions/ItemIds.h"
#include "core/definitions/ShopData.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Record.h"
#include "heroes/chests/Chest.h"
#include "heroes/skins/SkinRules.h"

namespace {

constexpr int SAVE_VERSION = 4;
// Records below this version are given a new pool by Init. Version 3 itself keeps its saved pool
// and is only stamped as 4.
constexpr int FIRST_VERSION_WITH_POOL = 3;
constexpr int PERIOD_DAYS = 28;
constexpr int DAILY_PRICE_RISE = 7;
constexpr TimeSpan FREE_SPIN_PAUSE = TimeSpan::FromHours(24);

/// Before there was a pool, each of these prizes came with one particular spin.
struct FixedPrize {
    int spin;
    int prize;
};
constexpr FixedPrize OLD_FIXED_PRIZES[] = {{7, 4}, {14, 3}, {21, 2}, {28, 5}};

// Keys and tickets are counted, so an item listed twice gives two, while a second chest replaces
// the first. A "card_" id and its "ckey_" twin raise the same counter, and an id that matches
// nothing adds nothing.
void AddBundledItem(WheelReward& reward, const std::string& itemId) {
    if (itemId.starts_with("chest")) reward.chest = ChestData::FromItemId(itemId);
    if (itemId == "card_a" || itemId == "ckey_a") ++reward.ckeys_a;
    if (itemId == "card_b" || itemId == "ckey_b") ++reward.ckeys_b;
    if (itemId == "card_c" || itemId == "ckey_c") ++reward.ckeys_c;
    if (itemId == ItemIds::HEROPASS_TICKET) ++reward.tickets;
}

WheelReward ReadPrize(const CatalogItem& item) {
    WheelReward reward;
    // When a bundle holds any currency, that is the whole prize and its items are not read.
    if (!item.bundle->bundledVirtualCurrencies.empty()) {
        reward.gold = item.BundledAmount("GL");
        reward.chips = item.BundledAmount("CH");
        return reward;
    }
    for (const std::string& itemId : item.bundle->bundledItems) {
        if (const SkinData* skin = item.HasTag("skin") ? GameData::Instance().FindSkin(itemId) : nullptr) {
            reward.hero = skin->hero;
            reward.skin = skin;
        }
        AddBundledItem(reward, itemId);
    }
    return reward;
}

/// A duplicate skin is paid in chips.
void GrantPrize(Reward28Days::Outcome& outcome) {
    UserData& user = UserData::Instance();
    WheelReward& prize = outcome.strip.back();
    // The strip keeps the prize as it was drawn, skin included, for the screen; only this copy is
    // changed before it is paid out.
    WheelReward goods = prize;
    if (prize.skin) {
        const Hero* owner = user.FindHero(prize.hero->Id());
        // Asked before the goods are applied, or a skin granted just now would look like a
        // duplicate.
        prize.isNewSkin = !owner || !owner->HasSkin(prize.skin);
        if (!prize.isNewSkin) {
            goods.skin = nullptr;
            goods.chips += SkinRules::DuplicateValue(*prize.skin);
        }
    }
    user.Apply28DaysReward(goods);
    if (prize.chest) outcome.chestContents = Chest(*prize.chest).Open();
}

}  // namespace

std::pair<Currency::Type, int> WheelReward::FirstAmount() const {
    using enum Currency::Type;
    // The order of this table decides when several amounts are set: 50 chips and 1 ticket give
    // CHIPS with 50.
    const std::pair<Currency::Type, int> amounts[] = {{GOLD, gold},      {CHIPS, chips},    {TICKETS_HEROPASS, tickets},
                                                      {KEYS_A, ckeys_a}, {KEYS_B, ckeys_b}, {KEYS_C, ckeys_c}};
    for (const auto& amount : amounts) {
        if (amount.second > 0) return amount;
    }
    return {NONE, 0};
}

// Static, so it writes the state of the live service and not the fields of some other record.
std::string Reward28DaysSaveData::Serialize() {
    return ToJson(Reward28Days::Instance().state);
}

void Reward28DaysSaveData::Fields(Record& r) {
    r("SpinsCount", spinsCount)("isSpinAvailable", isSpinAvailable)("saveVersion", saveVersion);
    r("PurgeTime", purgeTime)("GlobalPurgeTime", globalPurgeTime)("AvailableItems", availableItems);
}

void Reward28Days::TitleData::Fields(Record& r) {
    r("maxPrice", maxPrice)("minPrice", minPrice)("catalogItemsCount", catalogItemsCount);
}

void Reward28Days::InitTitleData(const std::string& json) {
    data = FromJson<TitleData>(json);
}

void Reward28Days::Init(const std::string& json) {
    if (json.empty()) {
        state = {};
        state.isSpinAvailable = true;
        state.purgeTime = UserData::Time();
        state.globalPurgeTime = UserData::Time().AddDays(PERIOD_DAYS);
        FillPool();
    } else {
        state = FromJson<Reward28DaysSaveData>(json);
        if (state.saveVersion < FIRST_VERSION_WITH_POOL) UpgradeOldPool();
    }
    state.saveVersion = SAVE_VERSION;
    // Until this is set, Update leaves the state alone, as no purgeTime has been loaded yet.
    isInitialized = true;
    Save();
}

void Reward28Days::FillPool() {
    state.availableItems.clear();
    // Prizes count from 1 and the counts are indexed from 0: counts of {2, 0, 1} give the pool 1,
    // 1, 3. The limit keeps the index inside the counts and the prizes within the catalog's size.
    for (int prize = 1; prize <= std::min(PrizesCount(), Count(data.catalogItemsCount)); ++prize) {
        state.availableItems.insert(state.availableItems.end(), data.catalogItemsCount[prize - 1], prize);
    }
}

void Reward28Days::UpgradeOldPool() {
    FillPool();
    // One copy goes for each fixed prize whose spin is past: after 15 spins one copy each of
    // prizes 4 and 3 leaves the pool, while 2 and 5 stay untouched.
    for (const auto [spin, prize] : OLD_FIXED_PRIZES) {
        const auto copy = std::ranges::find(state.availableItems, prize);
        if (state.spinsCount >= spin && copy != state.availableItems.end()) state.availableItems.erase(copy);
    }
    // Counting from 0 again also makes the next draw take the first entry of the pool, as for a
    // new player.
    state.spinsCount = 0;
}

void Reward28Days::Save() const {
    Net::Instance().UpdateUserData({{"reward28days", Reward28DaysSaveData::Serialize()}});
}

void Reward28Days::Update() {
    // No save is needed, because the same check on the saved purgeTime raises the flag again after
    // a restart.
    if (isInitialized && state.purgeTime < UserData::Time()) state.isSpinAvailable = true;
}

// Looks the prize up by its id, so the order of the catalog does not matter. A prize that is
// absent or has no bundle is logged and comes back as an empty reward.
WheelReward Reward28Days::GetRewardByIndex(int prize) const {
    const auto item = std::ranges::find(catalogItems, Format("kenshi{}", prize), &CatalogItem::itemId);
    if (item != catalogItems.end() && item->bundle) return ReadPrize(*item);

    Log::Error("The catalog has no bundle for the wheel's prize {}", prize);
    return {};
}

int Reward28Days::GetItemCount(int prize) const {
    return static_cast<int>(std::ranges::count(state.availableItems, prize));
}

int Reward28Days::GetItemChance(int prize) const {
    // An empty pool would make the divisions below divide by zero.
    if (IsOver()) return 0;
    // Each prize has its whole percent, and the points that the fractions leave go one each to the largest
    // fractions, the lower prize first on a tie: the shares then add up to 100.
    constexpr int WHOLE = 100;
    const int poolSize = Count(state.availableItems);
    std::map<int, int> copies;
    for (const int item : state.availableItems) ++copies[item];
    int handedOut = 0;
    std::vector<std::pair<int, int>> fractions;  // The part left over of each prize, and the prize.
    for (const auto& [item, count] : copies) {
        // With one copy each of prizes 1, 2 and 3, each gets 33 with a remainder of 1. That hands
        // out 99, and the last point goes to prize 1 on the tie: 34, 33, 33.
        handedOut += count * WHOLE / poolSize;
        fractions.emplace_back(count * WHOLE % poolSize, item);
    }
    std::ranges::sort(fractions, [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    const auto rank = std::ranges::find(fractions, prize, &std::pair<int, int>::second);
    if (rank == fractions.end()) return 0;
    // Each remainder is smaller than the pool, so the points left are fewer than the prizes and
    // one point per prize is enough.
    const bool getsAPoint = rank - fractions.begin() < WHOLE - handedOut;
    return copies[prize] * WHOLE / poolSize + (getsAPoint ? 1 : 0);
}

int Reward28Days::GetCurrentPrice() const {
    if (IsOver()) return 0;
    const int daysLeft = (state.globalPurgeTime - UserData::Time()).Days();
    // With a minPrice of 10, 27 days left cost 10, 26 cost 17 and 1 costs 192. From 0 days on the
    // price is maxPrice, whatever the daily rise had reached.
    return daysLeft > 0 ? data.minPrice + DAILY_PRICE_RISE * (PERIOD_DAYS - 1 - daysLeft) : data.maxPrice;
}

void Reward28Days::BuySpin() {
    if (!spinPayment.Begin(Currency::Type::CHIPS, GetCurrentPrice())) return;
    // The payment stays pending until the spin is used, so that two cannot be bought for one.
    spinPayment.Charge([this] {
        // The spin is made ready and saved before the event, as a listener may use it at once.
        state.isSpinAvailable = true;
        Save();
        onSpinBuy();
    });
}

Reward28Days::Outcome Reward28Days::Spin() {
    Outcome outcome;
    outcome.strip = CreateRewardsSequence();
    ApplySpin();
    GrantPrize(outcome);
    return outcome;
}

std::vector<WheelReward> Reward28Days::CreateRewardsSequence() {
    const ShopData& decoys = *GameData::Instance().shop;
    std::vector<Reward> strip;
    strip.reserve(STRIP_LENGTH);
    // Ten decoys, taken in turn from the common and the rare list, starting with a common one.
    // They are only for show and leave the pool untouched.
    for (int i = 0; i < STRIP_LENGTH - 1; ++i) {
        strip.push_back(GetRewardByIndex(Random::Pick(i % 2 == 1 ? decoys.rareRewards : decoys.commonRewards)));
    }
    // FillPool adds the prizes in rising order, so the first spin gives the lowest prize that has
    // a copy.
    currentRewardIndex = state.spinsCount == 0 ? 0 : Random::Range(0, Count(state.availableItems));
    strip.push_back(GetRewardByIndex(state.availableItems.at(currentRewardIndex)));
    return strip;
}

void Reward28Days::ApplySpin() {
    ++state.spinsCount;
    state.availableItems.erase(state.availableItems.begin() + currentRewardIndex);
    // A bought spin leaves the free one alone, even when that has come due meanwhile.
    if (!spinPayment.IsPending() && state.purgeTime < UserData::Time()) {
        // The pause counts from this spin and not from the moment it came due, so free spins do
        // not pile up: three days away still leave one.
        state.purgeTime = UserData::Time() + FREE_SPIN_PAUSE;
    }
    // Must follow the check above, which tells a bought spin by its payment still being pending.
    spinPayment.Complete();
    state.isSpinAvailable = false;
    Save();
}
