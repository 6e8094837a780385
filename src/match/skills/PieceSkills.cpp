/*
 * Drives the pieces that live on the board as tiles with a skill. Setup puts a piece on a fixed
 * cell, or a later `Add` on a random one. Some pieces then listen to clears through
 * `OnClearTiles`, which either counts up the tile's bomb count or fires at once, and `Activate`
 * does the actual work. The skill objects hold settings only, so the charge of a piece must stay
 * in its tile's bomb count. Blasts are not carried out here but enqueued as clears on the player's
 * field.
 */
#include "match/skills/PieceSkills.h"

#include <algorithm>

#include "core/definitions/ElementData.h"
#include "engine/base/Random.h"
#include "match/players/Player.h"
#include "match/skills/SkillReader.h"

namespace {

/// A blast reaches this many cells from its piece, in every direction.
constexpr int BLAST_RADIUS = 2;
/// The coil feels clears down to this many rows below it.
constexpr int TESLA_REACH = 2;

// Compares the cells themselves, not what lies on them. An empty list on either side gives false.
bool HasAny(const TileList& tiles, const TileList& wanted) {
    return std::ranges::find_first_of(tiles, wanted) != tiles.end();
}

void SetPiece(Tile& tile, const ElementData* element, const SkillData* skill) {
    tile.SetElement(element);
    tile.AssignSkill(skill);
}

}  // namespace

void Skill_Eclipse::Parameters(SkillReader& r) {
    r("maxCount", maxCount)("element", element);
}

// Rounds down to the left of the middle when the width is even: a width of 8 gives column 3, a
// width of 7 also gives 3, its exact middle.
void Skill_Eclipse::Init(Player& player) const {
    SkillData::Init(player);
    SetPiece(*player.field.GetTile((Field::size.x - 1) / 2, Field::size.y - 1), element, this);
}

void Skill_Eclipse::Add(Player& player) const {
    // As high as there is room, and far enough from the sides for the whole blast.
    for (int y = Field::size.y - 1; y >= 0; --y) {
        // The side columns are left out so that the square never sticks out of the board: with a
        // width of 7, columns 2 to 4 remain. `Place` returns null for a row without candidates,
        // and the search goes one row down. If no row has any, no moon is placed.
        const TileList candidates = player.field.Select([&](const Tile& tile) {
            const Vec2i at = tile.Position();
            return tile.IsSimple() && at.y == y && at.x >= BLAST_RADIUS && at.x < Field::size.x - BLAST_RADIUS;
        });
        if (Place(candidates, element)) return;
    }
}

// One clear adds one charge, however many of its tiles touch the moon. `Activate` is called each
// time and checks by itself whether the moon is full.
void Skill_Eclipse::OnClearTiles(Player& player, Tile& tile, const TileList& clearTiles) const {
    if (!HasAny(clearTiles, player.field.GetNearTiles(tile))) return;
    tile.SetBombCount(tile.BombCount() + 1);
    Activate(player, &tile);
}

void Skill_Eclipse::Activate(Player& player, Tile* tile) const {
    if (tile->BombCount() < maxCount) return;
    // Set before the block is checked, so a new moon is added whether this one explodes or
    // fizzles. The action keeps a reference to `player`, who must outlive it.
    player.field.SetActionBomb(ActionIdle([this, &player] { Add(player); }));
    // A blocked moon still goes, but takes no other tile along.
    if (ConsumeBlock(player, *tile)) return Clear(player, {tile});

    // The moon is matched by address, so it is cleared even if `IsClearable` is false for it.
    Clear(player, player.field.Select([&](const Tile& other) {
        return &other == tile || (other.IsClearable() && IsWithin(other, *tile, BLAST_RADIUS));
    }));
    PlayAbility(player);
    tile->PlayEffect(effectPrefab);
    PlayEffectHeroStats(player);
    View().ShakeArenaSoft(0);
}

void Skill_BlackHole::Parameters(SkillReader& r) {
    r("maxCount", maxCount)("element", element);
}

void Skill_BlackHole::Init(Player& player) const {
    SkillData::Init(player);
    SetPiece(*player.field.GetTile(Field::size.x / 2, Field::size.y / 2), element, this);
}

// Calls before the hole is full do nothing. Setting the count back to zero at the end makes the
// charging start over. Enemy blocks are not consulted here.
void Skill_BlackHole::Activate(Player& player, Tile* tile) const {
    if (tile->BombCount() < maxCount) return;
    ClearWhere(player, [&](const Tile& other) { return IsWithin(other, *tile, BLAST_RADIUS); });
    tile->PlayEffect(effectPrefab);
    View().ShakeArenaSoft(0);
    tile->SetBombCount(0);
}

