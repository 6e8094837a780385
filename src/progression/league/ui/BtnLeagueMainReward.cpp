/*
 * Lays out a league's season prize as one chips slot followed by a slot for each chest.
 */
#include "progression/league/ui/BtnLeagueMainReward.h"

#include "core/GameData.h"
#include "core/definitions/ChestData.h"
#include "progression/league/League.h"

REGISTER_NODE(BtnLeagueMainReward);

void BtnLeagueMainReward::ShowSeasonRewards(Node& slots, int leagueId, int extraChips) {
    const auto& prize = League::Instance().GetLeague(leagueId).seasonRewards;
    // Slot 0 is the chips, so chest idx sits in slot idx + 1: two chests make three slots.
    const auto rewards = slots.Populate<BtnLeagueMainReward>(1 + Count(prize.chests));
    rewards.front()->Init(Currency::Type::CHIPS, prize.chips + extraChips);
    for (int idx = 0; idx < Count(prize.chests); ++idx) {
        const ChestData* chest = GameData::Instance().FindChest(prize.chests[idx]);
        // A chest id that GameData does not know hides its slot.
        rewards[idx + 1]->SetActive(chest);
        if (chest) rewards[idx + 1]->Init(chest->icon);
    }
}
