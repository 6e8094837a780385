/*
 * Runs one timed offer of a chest and hero cards. Restart draws one of the player's heroes, finds
 * the contents in titleData by rarity and level band, and opens a two-hour window, which Grant
 * closes on delivery. The end time drives both the window and the pause after it. The title
 * document has to be loaded before Restart can find an entry.
 */
#include "shop/PersonalOffer.h"

#include "core/GameData.h"
#include "core/Net.h"
#include "core/UserData.h"
#include "core/definitions/ChestData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Record.h"
#include "shell/UI.h"
#include "shop/Shop.h"

namespace {

constexpr TimeSpan DURATION = TimeSpan::FromHours(2);
constexpr TimeSpan PAUSE = TimeSpan::FromHours(4);
/// A hero above this level gets the larger offer.
constexpr int LOW_BAND_TOP_LEVEL = 55;

}  // namespace

void PersonalOffer::Values::Fields(Record& r) {
    r("chestId", chestId)("count", count);
}

void PersonalOffer::Init(const std::string& json) {
    titleData = FromJson<decltype(titleData)>(json);
}

void PersonalOffer::Init(const ShopSaveData::PersonalOffer& data) {
    endTime = data.endTime;
    chest = GameData::Instance().FindChest(data.chestId.value_or(""));
    hero = GameData::Instance().FindHero(data.heroId.value_or(""));
    count = data.count;
}

ShopSaveData::PersonalOffer PersonalOffer::SaveData() const {
    return {
        .endTime = endTime,
        .chestId = chest ? std::optional(chest->id) : std::nullopt,
        .heroId = hero ? std::optional(hero->Id()) : std::nullopt,
        .count = count,
    };
}

bool PersonalOffer::IsActive() const {
    return chest && hero && UserData::Time() < endTime;
}

const ShopData::Chest* PersonalOffer::ShopItem() const {
    return chest ? Shop::Instance().FindChest(chest->ItemStem()) : nullptr;
}

void PersonalOffer::Restart() {
    // An offer started at 10:00 ends at 12:00 and holds off the next until 16:00; if it is granted
    // at 10:30, the next can start at 14:30.
    if (endTime + PAUSE > UserData::Time()) return;
    const std::vector<Hero*> owned = UserData::Instance().AvailableHeroes();
    if (owned.empty()) return;

    const Hero& picked = *Random::Pick(owned);
    const auto tier = static_cast<size_t>(picked.Data().tier->rarity);
    // Level 55 still falls in band 0, level 56 in band 1.
    const size_t band = picked.Level() > LOW_BAND_TOP_LEVEL ? 1 : 0;
    if (tier >= titleData.size() || band >= titleData[tier].size()) {
        return Log::Error("The personal offer has no entry {} for tier {}", band, tier);
    }

    endTime = UserData::Time() + DURATION;
    hero = &picked.Data();
    count = titleData[tier][band].count;
    chest = GameData::Instance().FindChest(titleData[tier][band].chestId);
    // IsActive reads the end time, hero and chest, so all three have to be set first. A null chest
    // leaves the popup off.
    showPopup = IsActive();
    Shop::Instance().Save();
}

void PersonalOffer::Grant(const std::string& chestItemInstanceId) {
    UserData::Instance().AddHero(hero, 0, count, true);
    OpenChest(chestItemInstanceId);
    // Closes the window and starts the pause from this moment. Hero, chest and count stay set,
    // because the answer to OpenChest still reads them.
    endTime = UserData::Time();
    Shop::Instance().Save();
}

void PersonalOffer::OpenChest(const std::string& chestItemInstanceId) {
    const auto onAnswer = [this](bool isOpen) {
        if (isOpen) UI::Instance().ShowChestOpen(*chest, OrderedMap<const HeroData*, int>{{hero, count}});
    };
    Net::Instance().RequestOpenChest(chestItemInstanceId, Guard(onAnswer));
}
