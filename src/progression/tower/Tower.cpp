/*
 * Holds the rules and state of a tower run: it draws the cards of a floor, charges for starts and
 * hacks, and keeps the total until it is granted or forfeited. The title data must be loaded
 * first, since prices and cards come from it. Restart clears the total and the hack count, which
 * live only in memory, while the free start and the ticket flag are saved with each change.
 */
#include "progression/tower/Tower.h"

#include "core/Net.h"
#include "core/UserData.h"
#include "core/services/Extensions.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Record.h"

namespace {

// The tiers whose cards give way to the ticket and to the robot.
constexpr int TICKET_TIER = 2;
// Tiers count from 0 here but from 1 in the title data, so 3 is the entry rewards4.
constexpr int ROBOT_TIER = 3;

}  // namespace

std::string TowerSaveData::Serialize() {
    return ToJson(Tower::Instance().record);
}

void TowerSaveData::Fields(Record& r) {
    r("freeStartTime", freeStartTime)("heroPassTicketGranted", heroPassTicketGranted);
}

void Tower::Rewards::Fields(Record& r) {
    r("items", items)("floorRatio", floorRatio)("safeFloorRatio", safeFloorRatio);
    if (items.empty()) r.Fail("a tier needs at least one item");
}

void Tower::TitleData::Fields(Record& r) {
    for (int tier = 0; tier < CARDS_COUNT; ++tier) r.Required(Format("rewards{}", tier + 1), rewards[tier]);
    r("hackPrices", hackPrices)("startPrice", startPrice);
    r("minTicketFloor", minTicketFloor)("ticketChance", ticketChance);
    if (hackPrices.empty()) r.Fail("hackPrices is empty");
}

void Tower::InitTitleData(const std::string& json) {
    data = FromJson<TitleData>(json);
}

void Tower::Init(const std::string& json) {
    if (!json.empty()) record = FromJson<TowerSaveData>(json);
}

void Tower::Restart() {
    totalReward = {};
    hackCount = 0;
}

bool Tower::HasFreeStart() const {
    return UserData::Time() > record.freeStartTime;
}

void Tower::TakeFreeStart() {
    // The free start returns with the next calendar day, not 24 hours later: one taken at 15:00 is
    // back after midnight.
    record.freeStartTime = UserData::Time().Date().AddDays(1);
    Save();
}

void Tower::BuyPlayForChips(OnPaid onDone) {
    Pay(StartPrice(), std::move(onDone));
}

int Tower::HackPrice() const {
    // The last price repeats once the list runs out. With prices 10, 20 and 40, the first hack
    // costs 10, and the third and all later ones cost 40.
    return data.hackPrices.at(std::min(hackCount, Count(data.hackPrices) - 1));
}

void Tower::HackRobot(OnPaid onDone) {
    Pay(HackPrice(), [this, onDone = std::move(onDone)](bool isPaid) {
        // Counted before onDone runs, so a callback that asks for HackPrice gets the price of the
        // next hack.
        if (isPaid) ++hackCount;
        onDone(isPaid);
    });
}

void Tower::Pay(int price, OnPaid onDone) {
    // If the payment can't begin, the caller hears false at once and no request is sent.
    if (!payment.Begin(Currency::Type::CHIPS, price)) return onDone(false);
    auto onAnswer = [this, onDone = std::move(onDone)](bool isPaid) {
        // The payment is settled either way before onDone runs, so the callback can go on with the
        // run or begin another payment.
        if (isPaid) {
            payment.Complete();
        } else {
            payment.Cancel();
        }
        onDone(isPaid);
    };
    Net::Instance().RequestSubtractCurrency(Currency::Type::CHIPS, price, Guard(std::move(onAnswer)));
}

Tower::Rewards::Item Tower::GetFloorReward(const Rewards& tier, int floor) {
    const Rewards::Item& item = Random::Pick(tier.items);
    // The number of safe floors up to this one. Floor 7 has 1, so it grows by 7 - 1 - 1 = 5 steps:
    // with floorRatio 0.1 and a count of 20, that gives 1.5 * 20 = 30. Floor 10 is the second safe
    // floor and grows by 2 steps of safeFloorRatio. Floor 1 pays the plain count.
    const int safeFloors = floor / SAFE_FLOOR_STEP;
    // Safe floors and the others each grow at their own pace.
    const float growth = IsSafeFloor(floor) ? tier.safeFloorRatio * static_cast<float>(safeFloors)
                                            : tier.floorRatio * static_cast<float>(floor - safeFloors - 1);
    return {item.type, RoundToInt((1 + growth) * static_cast<float>(item.count))};
}

bool Tower::DrawTicket(int floor) const {
    // A ticket already in the total rules out a second one in the same run, before
    // heroPassTicketGranted is set by the payout.
    if (floor < data.minTicketFloor || IsSafeFloor(floor) || totalReward.tickets > 0) return false;
    return Random::Value() <= data.ticketChance && !record.heroPassTicketGranted;
}

std::vector<Tower::Rewards::Item> Tower::GetFloorRewards(int floor) const {
    std::vector<Rewards::Item> items;
    for (int tier = 0; tier < CARDS_COUNT; ++tier) {
        Rewards::Item item = GetFloorReward(data.rewards[tier], floor);
        // Only the type changes here. The amount drawn for the floor stays in the item until
        // TowerReward's constructor replaces it with 1 for a ticket or 0 for the robot.
        if (tier == TICKET_TIER && DrawTicket(floor)) item.type = RewardType::TICKET;
        if (tier == ROBOT_TIER && !IsSafeFloor(floor)) item.type = RewardType::MONSTER;
        items.push_back(item);
    }
    return items;
}

std::vector<Tower::Reward> Tower::GetRewards(int floor) const {
    std::vector<Reward> cards;
    for (const Rewards::Item& item : GetFloorRewards(floor)) cards.emplace_back(item);
    // GetFloorRewards lists the cards by tier, which would leave the robot in the last place every
    // time.
    Extensions::Shuffle(cards);
    return cards;
}

// Call this once per run: the total stays filled until Restart.
void Tower::GrantTotalReward() {
    UserData& user = UserData::Instance();
    user.Grant(Currency::Type::CHIPS, totalReward.chips);
    user.Grant(Currency::Type::GOLD, totalReward.gold);
    user.Grant(Currency::Type::NANOFIBER, totalReward.fiber);
    if (totalReward.tickets > 0) {
        user.Grant(Currency::Type::TICKETS_HEROPASS, totalReward.tickets);
        SetHeroPassTicketGranted(true);
    }
    for (const auto& [rarity, count] : totalReward.cKeys) user.GrantKeys(rarity, count);
    for (const auto& [hero, count] : totalReward.heroes) user.AddHero(hero, 0, count, true);
}

void Tower::ForfeitTotalReward() const {
    Net::Instance().RequestAddTowerJackpot(totalReward.chips);
}

void Tower::SetHeroPassTicketGranted(bool value) {
    record.heroPassTicketGranted = value;
    Save();
}

void Tower::Save() const {
    Net::Instance().UpdateUserData({{"tower", TowerSaveData::Serialize()}});
}
