/*
 * Keeps the shop's rotating and timed state and writes it to the "shop" record. Init starts fresh
 * or goes through Restore, and only then does Update act, moving the rotation on at midnight and
 * planning the top period once the boost is over. RefreshDataLeaks leaves saving to its caller
 * while RefreshSkins saves by itself, so the heroes are drawn first. Skins bought here are paid
 * through skinPayment and end in OnBuySkin.
 */
#include "shop/Shop.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/Net.h"
#include "core/UserData.h"
#include "core/services/SfxPlayer.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Record.h"
#include "matchflow/events/Trials.h"
#include "shell/UI.h"

namespace {

constexpr TimeSpan BOOST_DURATION = TimeSpan::FromDays(7);
constexpr TimeSpan TOP_FOLDER_DELAY = TimeSpan::FromDays(3);
constexpr TimeSpan TOP_FOLDER_DURATION = TimeSpan::FromDays(7);

/// Ids that name no hero any more are left out.
std::vector<const HeroData*> FindHeroes(const std::vector<std::string>& ids) {
    std::vector<const HeroData*> found;
    for (const std::string& id : ids) {
        if (const HeroData* hero = GameData::Instance().FindHero(id)) found.push_back(hero);
    }
    return found;
}

bool IsLimitedNow(const SkinData& skin) {
    return std::ranges::any_of(Trials::Instance().LimitedSkins(), [&](const Trials::LimitedSkin& limited) {
        return limited.heroId == skin.hero->Id() && limited.skinId == skin.id;
    });
}

bool CanGoOnSale(const SkinData& skin) {
    const Hero* owner = UserData::Instance().FindAvailableHero(skin.hero->Id());
    return owner && !owner->HasSkin(&skin) && (skin.IsAlt() || IsLimitedNow(skin)) &&
           skin.ItemId() != GameData::Instance().shop->excludedSkin;
}

std::vector<int> SlotCounts(const std::optional<std::vector<int>>& stored) {
    std::vector<int> counts = stored.value_or(std::vector<int>());
    // A missing list becomes four ones, and a short one is padded: {0, 0} turns into {0, 0, 1, 1}.
    counts.resize(Shop::CHEST_SLOTS, 1);
    return counts;
}

}  // namespace

void Shop::Init(const std::string& json) {
    if (json.empty()) {
        // Today's draw is made right here, so the next one is due at the coming midnight.
        purgeTime = UserData::Time().Date().AddDays(1);
        boostEnd = UserData::Time() + BOOST_DURATION;
        RefreshDataLeaks();
        RefreshSkins();
    } else {
        Restore(FromJson<ShopSaveData>(json));
    }
    isInitialized = true;
}

void Shop::Restore(const ShopSaveData& stored) {
    // Without a time, the rotation would catch up on every day since the year 1.
    purgeTime = stored.purgeTime.IsZero() ? UserData::Time().Date() : stored.purgeTime;
    boostEnd = stored.boostEnd.IsZero() ? UserData::Time() + BOOST_DURATION : stored.boostEnd;
    topFolderStart = stored.topFolderStart;
    topFolderEnd = stored.topFolderEnd;
    if (stored.personalOffer) personalOffer.Init(*stored.personalOffer);
    heroes = FindHeroes(stored.heroes);
    discardHeroes = FindHeroes(stored.discardHeroes);
    dataLeaksCollected = stored.dataLeaksCollected;
    limitedChestsCount = SlotCounts(stored.limitedChestsCount);
    doubleChestsCount = SlotCounts(stored.doubleChestsCount);

    // Last, because drawing a skin saves the record.
    saleSkin = GameData::Instance().FindSkin(stored.saleSkinId.value_or(""));
    if (!saleSkin) RefreshSkins();
}

void Shop::Save() const {
    Net::Instance().UpdateUserData({{"shop", ShopSaveData::Serialize()}});
}

void Shop::Update() {
    if (!isInitialized) return;

    bool hasChanged = false;
    // Runs once for each midnight passed: due on Monday 00:00 and reached on Wednesday 09:00, it
    // draws three times and stops at Thursday 00:00.
    while (purgeTime < UserData::Time()) {
        RefreshDataLeaks();
        RefreshSkins();
        purgeTime = purgeTime.AddDays(1);
        hasChanged = true;
        onRefresh();
    }
    // A start time that is set marks the period as planned, which keeps this from firing at every
    // update.
    if (boostEnd < UserData::Time() && topFolderStart.IsZero()) {
        StartTopFolder();
        hasChanged = true;
        onRefresh();
    }
    // RefreshSkins has saved inside the loop, but before purgeTime moved on. Without this save the
    // next start would repeat the last rotation.
    if (hasChanged) Save();
}

