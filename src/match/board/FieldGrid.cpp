// Finding, clearing, dropping and refilling tiles.

#include <algorithm>
#include <bitset>
#include <span>

#include "core/GameData.h"
#include "core/services/SfxPlayer.h"
#include "engine/base/Random.h"
#include "match/GamePlay.h"
#include "match/board/Field.h"
#include "match/skills/SkillData.h"
#include "matchflow/events/TrialData.h"
#include "matchflow/tutorial/Tutorial.h"

namespace {

/// A clear of this many tiles pushes the firewall up.
constexpr int FIREWALL_STEP_TILES = 5;
/// One group of this size keeps a board out of deadlock.
constexpr int LARGE_GROUP = 4;

// The four side steps must stay first, because SIDES is a view of the first four entries and
// decides which tiles join into groups.
constexpr Vec2i AROUND[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
constexpr std::span<const Vec2i> SIDES(AROUND, 4);

// Remembers cells by position, one bit each, so it stays right even if content passes between
// cells.
class TileSet {
public:
    /// False when the tile is in the set already.
    bool Insert(const Tile& tile) {
        const int index = tile.Position().y * Field::size.x + tile.Position().x;
        if (members[index]) return false;
        members[index] = true;
        return true;
    }

private:
    std::bitset<Field::size.x * Field::size.y> members;
};

// Steps that leave the board are dropped, so a corner tile gets 2 of its 4 sides and 3 of its 8
// surrounding tiles.
TileList GetTilesAt(const Field& field, const Tile& origin, std::span<const Vec2i> offsets) {
    TileList found;
    found.reserve(offsets.size());
    for (const Vec2i offset : offsets) {
        const Vec2i position = origin.Position() + offset;
        if (Tile* tile = field.GetTile(position.x, position.y)) found.push_back(tile);
    }
    return found;
}

TileList InPositionOrder(TileList tiles) {
    std::ranges::sort(tiles, Tile::SortByPosition);
    return tiles;
}

}  // namespace

Tile* Field::GetTile(int x, int y) const {
    // Both coordinates are checked before indexing; otherwise x = -1 in row 1 would quietly read
    // the last cell of row 0.
    return x >= 0 && x < size.x && y >= 0 && y < size.y ? tiles[y * size.x + x] : nullptr;
}

TileList Field::GetNeighbourTiles(const Tile& tile) const {
    return GetTilesAt(*this, tile, SIDES);
}

TileList Field::GetNearTiles(const Tile& tile) const {
    return GetTilesAt(*this, tile, AROUND);
}

// A flood fill over side neighbours of the same element. A tile that is not basic forms a group
// alone, and the starting tile is included even when it is marked clear.
TileList Field::GetTilesGroup(Tile& tile) const {
    if (!tile.IsBasic()) return {&tile};
    TileList group;
    TileList stack{&tile};
    TileSet seen;
    seen.Insert(tile);
    while (!stack.empty()) {
        group.push_back(stack.back());
        stack.pop_back();
        for (Tile* next : GetNeighbourTiles(*group.back())) {
            // Insert comes last, so only matching tiles are marked. Marking them when pushed, not
            // when popped, keeps a tile that two members touch from entering the stack twice.
            if (!next->IsClear() && next->Element() == tile.Element() && seen.Insert(*next)) stack.push_back(next);
        }
    }
    return group;
}

std::vector<TileList> Field::GetGroups() const {
    std::vector<TileList> groups;
    TileSet seen;
    for (Tile* tile : tiles) {
        if (!seen.Insert(*tile)) continue;
        TileList group = GetTilesGroup(*tile);
        // Small groups are marked as well, so their other members do not start the same fill
        // again.
        for (const Tile* member : group) seen.Insert(*member);
        if (Count(group) >= GROUP_SIZE) groups.push_back(std::move(group));
    }
    return groups;
}

void Field::ClearTiles() {
    // Each step may enqueue clears, which the next step must see done.
    clearActions.Drain(player);
    CheckBombs(Select(&Tile::IsClear));
    clearActions.Drain(player);
    // Counted after the bombs and their queued clears, so tiles marked by those count too. Four
    // marked tiles give no step, five give one, and twelve still give only one.
    if (std::ranges::count_if(tiles, &Tile::IsClear) >= FIREWALL_STEP_TILES) actionFirewall.IncrValue();
    clearActions.Drain(player);
    if (TrialData* trial = GamePlay::Instance().Trial()) trial->OnFieldClearTiles(*this, Select(&Tile::IsClear));
    clearActions.Drain(player);
    DestroyClearedTiles();
    state = State::CLEAR;
}

void Field::CheckBombs(const TileList& clearTiles) {
    for (Tile* bomb : Select(&Tile::IsBomb)) {
        // A skill may have stripped the piece of its own.
        if (bomb->Skill()) bomb->Skill()->OnClearTiles(player, *bomb, clearTiles);
    }
}

void Field::DestroyClearedTiles() {
    // The list is taken once, and the player is told while the tiles still hold their elements;
    // Destroy empties them and removes their marks.
    const TileList cleared = Select(&Tile::IsClear);
    player.OnTilesDestroyed(cleared);
    for (Tile* tile : cleared) tile->Destroy();
    if (player.IsLocal()) SfxPlayer::Instance().PlayMatch(player.AccuracyModifierIdx());
}

// Works upward, so each gap takes the nearest tile above that can drop, and the cell this empties
// is filled in its turn. With A in row 0, gaps in rows 1 and 2, and B and C in rows 3 and 4, B
// lands in row 1 and C in row 2. A piece that cannot drop stays put, and tiles above it fall past
// it.
void Field::DropTiles() {
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            Tile& gap = *GetTile(x, y);
            for (int above = y + 1; above < size.y && !gap.Element(); ++above) {
                Tile& src = *GetTile(x, above);
                if (src.Element() && src.Element()->canDrop) gap.ReplaceWith(src);
            }
        }
    }
}

