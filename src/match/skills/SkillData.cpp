/*
 * Holds what the skills share: reading their common settings, landing on a tile, firing, and
 * enqueuing clears. For a `TileSkill`, `Add` picks a tile and `Activate` later runs a fixed
 * sequence around the subclass's `Fire`. The hero is looked up from the player on every use,
 * because one skill object serves both players. A skill that belongs to none of the player's
 * heroes simply skips the pose and the hero effects.
 */
#include "match/skills/SkillData.h"

#include "core/definitions/SkinData.h"
#include "core/player/Hero.h"
#include "engine/base/Random.h"
#include "match/GamePlay.h"
#include "match/skills/SkillReader.h"
#include "matchflow/events/TrialData.h"
#include "matchflow/tutorial/Tutorial.h"

void SkillData::Fields(SkillReader& r) {
    r("icon", icon)("profilePicture", profilePicture);
    r("effectPrefab", effectPrefab)("effectTilePrefab", effectTilePrefab)("fieldEffect", fieldEffect);
    r("isSimpleTile", isSimpleTile)("ignoreByLogHandler", ignoreByLogHandler)("countTurns", countTurns);
    Parameters(r);
}

// Overrides must call this as well, or the effects are not loaded ahead. `fieldEffect` is loaded
// only for a skill whose `GetFieldEffect` names a slot for it.
void SkillData::Init(Player& player) const {
    FieldEffects& effects = player.field.Effects();
    effects.Preload(effectPrefab);
    effects.Preload(effectTilePrefab);
    if (const auto effect = GetFieldEffect()) effects.Load(*effect, fieldEffect);
}

// Without an `element` the tile keeps the one it has.
Tile* SkillData::Place(const TileList& candidates, const ElementData* element) const {
    if (candidates.empty()) return nullptr;
    Tile* tile = Random::Pick(candidates);
    if (element) tile->SetElement(element);
    tile->AssignSkill(this);
    return tile;
}

// Each call uses up at most one block, so two blocks stop two activations. On true the caller must
// leave out the skill's normal effect.
bool SkillData::ConsumeBlock(Player& player, Tile& tile) {
    if (player.DisableSkillActivatorCount() <= 0) return false;
    player.SetDisableSkillActivatorCount(player.DisableSkillActivatorCount() - 1);
    tile.PlayEffect(player.field.Effects().Address(FieldEffect::MISTY_TILE));
    return true;
}

void SkillData::PlayAbility(Player& player) const {
    Hero* hero = player.FindHero(this);
    if (!hero) return;
    hero->PlayAbility();
    // Relies on the statistics having an entry for each hero that the player can field.
    ++player.Stats().FindHero(hero->Id())->skillCount;
}

void SkillData::PlayEffectHeroStats(Player& player, float duration) const {
    const Hero* hero = player.FindHero(this);
    if (hero && player.IsLocal()) View().PlayEffectHeroStats(*hero, duration);
}

void SkillData::StopEffectHeroStats(Player& player) const {
    const Hero* hero = player.FindHero(this);
    if (hero && player.IsLocal()) View().StopEffectHeroStats(*hero);
}

void SkillData::ReportToTrial(Player& player) const {
    if (TrialData* trial = GamePlay::Instance().Trial()) trial->OnSkillActivated(*this, player);
}

std::string SkillData::GetHeroSkin(const Player& player) const {
    const Hero* hero = player.FindHero(this);
    return hero ? hero->Skin()->id : std::string();
}

void SkillData::Clear(Player& player, TileList tiles) {
    player.field.ClearActions().Enqueue(ActionClear(std::move(tiles)));
}

void SkillData::ClearWhere(Player& player, const TileTest& test) {
    Clear(player, player.field.Select([&](const Tile& tile) { return tile.IsClearable() && test(tile); }));
}

void SkillData::Strike(Player& player, TileList targets) const {
    // The effects come first because the list is moved away into the clear.
    for (Tile* target : targets) target->PlayEffect(effectTilePrefab);
    Clear(player, std::move(targets));
}

// Works on its own copy and takes each pick out of it, so no tile is drawn twice. Asking for 5 of
// 3 candidates gives 3.
TileList SkillData::Draw(TileList candidates, int count) {
    TileList drawn;
    while (Count(drawn) < count && !candidates.empty()) drawn.push_back(Random::Take(candidates));
    return drawn;
}

// Measures a square, not a circle: with a radius of 2, an offset of (2, -2) is inside and (3, 0)
// is outside.
bool SkillData::IsWithin(const Tile& a, const Tile& b, int radius) {
    const Vec2i offset = a.Position() - b.Position();
    return std::abs(offset.x) <= radius && std::abs(offset.y) <= radius;
}

// A share of 0.25 of 1235 points is 308.75, which gives 308.
int SkillData::ShareOfScore(const Player& player, float share) {
    return TruncateToInt(share * static_cast<float>(player.Score()));
}

MatchView& SkillData::View() {
    return GamePlay::Instance().View();
}

void TileSkill::Add(Player& player) const {
    Tile* tile = Place(GetCandidates(player.field));
    if (tile && player.IsLocal()) Tutorial::Instance().Show(Tutorial::StepType::SKILL, tile);
}

// An override replaces both tests, so it has to keep to simple tiles by itself.
TileList TileSkill::GetCandidates(const Field& field) const {
    return field.Select([&](const Tile& tile) { return tile.IsSimple() && CanLandAt(tile.Position()); });
}

void TileSkill::Activate(Player& player, Tile* tile) const {
    // A blocked skill stops here: it strikes no pose, is not counted and is not reported to the
    // event. `tile` must not be null.
    if (ConsumeBlock(player, *tile)) return;
    Fire(player, *tile);
    PlayAbility(player);
    GetEffectTile(player.field, *tile).PlayEffect(effectPrefab);
    PlayEffectHeroStats(player, GetDuration());
    ReportToTrial(player);
}
