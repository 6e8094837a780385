/*
 * Pays trial spins for yesterday's place and ties the restocking of the limited chests to the
 * board's midnight purge.
 */
#include "progression/boards/PartyLeaderboard.h"

#include "core/Net.h"
#include "core/UserData.h"
#include "core/definitions/loading/DefinitionFile.h"
#include "shop/Shop.h"

PartyLeaderboard::PartyLeaderboard() : prizes(ReadDefinition<std::vector<int>>("partyLeaderboardPrizes")) {}

int PartyLeaderboard::Reward() const {
    return CanTakeReward() ? prizes[PrevPlace()] : 0;
}

void PartyLeaderboard::TakeReward() {
    // Read before the reward is marked as taken, because `Reward` gives 0 from then on.
    const int spins = Reward();
    if (spins <= 0) return;
    MarkRewardTaken();
    UserData::Instance().Grant(Currency::Type::TRIAL_SPINS, spins);
    Save();
}

void PartyLeaderboard::Purge() {
    // Comes before the write, so that the serialized shop already holds the restocked chests.
    Shop::Instance().ResetLimitedChests();
    // In one write, so that the chests are restocked exactly once a day whatever is lost.
    Net::Instance().UpdateUserData({{"partyLeaderboard", Serialize()}, {"shop", ShopSaveData::Serialize()}});
}

void PartyLeaderboard::Save() const {
    Net::Instance().UpdateUserData({{"partyLeaderboard", Serialize()}});
}