void Field::FillTiles() {
    const GameData& gameData = GameData::Instance();
    excludeFillElement = PickExcludeFillElement();
    const ElementData* forced = nullptr;
    if (actionFill.IsRunning()) {
        forced = gameData.GetActionFillElement(excludeFillElement);
        effects.Show(FieldEffect::NOITA);
    }
    // The forced element is settled before this call, so whatever Act changes cannot alter the
    // current refill.
    actionFill.Act(player);

    for (int x = 0; x < size.x; ++x) {
        int startY = size.y;
        for (int y = 0; y < size.y; ++y) {
            Tile& tile = *GetTile(x, y);
            if (tile.Element()) continue;
            tile.SetElement(forced ? forced : gameData.GetRandomElement(excludeFillElement));
            // New tiles start stacked above the board. On a board of 7 rows, gaps in rows 5 and 6
            // start from 7 and 8, so both fall 2 rows and keep their order.
            tile.MoveFrom({x, startY++});
        }
    }
    if (TrialData* trial = GamePlay::Instance().Trial()) trial->OnFieldFillTiles(*this);
    // Runs after the trial has had its say, so that the deadlock test sees the final board.
    RemoveDeadlock();
}

const ElementData* Field::PickExcludeFillElement() const {
    // Every other refill spares a losing player one colour that charges none of their heroes.
    const GamePlay& game = GamePlay::Instance();
    // The member still holds the previous refill's choice here. If that was a colour, null is
    // returned and stored, which lets the following refill choose again.
    if (!player.IsLocal() || game.Trial() || !game.IsLosing() || excludeFillElement) return nullptr;
    std::vector<const ElementData*> useless = GameData::Instance().elements;
    std::erase_if(useless, [&](const ElementData* element) { return player.HasHeroOf(element); });
    return Random::Pick(useless);
}

bool Field::HasDeadlock() const {
    const std::vector<TileList> groups = GetGroups();
    // A single group of 3 is a deadlock, while a single group of 4 or two smaller groups are not.
    return groups.empty() || (groups.size() == 1 && Count(groups.front()) < LARGE_GROUP);
}

void Field::RemoveDeadlock() {
    if (!HasDeadlock()) return;
    // A lone tile may carry a skill, since only its colour is copied; the neighbour that is
    // repainted must be simple.
    const auto isLone = [&](Tile& tile) { return tile.IsBasic() && GetTilesGroup(tile).size() == 1; };
    const TileList loneTiles = InPositionOrder(Select(isLone));
    // Repainting another lone tile is best, because it breaks up no group.
    for (const bool mustBeLone : {true, false}) {
        for (const Tile* lone : loneTiles) {
            for (Tile* next : GetNeighbourTiles(*lone)) {
                // One repaint ends the search, as the two neighbours now share a colour. If no
                // lone tile has a simple neighbour, the board stays as it is.
                if (next->IsSimple() && (!mustBeLone || isLone(*next))) return next->SetElement(lone->Element());
            }
        }
    }
}

void Field::ShowMatch() {
    const Tutorial& tutorial = Tutorial::Instance();
    if (tutorial.IsCurrentStep(Tutorial::StepType::MATCH) || tutorial.IsCurrentStep(Tutorial::StepType::SKILL)) return;
    const TileList grouped = Select([&](Tile& tile) { return Count(GetTilesGroup(tile)) >= GROUP_SIZE; });
    if (!grouped.empty()) matchHint = std::ranges::min(grouped, Tile::SortByPosition);
}

void Field::Cleanup() {
    const auto isOwnSkill = [&](const Tile& tile) {
        // Bombs are left out because CheckBombs handles them further down.
        return tile.HasFiringSkill() && !tile.IsBomb() && player.FindHero(tile.Skill());
    };
    for (Tile* tile : InPositionOrder(Select(isOwnSkill))) clearActions.Enqueue(ActionClear(*tile));
    if (TrialData* trial = GamePlay::Instance().Trial()) trial->OnFieldCleanupStart(*this);
    clearActions.Drain(player);
    actionFirewall.Act(player);
    clearActions.Drain(player);

    for (Tile* tile : tiles) {
        // Marks are tested afresh for each tile, so those set by an earlier group's clear are
        // respected and that group is not cleared again through its other members.
        if (tile->IsClear()) continue;
        if (TileList group = GetTilesGroup(*tile); Count(group) >= GROUP_SIZE)
            ActionClear(std::move(group)).Act(player);
    }
    CheckBombs(Select(&Tile::IsClear));
    clearActions.Drain(player);
    DestroyClearedTiles();
    HideMatch();
    state = State::CLEANUP;
}
