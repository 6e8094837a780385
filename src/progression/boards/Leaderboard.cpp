/*
 * Turns yesterday's place into a chest through a list of chest ids. `CanTakeReward` keeps the
 * index inside that list, so it must be asked first.
 */
#include "progression/boards/Leaderboard.h"

#include "core/GameData.h"
#include "core/Net.h"
#include "core/definitions/loading/DefinitionFile.h"

Leaderboard::Leaderboard() : prizes(ReadDefinition<std::vector<std::string>>("leaderboardPrizes")) {}

const ChestData* Leaderboard::Reward() const {
    return CanTakeReward() ? GameData::Instance().FindChest(prizes[PrevPlace()]) : nullptr;
}

void Leaderboard::Purge() {
    Net::Instance().UpdateUserData({{"leaderboard", Serialize()}});
}
