#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "match/MatchView.h"
#include "match/board/FieldAction.h"
#include "match/board/FieldEffects.h"
#include "match/board/Tile.h"

/// One player's board. A tap clears a group of touching tiles of one element, the tiles above fall, and new ones come
/// in from the top. Row 0 is the lowest. Skills and events never clear tiles themselves: they enqueue an `ActionClear`.
class Field {
public:
    enum class State { IDLE, CLEAR, CLEANUP, DONE };
    enum class Cells { PLAIN, RENDERED };

    static constexpr float DROP_SPEED = 100;  ///< Cells a second.
    static constexpr int GROUP_SIZE = 2;      ///< The smallest group that a tap clears.
    static constexpr Vec2i size{7, 6};

    Field(Player& owner, Cells kind);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    /// Deals a new board.
    void Init();
    void Launch();
    void DeInit();
    void Update(float deltaTime);
    void OnTileClick(Tile& tile, bool byPlayer);

    Player& GetPlayer() const { return player; }
    /// Whether the board is at rest and takes taps.
    bool IsIdle() const { return state == State::IDLE; }
    bool IsDone() const { return state == State::DONE; }

    // Finding tiles.
    /// Row by row from the bottom, each from the left.
    const TileList& Tiles() const { return tiles; }
    /// Null outside the board.
    Tile* GetTile(int x, int y) const;
    /// Left, right, below and above, as far as they exist.
    TileList GetNeighbourTiles(const Tile& tile) const;
    /// The neighbours, then the diagonal cells.
    TileList GetNearTiles(const Tile& tile) const;
    /// `tile` first, then every uncleared tile of its element that it touches. A piece is always alone.
    TileList GetTilesGroup(Tile& tile) const;
    /// Every group that a tap would clear, each starting with its earliest cell in `Tiles`.
    std::vector<TileList> GetGroups() const;

    /// The tiles for which `test`, a function or a member of `Tile`, holds, in the order of `Tiles`.
    template <class Test>
    TileList Select(Test test) const {
        TileList selected;
        for (Tile* tile : tiles) {
            if (std::invoke(test, *tile)) selected.push_back(tile);
        }
        return selected;
    }

    // Work for later.
    /// Drained while a clear is resolved; anything here starts one at the next idle frame.
    ActionQueue& ClearActions() { return clearActions; }
    ActionQueue& IdleActions() { return idleActions; }
    ActionFirewall& GetActionFirewall() { return actionFirewall; }
    /// While it runs, each refill is of one colour.
    ActionCount& ActionFill() { return actionFill; }
    /// Each of these holds one action, and a second replaces the first.
    void SetActionBomb(ActionIdle action) { actionBomb = std::move(action); }
    void SetActionSort(ActionIdle action) { actionSort = std::move(action); }

    // The three steps of a turn, in this order.
    void ClearTiles();
    void DropTiles();
    void FillTiles();

    /// Tells every bomb piece about the tiles being cleared.
    void CheckBombs(const TileList& clearTiles);
    /// No group of four, and at most one smaller group.
    bool HasDeadlock() const;
    /// Repaints one tile of a deadlocked board, so that it has another group.
    void RemoveDeadlock();
    /// Gathers four colours, each around one corner.
    void SortTiles();
    /// The colour that the last refill left out to help a losing player, or null.
    const ElementData* ExcludeFillElement() const { return excludeFillElement; }

    // What is shown.
    /// Marks a group that can be tapped.
    void ShowMatch();
    void HideMatch() { matchHint = nullptr; }
    const Tile* MatchHint() const { return matchHint; }
    bool IsRendered() const { return cellKind == Cells::RENDERED; }
    /// Whether the board is in play, from the countdown until the match is left.
    bool IsShown() const { return isShown; }
    void Show() { isShown = true; }
    FieldEffects& Effects() { return effects; }
    FieldView& View() const { return *view; }
    void SetView(FieldView* value) { view = value ? value : &noView; }

private:
    bool IsAnyMoving() const;
    void HandleIdle();
    void HandleClear();
    void HandleCleanup();
    void Cleanup();

    bool AcceptsTap(const Tile& tile, const TileList& group) const;
    void ClearByTap(Tile& tile, const TileList& group);
    void RecordSkillDelays(Tile& tile, const TileList& group);
    void PlayTurn();
    void DestroyClearedTiles();
    const ElementData* PickExcludeFillElement() const;

    Player& player;
    Cells cellKind;
    std::vector<std::unique_ptr<Tile>> cells;
    TileList tiles;
    State state = State::IDLE;

    ActionQueue idleActions;
    ActionQueue clearActions;
    ActionFirewall actionFirewall;
    ActionCount actionFill;
    std::optional<ActionIdle> actionBomb;
    std::optional<ActionIdle> actionSort;
    /// Runs once the fall that follows a tap has ended.
    Action afterClear;
    const ElementData* excludeFillElement = nullptr;

    const Tile* matchHint = nullptr;
    bool isShown = false;
    FieldEffects effects{*this};
    FieldView noView;
    FieldView* view = &noView;
};
