/*
 * Rolls a chest's reward and credits it to the user at once; each call rolls and grants anew.
 */
#include "heroes/chests/Chest.h"

#include "core/UserData.h"

ChestReward Chest::Open() const {
    ChestReward reward = data->Open();
    UserData& user = UserData::Instance();
    user.Grant(Currency::Type::GOLD, reward.gold);
    user.Grant(Currency::Type::CHIPS, reward.chips);
    for (const auto& [hero, cards] : reward.heroes) user.AddHero(hero, 0, cards, true);
    return reward;
}
