// The board's life and its taps. What happens to the grid is in FieldGrid.cpp and FieldSort.cpp.

#include "match/board/Field.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/UserData.h"
#include "match/GamePlay.h"
#include "match/board/TileLocal.h"
#include "match/skills/SkillData.h"
#include "matchflow/events/TrialData.h"

namespace {

bool CountsTurns(const Tile& tile) {
    return tile.Skill() && tile.Skill()->countTurns;
}

// Empties the slot before the action runs, so that an action which fills the same slot again
// doesn't lose the new one.
void ActOnce(std::optional<ActionIdle>& slot, Player& player) {
    if (auto action = std::exchange(slot, std::nullopt)) action->Act(player);
}

}  // namespace

// `cells` owns the tiles, while `tiles` holds plain pointers to them in the same order, row by
// row: the cell at x 2, y 1 has index 1 * 7 + 2 = 9.
Field::Field(Player& owner, Cells kind) : player(owner), cellKind(kind), actionFirewall(owner, size.y) {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            cells.push_back(IsRendered() ? std::make_unique<TileLocal>(*this, Vec2i{x, y})
                                         : std::make_unique<Tile>(*this, Vec2i{x, y}));
            tiles.push_back(cells.back().get());
        }
    }
}

void Field::Init() {
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) GetTile(x, y)->Restart();
    }
    idleActions.Clear();
    clearActions.Clear();
    // A new object drops a running line without firing its skill, which `Act` would do.
    actionFirewall = ActionFirewall(player, size.y);
    actionFill = {};
    actionBomb.reset();
    actionSort.reset();
    afterClear = nullptr;
    excludeFillElement = nullptr;
    state = State::IDLE;
    // Needs the complete new deal, since it judges the board as a whole.
    RemoveDeadlock();

    HideMatch();
    view->Reset();
    for (const ElementData* element : GameData::Instance().elements) effects.Preload(element->clearAnim);
}

void Field::Launch() {
    if (TrialData* trial = GamePlay::Instance().Trial()) trial->OnFieldLaunch(*this);
}

void Field::DeInit() {
    isShown = false;
    effects.Clear();
    if (TrialData* trial = GamePlay::Instance().Trial()) trial->OnFieldDeInit(*this);
}

void Field::Update(float deltaTime) {
    const GamePlay& game = GamePlay::Instance();
    for (Tile* tile : tiles) tile->Update(deltaTime);
    if (game.IsRunning()) actionFirewall.Update(deltaTime);
    switch (state) {
        // The cleanup starts from IDLE only. If time runs out in the middle of a clear,
        // `HandleClear` first brings the board to rest, and a later update gets here.
        case State::IDLE: return game.IsCleanup() ? Cleanup() : HandleIdle();
        case State::CLEAR: return HandleClear();
        case State::CLEANUP: return HandleCleanup();
        case State::DONE: return;
    }
}

bool Field::IsAnyMoving() const {
    return std::ranges::any_of(tiles, &Tile::IsMoving);
}

// The bomb and then the sort act only if no idle action was waiting at the start; idle actions
// that they enqueue are still drained in this call. Clears are looked at last, so those enqueued
// by the steps before start a turn at once.
void Field::HandleIdle() {
    if (idleActions.IsEmpty()) {
        ActOnce(actionBomb, player);
        ActOnce(actionSort, player);
    }
    idleActions.Drain(player);
    if (TrialData* trial = GamePlay::Instance().Trial()) trial->OnFieldIdle(*this);
    if (!clearActions.IsEmpty()) PlayTurn();
}

void Field::HandleClear() {
    if (IsAnyMoving()) return;
    // Runs while the board is still in CLEAR, so a tap made from the callback would be refused.
    RunOnce(afterClear);
    state = State::IDLE;
}

void Field::HandleCleanup() {
    if (IsAnyMoving()) return;
    state = State::DONE;
    if (TrialData* trial = GamePlay::Instance().Trial()) trial->OnFieldCleanupDone(*this);
}

// Each step works on the gaps that the one before has left: the fall closes those of the clear,
// and the refill takes what is then free at the top.
void Field::PlayTurn() {
    ClearTiles();
    DropTiles();
    FillTiles();
}

void Field::OnTileClick(Tile& tile, bool byPlayer) {
    const GamePlay& game = GamePlay::Instance();
    if (!game.IsRunning()) return;
    if (player.IsLocal()) player.ResetIdleTimer();
    // Counted before the tap is judged, so refused taps are included; `clicks` gets only those
    // that reach `ClearByTap`.
    if (!game.IsPreload()) ++player.Stats().totalClicksCount;
    if (player.IsLocal() && byPlayer) {
        game.View().OnBoardTouched();
        player.SetIsAutoplay(false);
    }

    const TileList group = GetTilesGroup(tile);
    // A tap while tiles are still falling is refused as well, and costs the player the combo.
    if (!AcceptsTap(tile, group)) {
        view->OnTapRefused(tile);
        player.ResetAccuracyModifier();
    } else if (!tile.Element()->canClear && tile.Skill()) {
        // A piece that can't be cleared fires directly: no turn is played from here and the combo
        // doesn't step.
        tile.Skill()->Activate(player, &tile);
    } else {
        ClearByTap(tile, group);
    }
}

bool Field::AcceptsTap(const Tile& tile, const TileList& group) const {
    // Two touching tiles of one element pass; a lone tile passes only if it has a firing skill and
    // its element can be clicked.
    return IsIdle() && (Count(group) >= GROUP_SIZE || (tile.HasFiringSkill() && tile.Element()->canClick));
}

void Field::ClearByTap(Tile& tile, const TileList& group) {
    const GamePlay& game = GamePlay::Instance();
    GameStatistics& stats = player.Stats();
    if (!game.IsPreload()) {
        if (Count(group) >= GROUP_SIZE) stats.groups.push_back(Count(group));
        stats.clicks.push_back(static_cast<float>(game.TimeElapsed().TotalSeconds()));
        // Has to come before the turn, while the group's tiles still hold their skills and counts.
        RecordSkillDelays(tile, group);
    }

    clearActions.Enqueue(ActionClear(group));
    afterClear = [this] { player.simpleTileScoreBonus.Update(); };
    PlayTurn();

    // Raised after the turn, so this tap's clear is resolved at the old step, while
    // `ShowMatchKind` is told the new one.
    player.IncrAccuracyModifier();
    if (player.IsLocal() && !game.IsPreload() && UserData::Instance().settings.matchIndicator) {
        game.View().ShowMatchKind(tile, player.AccuracyModifierIdx());
    }
}

void Field::RecordSkillDelays(Tile& tile, const TileList& group) {
    // The present tap counts too: a skill that has waited for 3 taps goes to 4, and 4 is recorded
    // if it fires now.
    for (Tile* waiting : Select(CountsTurns)) waiting->SetSkillCount(waiting->SkillCount() + 1);

    const auto record = [&](const Tile& fired) {
        // A skill that belongs to none of the player's heroes gives null and is left out of the
        // statistics.
        const Hero* hero = fired.Skill() ? player.FindHero(fired.Skill()) : nullptr;
        if (hero) player.Stats().FindHero(hero->Id())->skillDelays.push_back(fired.SkillCount());
    };
    if (Count(group) <= GROUP_SIZE) return record(tile);
    for (const Tile* member : group) {
        if (CountsTurns(*member)) record(*member);
    }
}
