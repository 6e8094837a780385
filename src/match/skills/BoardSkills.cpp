/*
 * Implements the skills that recolour, sort, mark or burn the board's tiles. Parameters reads the
 * settings, Init loads effects ahead of play, and Fire, Add or Activate then works on the player
 * passed in; these are const, so what changes during a match is kept in the player, field, tiles
 * and heroes. Some work comes later: two skills hand the field an action, and the firewall and the
 * fill action carry others on. Oozy marks tiles in Add and gives its energy in Activate.
 */
#include "match/skills/BoardSkills.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/player/Hero.h"
#include "engine/base/Random.h"
#include "match/players/Player.h"
#include "match/skills/SkillReader.h"

namespace {

constexpr int PLUS_TILES = 5;

/// The neighbours of `centre` and itself: fewer than `PLUS_TILES` at the board's edge.
TileList GetPlus(const Field& field, Tile& centre) {
    TileList plus = field.GetNeighbourTiles(centre);
    plus.push_back(&centre);
    return plus;
}

}  // namespace

void Skill_Fantasma::Parameters(SkillReader& r) {
    r("maxCount", maxCount)("particlePrefab", particlePrefab);
}

void Skill_Fantasma::Init(Player& player) const {
    TileSkill::Init(player);
    player.field.Effects().Preload(particlePrefab);
}

void Skill_Fantasma::Fire(Player& player, Tile& tile) const {
    // Tiles already of this colour are left out, so that none of maxCount is spent on a tile that
    // would not change.
    const auto isOtherColor = [&](const Tile& other) {
        return other.IsSkillActable() && other.Element() != tile.Element();
    };
    for (Tile* target : Draw(player.field.Select(isOtherColor), maxCount)) {
        target->SetElement(tile.Element());
        target->PlayEffect(effectTilePrefab);
        target->PlayEffectParticle(particlePrefab, tile);
    }
}

void Skill_Lovedoll::Parameters(SkillReader& r) {
    r("count", count);
}

void Skill_Lovedoll::Fire(Player& player, Tile&) const {
    // The action runs later and holds `this` and the player by reference, so both must outlive it.
    // The fired tile is not passed on, because the places are chosen from the board as it is by
    // then.
    player.field.IdleActions().Enqueue(ActionIdle([this, &player] { DoAction(player); }));
}

void Skill_Lovedoll::DoAction(Player& player) const {
    Field& field = player.field;
    TileList used;
    // Tiles painted by an earlier round are kept out, or a later plus could overlap one and spoil
    // its shape.
    const auto isFree = [&](const Tile* tile) { return tile->IsBasic() && std::ranges::count(used, tile) == 0; };
    const auto fitsPlus = [&](Tile& centre) {
        // All five tiles must be free, so a centre at the edge, with four tiles at most, never
        // fits.
        return std::ranges::count_if(GetPlus(field, centre), isFree) == PLUS_TILES;
    };

    for (int i = 0; i < count; ++i) {
        const TileList centres = field.Select(fitsPlus);
        // With count 3 and room for only two, two are painted and the shake below still follows.
        if (centres.empty()) break;
        Tile& centre = *Random::Pick(centres);
        const ElementData* element = GameData::Instance().GetRandomElement(field.ExcludeFillElement());
        for (Tile* tile : GetPlus(field, centre)) {
            tile->SetElement(element);
            used.push_back(tile);
        }
        centre.PlayEffect(effectTilePrefab);
    }
    View().ShakeArenaHard(WIND_UP_SECONDS);
}

void Skill_XSothoth::Parameters(SkillReader& r) {
    r("arenaEffect", arenaEffect);
}

void Skill_XSothoth::Init(Player& player) const {
    TileSkill::Init(player);
    View().LoadEffectXSothoth(arenaEffect, GetHeroSkin(player), player);
}

void Skill_XSothoth::Fire(Player& player, Tile&) const {
    // DoAction is static, so the action needs the player but not this skill.
    player.field.SetActionSort(ActionIdle([&player] { DoAction(player); }));
}

