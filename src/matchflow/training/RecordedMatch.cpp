/*
 * Looks an id up among the heroes first and then among the campaign opponents, so a hero wins a
 * shared id.
 */
#include "matchflow/training/RecordedMatch.h"

#include <algorithm>

#include "core/GameData.h"

const HeroData* FindRecordedHero(std::string_view id) {
    const GameData& gameData = GameData::Instance();
    if (const HeroData* hero = gameData.FindHero(id)) return hero;
    const auto opponent = std::ranges::find(gameData.npc, id, &HeroData::id);
    return opponent == gameData.npc.end() ? nullptr : *opponent;
}
