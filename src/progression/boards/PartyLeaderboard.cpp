#include "progression/boards/PartyLeaderboard.h"

#include "core/Net.h"
#include "core/UserData.h"
#include "core/definitions/ReadDefinition.h"
#include "shop/Shop.h"

namespace {

constexpr const char* RECORD_KEY = "partyLeaderboard";

}  // namespace

PartyLeaderboard::PartyLeaderboard() : prizes(ReadDefinition<std::vector<int>>("partyLeaderboardPrizes")) {}

int PartyLeaderboard::Reward() const {
    return CanTakeReward() ? prizes[PrevPlace()] : 0;
}

void PartyLeaderboard::TakeReward() {
    const int spins = Reward();
    if (spins <= 0) return;
    MarkRewardTaken();
    UserData::Instance().Grant(Currency::Type::TRIAL_SPINS, spins);
    Save();
}

void PartyLeaderboard::Purge() {
    std::ranges::fill(Shop::Instance().LimitedChestsCount(), 1);
    Net::Instance().UpdateUserData({{RECORD_KEY, Serialize()}, {"shop", ShopSaveData::Serialize()}});
}

void PartyLeaderboard::Save() const {
    Net::Instance().UpdateUserData({{RECORD_KEY, Serialize()}});
}
