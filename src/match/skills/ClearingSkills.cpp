/*
 * Implements the skills that clear tiles. Most give ClearWhere a test of each tile against the
 * fired one, while others pass a ready list to Clear or Strike. CanLandAt and GetCandidates limit
 * where a skill's tile may be placed, so that its shape has room on the board. Several also charge
 * a teammate or hinder an enemy hero, chosen at random or, for DuellingSkill, by place in the
 * team.
 */
#include "match/skills/ClearingSkills.h"

#include <algorithm>

#include "core/player/Hero.h"
#include "engine/base/Random.h"
#include "match/players/Player.h"
#include "match/skills/SkillReader.h"

namespace {

// Neither the first nor the last column, so there is a column on both sides: 1 to 5 on a board
// seven wide.
bool IsInnerColumn(Vec2i position) {
    return position.x >= 1 && position.x <= Field::size.x - 2;
}

// Counts steps along rows and columns: a diagonal neighbour, offset (1, -1), is 2 away, not 1.
int StepsBetween(const Tile& a, const Tile& b) {
    const Vec2i offset = a.Position() - b.Position();
    return std::abs(offset.x) + std::abs(offset.y);
}

Tile& GetMiddleOfRow(const Field& field, const Tile& tile) {
    return *field.GetTile(Field::size.x / 2, tile.Position().y);
}

TileList GetLoneTiles(const Field& field) {
    return field.Select([&](Tile& tile) { return tile.IsSkillActable() && field.GetTilesGroup(tile).size() == 1; });
}

/// A random hero of `player` who has an energy bar and not the skill `except`; null when there is none.
Hero* PickChargingHero(const Player& player, const SkillData* except = nullptr) {
    // A copy, so that the filtering leaves the player's own list of heroes whole.
    std::vector<Hero*> heroes = player.Heroes();
    std::erase_if(heroes, [&](const Hero* hero) { return hero->MaxEnergy() <= 0 || hero->Skill() == except; });
    return heroes.empty() ? nullptr : Random::Pick(heroes);
}

}  // namespace

void Skill_Smoothie::Fire(Player& player, Tile& tile) const {
    ClearWhere(player, [&](const Tile& other) {
        const Vec2i offset = other.Position() - tile.Position();
        // The tile's whole column and row; the fired tile passes the test too, at offset (0, 0).
        return offset.x == 0 || offset.y == 0;
    });
}

bool Skill_Rabbit::CanLandAt(Vec2i position) const {
    // Leaves a column on each side and two rows of lower number, so the diagonals that way always
    // have tiles to reach.
    return IsInnerColumn(position) && position.y >= 2;
}

void Skill_Rabbit::Fire(Player& player, Tile& tile) const {
    ClearWhere(player, [&](const Tile& other) {
        const Vec2i offset = other.Position() - tile.Position();
        // Equal distances make both diagonals: (2, -2) is on one, (2, 1) is not.
        return std::abs(offset.x) == std::abs(offset.y);
    });
    View().ShakeArenaSoft(WIND_UP_SECONDS);
}

void Skill_Valkyrie::Parameters(SkillReader& r) {
    r("part", part);
}

TileList Skill_Valkyrie::GetCandidates(const Field& field) const {
    const auto inColumn = [&](int x) {
        return field.Select([&](const Tile& tile) { return tile.IsSimple() && tile.Position().x == x; });
    };
    const TileList left = inColumn(0);
    // The last column is used only when the first has no simple tile; if neither has one, the list
    // is empty.
    return left.empty() ? inColumn(Field::size.x - 1) : left;
}

void Skill_Valkyrie::Fire(Player& player, Tile& tile) const {
    // Reckoned before the clear, so that the points of the cleared row do not swell the share.
    player.AddScore(ShareOfScore(player, part));
    ClearWhere(player, [&](const Tile& other) { return other.Position().y == tile.Position().y; });
    View().ShakeArenaSoft(0);
}

Tile& Skill_Valkyrie::GetEffectTile(const Field& field, Tile& tile) const {
    return GetMiddleOfRow(field, tile);
}

void Skill_Milkybell::Parameters(SkillReader& r) {
    r("epsBonusTime", epsBonusTime);
}

bool Skill_Milkybell::CanLandAt(Vec2i position) const {
    // Keeps off the first and last rows, so that all three rows cleared by Fire exist.
    return position.y >= 1 && position.y <= Field::size.y - 2;
}

void Skill_Milkybell::Fire(Player& player, Tile& tile) const {
    ClearWhere(player, [&](const Tile& other) { return std::abs(other.Position().y - tile.Position().y) <= 1; });
    // The victim is drawn from the enemy's heroes with an energy bar; if there is none, only the
    // rows are cleared.
    if (Hero* victim = PickChargingHero(*player.enemy)) victim->epsBonus.Start(epsBonusTime, 0);
    View().ShakeArenaSoft(0);
}

Tile& Skill_Milkybell::GetEffectTile(const Field& field, Tile& tile) const {
    return GetMiddleOfRow(field, tile);
}

void DuellingSkill::Parameters(SkillReader& r) {
    r("enemyEffect", enemyEffect);
}