void Skill_Tesla::Parameters(SkillReader& r) {
    r("elementTesla", elementTesla)("elementEmpty", elementEmpty)("skillEclipse", skillEclipse)("maxCount", maxCount);
}

void Skill_Tesla::Init(Player& player) const {
    SkillData::Init(player);
    const Field& field = player.field;
    const int x = Field::size.x / 2;
    const int top = Field::size.y - 1;
    // With an odd width the moon starts on this very cell: for 7, both (7 - 1) / 2 and 7 / 2 are
    // 3. It is moved one column aside, or the coil's upper empty piece would overwrite it, so the
    // moon must be set up first. The test for a skill keeps a plain tile from matching when
    // `skillEclipse` is null.
    if (Tile& tile = *field.GetTile(x, top); tile.Skill() && tile.Skill() == skillEclipse) {
        tile.Swap(*field.GetTile(Random::Value() > 0.5f ? x + 1 : x - 1, top));
    }
    SetPiece(*field.GetTile(x, top), elementEmpty, nullptr);
    SetPiece(*field.GetTile(x, top - 1), elementTesla, this);
    SetPiece(*field.GetTile(x, top - 2), elementEmpty, nullptr);
}

void Skill_Tesla::OnClearTiles(Player& player, Tile& tile, const TileList& clearTiles) const {
    // There is no upper limit: a coil at column 3, row 5 feels clears in columns 2 to 4 from row 3
    // up to the top.
    const auto isInZone = [&](const Tile* other) {
        const Vec2i offset = other->Position() - tile.Position();
        return std::abs(offset.x) <= 1 && offset.y >= -TESLA_REACH;
    };
    if (std::ranges::none_of(clearTiles, isInZone)) return;
    tile.SetBombCount(tile.BombCount() + 1);
    if (tile.BombCount() >= maxCount) return Activate(player, &tile);
    if (player.IsLocal()) View().RefreshTesla(tile.BombCount());
}

// The event is told before the count returns to zero, so it is called while the coil still holds
// its full charge.
void Skill_Tesla::Activate(Player& player, Tile* tile) const {
    tile->PlayEffect(effectPrefab);
    ReportToTrial(player);
    tile->SetBombCount(0);
}

void Skill_Bush::OnClearTiles(Player& player, Tile& tile, const TileList& clearTiles) const {
    if (HasAny(clearTiles, player.field.GetNearTiles(tile))) Activate(player, &tile);
}

void Skill_Bush::Activate(Player& player, Tile* tile) const {
    Clear(player, {tile});
    View().ShakeArenaSoft(0);
}

void Skill_Present::Parameters(SkillReader& r) {
    r("presents", presents);
}

void Skill_Present::OnClearTiles(Player& player, Tile& tile, const TileList& clearTiles) const {
    TileList neighbours = player.field.GetNeighbourTiles(tile);
    // Filters a local list, so that a cleared neighbour that is not basic leaves the present shut.
    std::erase_if(neighbours, [](const Tile* neighbour) { return !neighbour->IsBasic(); });
    if (HasAny(clearTiles, neighbours)) Activate(player, &tile);
}

void Skill_Present::Activate(Player&, Tile* tile) const {
    // Must come before `SetPiece`, which replaces the element whose animation is wanted. The tile
    // changes in place and no clear is enqueued. `presents` cannot be empty, since `SkillReader`
    // refuses an empty list.
    tile->StartClearAnim(tile->Element()->clearAnim);
    SetPiece(*tile, Random::Pick(presents), nullptr);
}

void Skill_Candy::Activate(Player& player, Tile* tile) const {
    Clear(player, {tile});
}

void Skill_Basket::Activate(Player& player, Tile*) const {
    ReportToTrial(player);
}

void Skill_Firecracker::Parameters(SkillReader& r) {
    r("radius", radius)("maxCount", maxCount)("element", element);
}

void Skill_Firecracker::Add(Player& player) const {
    Place(player.field.Select(&Tile::IsSimple), element);
}

// The piece is at distance zero from itself, so it may be drawn too if it is clearable. With a
// radius of 1 and a `maxCount` of 4, up to 4 cells of a 3 by 3 square are struck.
void Skill_Firecracker::Activate(Player& player, Tile* tile) const {
    const auto isInReach = [&](const Tile& other) { return other.IsClearable() && IsWithin(other, *tile, radius); };
    Strike(player, Draw(player.field.Select(isInReach), maxCount));
    ReportToTrial(player);
    if (player.IsLocal()) View().ShakeArenaSoft(0);
}