void Shop::RefreshDataLeaks() {
    discardHeroes.insert(discardHeroes.end(), heroes.begin(), heroes.end());
    heroes.clear();
    // With seven heroes owned, two days use up six and leave one, so on the third day the discard
    // list is emptied and all seven can be drawn again.
    if (Count(UndiscardedHeroes()) < DataLeak::HERO_SLOTS) discardHeroes.clear();

    std::vector<const HeroData*> eligible = UndiscardedHeroes();
    while (Count(heroes) < DataLeak::HERO_SLOTS && !eligible.empty()) heroes.push_back(Random::Take(eligible));
    dataLeaksCollected.clear();
}

std::vector<const HeroData*> Shop::UndiscardedHeroes() const {
    // This is a copy, so erasing from it leaves the list in GameData whole.
    std::vector<const HeroData*> eligible = GameData::Instance().heroes;
    std::erase_if(eligible, [this](const HeroData* hero) {
        return !UserData::Instance().FindAvailableHero(hero->Id()) || std::ranges::count(discardHeroes, hero) > 0;
    });
    return eligible;
}

void Shop::RefreshSkins() {
    std::vector<const SkinData*> candidates;
    for (const HeroData* hero : GameData::Instance().heroes) {
        for (const SkinData* skin : hero->skins) {
            if (CanGoOnSale(*skin)) candidates.push_back(skin);
        }
    }
    // The skin on sale until now is not excluded, so it can be drawn twice in a row.
    saleSkin = candidates.empty() ? nullptr : Random::Pick(candidates);
    Save();
}

void Shop::CollectDataLeak(int slot) {
    dataLeaksCollected.push_back(slot);
    Save();
}

bool Shop::IsBoostActive() const {
    return boostEnd > UserData::Time();
}

void Shop::OnBuyBoost() {
    if (IsBoostActive()) {
        // Has to be set before StartTopFolder, which counts from it: obtaining the boost chest
        // early brings the whole top period forward.
        boostEnd = UserData::Time();
        StartTopFolder();
    } else {
        topFolderEnd = UserData::Time();
    }
    onRefresh();
    Save();
}

void Shop::StartTopFolder() {
    // If the boost ends on day 7, the top period runs from day 10 to day 17.
    topFolderStart = boostEnd + TOP_FOLDER_DELAY;
    topFolderEnd = topFolderStart + TOP_FOLDER_DURATION;
}

void Shop::UseLimitedChest(int slot) {
    --limitedChestsCount.at(slot);
    Save();
}

void Shop::UseDoubleChest(int slot) {
    // at() throws for a slot outside the list, so the plain index below is within range. The check
    // keeps the count from going below zero.
    if (doubleChestsCount.at(slot) <= 0) return;
    --doubleChestsCount[slot];
    Save();
}

void Shop::ResetLimitedChests() {
    std::ranges::fill(limitedChestsCount, 1);
}

void Shop::BuySkin(const SkinData& skinData, Currency::Type currency, Action onBuy) {
    if (!skinPayment.Begin(currency, skinData.GetPrice(currency))) return;
    // The skin is held by reference until the answer comes, so it has to outlive the request.
    skinPayment.Buy(skinData.ItemId(), [this, &skinData, onBuy](const std::string& itemInstanceId) {
        OnBuySkin(skinData, itemInstanceId, onBuy);
        skinPayment.Complete();
    });
}

void Shop::OnBuySkin(const SkinData& skinData, const std::string& itemInstanceId, Action onBuy) {
    // The popup comes first: it tells a new skin from a duplicate by looking at the hero.
    UI::Instance().ShowRewardPopup(skinData);
    UserData::Instance().OnSkinAdd(skinData, itemInstanceId);
    // Redrawn after the hand-over, because CanGoOnSale passes over skins the hero has; drawn
    // earlier, the same skin could come back. The comparison is by address, so the skin must be
    // the object GameData holds.
    if (&skinData == saleSkin) RefreshSkins();
    Run(onBuy);
}

void Shop::BuyGold(const ShopData::Gold& goldData) {
    UserData::Instance().AddBalance(Currency::Type::CHIPS, -goldData.Price());
    UserData::Instance().AddBalance(Currency::Type::GOLD, goldData.Amount());
}
