/*
 * Puts a tesla skill on each board and answers its activation by filling one random hero's energy
 * and adding score.
 */
#include "matchflow/events/modes/pieces/TrialRawPower.h"

#include "core/player/Hero.h"
#include "engine/base/Random.h"
#include "match/skills/SkillData.h"
#include "match/skills/SkillReader.h"

void TrialRawPower::Parameters(SkillReader& r) {
    r("skillTesla", skillTesla)("winMedals", winMedals)("loseMedals", loseMedals)("bonusScore", bonusScore);
}

void TrialRawPower::OnFieldInit(Field& field) {
    skillTesla->Init(field.GetPlayer());
}

void TrialRawPower::OnSkillActivated(const SkillData& skill, Player& player) {
    if (&skill != skillTesla) return;
    std::vector<Hero*> candidates = player.Heroes();
    // Heroes without an energy bar could gain nothing from the charge. The list is a copy, so the
    // player's own hand is untouched.
    std::erase_if(candidates, [](const Hero* hero) { return hero->MaxEnergy() <= 0; });
    Hero* hero = candidates.empty() ? nullptr : Random::Pick(candidates);
    // Adds just what is missing: 40 for a hero at 60 of 100.
    if (hero) hero->AddEnergy(hero->MaxEnergy() - hero->Energy(), false);
    player.AddScore(bonusScore);
    if (player.IsLocal()) onDischarge(hero);
}
