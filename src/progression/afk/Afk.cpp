/*
 * Fills a store of idle rewards hour by hour and hands it over on pickup. `CountDueHours` compares
 * the whole hours since the pickup with those already counted and calls `AddHour` for the
 * difference; `CheckItems` and `Pickup` both go through it. The rates come from `InitTitleData`,
 * which must run before `Init`: with `maxHours` still 0, the first check would add nothing and yet
 * mark the time away as counted. Changes are saved as the "afk" record and then announced through
 * `onUpdate`.
 */
#include "progression/afk/Afk.h"

#include "core/GameData.h"
#include "core/Net.h"
#include "core/UserData.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Record.h"
#include "shop/gifts/GiftData.h"

namespace {

constexpr TimeSpan HOUR = TimeSpan::FromHours(1);

int WholeHours(TimeSpan span) {
    // Drops the started hour: 1 h 59 min gives 1.
    return static_cast<int>(span.Ticks() / HOUR.Ticks());
}

std::vector<std::string> OwnedHeroIds() {
    std::vector<std::string> ids;
    for (const Hero* hero : UserData::Instance().Heroes()) {
        if (hero->IsAvailable()) ids.push_back(hero->Id());
    }
    return ids;
}

std::vector<std::string> EverydayGiftIds() {
    std::vector<std::string> ids;
    for (const GiftData* gift : GameData::Instance().gifts) {
        if (!gift->isParty) ids.push_back(gift->id);
    }
    return ids;
}

// The whole count goes to a single random id. With no ids to pick from, the hour adds nothing of
// this kind.
void AddToRandom(OrderedMap<std::string, int>& counts, const std::vector<std::string>& ids, int count) {
    if (!ids.empty()) counts[Random::Pick(ids)] += count;
}

}  // namespace

std::string AfkSaveData::Serialize() {
    return ToJson(Afk::Instance().store);
}

void AfkSaveData::Fields(Record& r) {
    r("pickupTime", pickupTime)("checkTime", checkTime)("heroes", heroes)("gifts", gifts);
    r("gold", gold)("nanofiber", nanofiber)("chips", chips);
}

void Afk::TitleData::Fields(Record& r) {
    r("maxHours", maxHours)("cards", cards)("gifts", gifts)("gold", gold)("nanofiber", nanofiber)("chips", chips);
    r("sceneRatio", sceneRatio);
}

void Afk::InitTitleData(const std::string& json) {
    data = FromJson<TitleData>(json);
}

void Afk::Init(const std::string& json) {
    if (!json.empty()) store = FromJson<AfkSaveData>(json);
    isInitialized = true;
    CheckItems();
}

void Afk::Update() {
    // Checks, and so saves, about once an hour rather than on each update.
    if (isInitialized && UserData::Time() - store.checkTime > HOUR) CheckItems();
}

// With a ratio of 0.25 and two scenes the factor is 1.5, and `PerHour(3)` cuts 4.5 down to 4.
float Afk::BonusFactor() const {
    float factor = 1;
    for (const Hero* hero : UserData::Instance().Heroes()) {
        factor += data.sceneRatio * static_cast<float>(hero->Scenes().size() + hero->LimitedScenes().size());
    }
    return factor;
}

int Afk::PerHour(int rate) const {
    return TruncateToInt(BonusFactor() * static_cast<float>(rate));
}

void Afk::CheckItems() {
    CountDueHours();
    SaveAndAnnounce();
}

void Afk::CountDueHours() {
    const DateTime now = UserData::Time();
    const int due = std::min(WholeHours(now - store.pickupTime), data.maxHours);
    // Both counts start at the pickup, so checking often loses no part of an hour. After a pickup
    // at 10:00 and a check at 11:50, one hour is counted; at 12:10 two are due, and one is added.
    for (int counted = WholeHours(store.checkTime - store.pickupTime); counted < due; ++counted) AddHour();
    store.checkTime = now;
    // In a full store this lies one hour past `FullTime`.
    nextPickupTime = store.pickupTime + HOUR * (due + 1);
}

void Afk::AddHour() {
    AddToRandom(store.heroes, OwnedHeroIds(), PerHour(data.cards));
    AddToRandom(store.gifts, EverydayGiftIds(), PerHour(data.gifts));
    store.gold += PerHour(data.gold);
    store.nanofiber += PerHour(data.nanofiber);
    store.chips += PerHour(data.chips);
}

bool Afk::CanPickup() const {
    return UserData::Time() - store.pickupTime >= HOUR;
}

void Afk::Pickup() {
    // Adds the hours completed since the last check, which the reset below would otherwise lose.
    CountDueHours();

    const GameData& game = GameData::Instance();
    UserData& user = UserData::Instance();
    for (const auto& [heroId, count] : store.heroes) user.AddHero(game.FindHero(heroId), 0, count, true);
    for (const auto& [giftId, count] : store.gifts) {
        if (const GiftData* gift = game.FindGift(giftId)) user.GrantGift(*gift, count);
    }
    user.Grant(Currency::Type::GOLD, store.gold);
    user.Grant(Currency::Type::NANOFIBER, store.nanofiber);
    user.Grant(Currency::Type::CHIPS, store.chips);

    store = {};
    // Clearing the store cleared the times as well. Both restart from now, so a started hour is
    // not carried over: a pickup after 2 h 40 min grants two hours and drops the 40 minutes.
    store.pickupTime = store.checkTime = UserData::Time();
    nextPickupTime = store.pickupTime + HOUR;
    SaveAndAnnounce();
}

void Afk::SaveAndAnnounce() {
    Net::Instance().UpdateUserData({{"afk", AfkSaveData::Serialize()}});
    onUpdate();
}