void Skill_XSothoth::DoAction(Player& player) {
    player.field.SortTiles();
    player.field.Effects().Show(FieldEffect::XSOTHOTH);
    View().PlayEffectXSothoth(player);
    View().ShakeArenaHard(0);
}

void Skill_Oozy::Parameters(SkillReader& r) {
    r("maxCount", maxCount)("scoreRatio", scoreRatio)("powerValue", powerValue);
}

void Skill_Oozy::Add(Player& player) const {
    for (Tile* tile : Draw(player.field.Select(&Tile::IsSimple), maxCount)) {
        // Ties the tile to this skill, whose Activate looks up the hero to be given the energy.
        tile->AssignSkill(this);
        tile->SetScoreRatio(scoreRatio);
        tile->PlayEffect(effectTilePrefab);
    }
    PlayAbility(player);
    PlayEffectHeroStats(player);
    View().ShakeArenaSoft(0);
}

void Skill_Oozy::Activate(Player& player, Tile* tile) const {
    tile->PlayEffect(effectTilePrefab);
    // The hero is found by skill when the tile pays out; if the player has none with it, only the
    // effect plays.
    if (Hero* hero = player.FindHero(this)) hero->AddEnergy(powerValue, false);
}

void Skill_Ifrit::Parameters(SkillReader& r) {
    r("time", time)("specialSkill", specialSkill)("fieldEffect1", fieldEffect1)("fieldEffect2", fieldEffect2);
}

void Skill_Ifrit::Init(Player& player) const {
    SkillData::Init(player);
    player.field.Effects().Load(FieldEffect::IFRIT_GLOW, fieldEffect1);
    player.field.Effects().Load(FieldEffect::IFRIT_LINE, fieldEffect2);
}

void Skill_Ifrit::Add(Player& player) const {
    ActionFirewall& firewall = player.field.GetActionFirewall();
    // A second use while the wall is running neither restarts its time nor replays the hero's
    // effect.
    if (firewall.IsRunning()) return;
    firewall.Init(*this, time);
    PlayEffectHeroStats(player, MatchView::UNTIL_STOPPED);
}

void Skill_Ifrit::Activate(Player& player, Tile*) const {
    Field& field = player.field;
    // The line is the first row spared: at 3, rows 0, 1 and 2 burn.
    const int line = field.GetActionFirewall().Value();
    const auto isBelowLine = [&](const Tile& tile) { return tile.Position().y < line; };
    ClearWhere(player, isBelowLine);
    // Selected again after the clear, so that IsClear can tell which special pieces are left to be
    // set off. A null specialSkill skips them all.
    for (Tile* tile : field.Select(isBelowLine)) {
        if (specialSkill && tile->Skill() == specialSkill && !tile->IsClear()) specialSkill->Activate(player, tile);
    }

    // One effect for each burnt row, in the middle column: column 3 on a board seven wide. The
    // line must not exceed the board's height, as each tile is used without a null check.
    for (int y = 0; y < line; ++y) field.GetTile(Field::size.x / 2, y)->PlayEffect(effectPrefab);
    PlayAbility(player);
    StopEffectHeroStats(player);
    View().ShakeArenaHard(0);
}

void Skill_Noita::Parameters(SkillReader& r) {
    r("count", count)("statsEffect", statsEffect);
}

void Skill_Noita::Init(Player& player) const {
    InstantSkill::Init(player);
    if (player.IsLocal()) View().LoadEffectNoita(statsEffect);
}

void Skill_Noita::Activate(Player& player, Tile*) const {
    // The callback stops the effects started below, which have no end of their own here. It tests
    // IsLocal as Init and the start do, so the view's effect is touched only for the local player.
    player.field.ActionFill().Init(count, [this, &player] {
        if (player.IsLocal()) View().StopEffectNoita();
        StopEffectHeroStats(player);
    });
    PlayAbility(player);
    if (player.IsLocal()) View().PlayEffectNoita();
    PlayEffectHeroStats(player, MatchView::UNTIL_STOPPED);
}