void DuellingSkill::Init(Player& player) const {
    TileSkill::Init(player);
    // The effect is loaded on the enemy hero that HitOppositeHero later plays it on, in the skin
    // of this player's hero.
    if (Hero* opposite = FindOppositeHero(player)) opposite->LoadEnemyEffect(enemyEffect, GetHeroSkin(player));
}

void DuellingSkill::HitOppositeHero(const Player& player) const {
    if (Hero* opposite = FindOppositeHero(player)) opposite->PlayEnemyEffect();
}

Hero* DuellingSkill::FindOppositeHero(const Player& player) const {
    const auto own = std::ranges::find(player.Heroes(), this, &Hero::Skill);
    // Heroes face each other by index: the one at 2 meets the enemy's at 2. The enemy's team must
    // be at least as long, since at() throws beyond its end. Null means that no hero of the player
    // has this skill.
    return own == player.Heroes().end() ? nullptr : player.enemy->Heroes().at(own - player.Heroes().begin());
}

bool Skill_Violet::CanLandAt(Vec2i position) const {
    return IsInnerColumn(position) && position.y >= 1;
}

TileList Skill_Violet::GetCandidates(const Field& field) const {
    // Apart from one another, its tiles clear more.
    const TileList anywhere = TileSkill::GetCandidates(field);
    TileList apart = anywhere;
    // Drops the places that have a tile of this skill near them. If that leaves none, the full
    // list is returned, so crowding alone never prevents a placement.
    std::erase_if(
        apart, [&](const Tile* tile) { return std::ranges::count(field.GetNearTiles(*tile), this, &Tile::Skill) > 0; });
    return apart.empty() ? anywhere : apart;
}

void Skill_Violet::Fire(Player& player, Tile& tile) const {
    ClearWhere(player, [&](const Tile& other) { return IsWithin(other, tile, 1); });
    // After the surroundings, this takes the tiles that carry the same skill, wherever they are on
    // the board.
    ClearWhere(player, [&](const Tile& other) { return other.Skill() == this; });
    HitOppositeHero(player);
}

void Skill_Lollipop::Parameters(SkillReader& r) {
    // The base reads enemyEffect; without this call the override would leave it unset.
    DuellingSkill::Parameters(r);
    r("excludeSkill", excludeSkill);
}

void Skill_Lollipop::Fire(Player& player, Tile&) const {
    TileList targets = player.field.Select(&Tile::IsClearable);
    for (Tile* target : targets) {
        // Skills are taken off before the clear, so these tiles go into it as plain ones; only
        // those with excludeSkill keep theirs. The list was made beforehand, so the change cannot
        // alter which tiles are in it.
        if (target->Skill() != excludeSkill) target->AssignSkill(nullptr);
    }
    Clear(player, std::move(targets));
    HitOppositeHero(player);
    player.field.Effects().Show(FieldEffect::LOLLIPOP);
    View().ShakeArenaHard(0);
}

void Skill_Issil::Parameters(SkillReader& r) {
    r("powerValue", powerValue);
}

bool Skill_Issil::CanLandAt(Vec2i position) const {
    // Guarantees a neighbour on the left, on the right and in the next lower row for Fire to
    // clear.
    return IsInnerColumn(position) && position.y >= 1;
}

void Skill_Issil::Fire(Player& player, Tile& tile) const {
    // Passing `this` keeps the skill's own hero from being picked; with no other hero to charge,
    // the energy is not given.
    if (Hero* teammate = PickChargingHero(player, this)) teammate->AddEnergy(static_cast<float>(powerValue), false);
    // Exactly one step: up to four tiles, without the diagonals at 2 or the fired tile at 0.
    ClearWhere(player, [&](const Tile& other) { return StepsBetween(other, tile) == 1; });
}

void Skill_Ragnorosa::Parameters(SkillReader& r) {
    r("epmBonusTime", epmBonusTime);
}

void Skill_Ragnorosa::Fire(Player& player, Tile& tile) const {
    // Takes the fired tile's colour across the whole board, whether or not the tiles touch.
    ClearWhere(player, [&](const Tile& other) { return other.IsSkillActable() && other.Element() == tile.Element(); });
    if (Hero* victim = PickChargingHero(*player.enemy)) victim->epmBonus.Start(epmBonusTime, 0);
    player.field.Effects().Show(FieldEffect::RAGNOROSA);
}

void Skill_GunGirl::Fire(Player& player, Tile&) const {
    Strike(player, GetLoneTiles(player.field));
    // One enemy hero with an energy bar, picked at random, loses its energy; without such a hero
    // the strike stands alone.
    if (Hero* victim = PickChargingHero(*player.enemy)) victim->ResetEnergy();
    View().ShakeArenaSoft(0);
}

void Skill_Splash::Parameters(SkillReader& r) {
    r("maxCount", maxCount);
}

void Skill_Splash::Fire(Player& player, Tile&) const {
    // Skill_GunGirl strikes every lone tile; here the same list is first drawn down by maxCount.
    Strike(player, Draw(GetLoneTiles(player.field), maxCount));
    View().ShakeArenaSoft(0);
}
