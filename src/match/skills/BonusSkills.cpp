/*
 * Implements the skills that change scores, energy, combo or the enemy's play and clear no tiles.
 * Some start a bonus on the player or on heroes, with a time or a count, and leave its end to that
 * bonus; others change a number at once. Those aimed at the other side go through player.enemy,
 * which must already be set when Misty's and Kasi's Init run.
 */
#include "match/skills/BonusSkills.h"

#include <algorithm>

#include "core/player/Hero.h"
#include "match/players/Player.h"
#include "match/skills/SkillReader.h"

namespace {

constexpr float GENIUS_SHARE_PER_COMBO = 0.05f;

}  // namespace

void Skill_DataCrash::Parameters(SkillReader& r) {
    r("time", time)("scoreBonus", scoreBonus)("arenaEffect", arenaEffect);
}

void Skill_DataCrash::Init(Player& player) const {
    InstantSkill::Init(player);
    View().LoadEffectDataCrash(arenaEffect, GetHeroSkin(player), player);
}

void Skill_DataCrash::Activate(Player& player, Tile*) const {
    player.scoreBonus.Start(time, scoreBonus);
    PlayAbility(player);
    PlayEffectHeroStats(player, time);
    View().PlayEffectDataCrash(player);
}

void Skill_Kirin::Parameters(SkillReader& r) {
    r("count", count)("scoreBonus", scoreBonus);
}

void Skill_Kirin::Activate(Player& player, Tile*) const {
    // The effect started below runs until stopped, so this callback has to end it with the bonus.
    player.simpleTileScoreBonus.Start(count, scoreBonus, [this, &player] { StopEffectHeroStats(player); });
    PlayAbility(player);
    player.field.Effects().Show(FieldEffect::KIRIN);
    PlayEffectHeroStats(player, MatchView::UNTIL_STOPPED);
    View().ShakeArenaHard(0);
}

void Skill_Misty::Parameters(SkillReader& r) {
    r("enemyFieldEffect", enemyFieldEffect);
}

void Skill_Misty::Init(Player& player) const {
    InstantSkill::Init(player);
    // Loaded into the enemy's field, not the player's own, since the enemy is the one affected.
    player.enemy->field.Effects().Load(FieldEffect::MISTY_ENEMY, enemyFieldEffect);
    player.enemy->field.Effects().Load(FieldEffect::MISTY_TILE, effectTilePrefab);
}

void Skill_Misty::Activate(Player& player, Tile*) const {
    // Added to the count rather than set, so uses pile up: with one still pending, a second makes
    // two.
    player.enemy->SetDisableSkillActivatorCount(player.enemy->DisableSkillActivatorCount() + 1);
    PlayAbility(player);
    player.field.Effects().Show(FieldEffect::MISTY);
    PlayEffectHeroStats(player);
}

void Skill_Kasi::Parameters(SkillReader& r) {
    r("time", time)("enemyFieldEffect", enemyFieldEffect);
}

void Skill_Kasi::Init(Player& player) const {
    TileSkill::Init(player);
    player.enemy->field.Effects().Load(FieldEffect::KASI_ENEMY, enemyFieldEffect);
}

void Skill_Kasi::Fire(Player& player, Tile&) const {
    player.stealBonus.Start(time, 0);
    player.field.Effects().Show(FieldEffect::KASI);
}

void Skill_LadyJOI::Parameters(SkillReader& r) {
    r("time", time)("powerBonus", powerBonus);
}

void Skill_LadyJOI::Fire(Player& player, Tile&) const {
    for (Hero* hero : player.Heroes()) {
        // The skill's own hero is told by its skill and gains nothing.
        if (hero->Skill() != this) hero->energyBonus.Start(time, powerBonus);
    }
}

void Skill_Anubis::Parameters(SkillReader& r) {
    r("energyValue", energyValue)("effectData", effectData);
}

void Skill_Anubis::Init(Player& player) const {
    TileSkill::Init(player);
    View().LoadEffectAnubis(effectData, player);
}

void Skill_Anubis::Fire(Player& player, Tile&) const {
    for (Hero* hero : player.Heroes()) {
        // Passes over the skill's own hero and heroes without an energy bar.
        if (hero->Skill() == this || hero->MaxEnergy() <= 0) continue;
        // Built on the present bonus: with energyValue 2, firing twice gives 4.
        hero->SetEnergyPerSecondBonus(hero->EnergyPerSecondBonus() + static_cast<float>(energyValue));
    }
    View().PlayEffectAnubis(player);
    View().ShakeArenaSoft(WIND_UP_SECONDS);
}

void Skill_Genius::Parameters(SkillReader& r) {
    r("minValue", minValue)("maxValue", maxValue);
}

void Skill_Genius::Fire(Player& player, Tile&) const {
    const float share = minValue + GENIUS_SHARE_PER_COMBO * player.AccuracyModifier();
    // With minValue 0.1 and maxValue 0.3, a modifier of 2 gives 0.2, while 6 gives 0.4 and is held
    // to 0.3. The outer max comes last, so minValue wins should maxValue be the smaller.
    player.AddScore(ShareOfScore(player, std::max(std::min(share, maxValue), minValue)));
    player.field.Effects().Show(FieldEffect::GENIUS);
    View().ShakeArenaSoft(0);
}

void Skill_Thrasher::Parameters(SkillReader& r) {
    r("part", part)("accuracyDecreaseCount", accuracyDecreaseCount);
}

void Skill_Thrasher::Fire(Player& player, Tile&) const {
    Player& enemy = *player.enemy;
    // The share is reckoned from the enemy's score, not the firing player's, and goes in as a
    // negative amount.
    enemy.AddScore(-ShareOfScore(enemy, part));
    for (int i = 0; i < accuracyDecreaseCount; ++i) enemy.DecrAccuracyModifier();
    View().ShakeArenaHard(WIND_UP_SECONDS);
}
