#pragma once

#include <deque>
#include <memory>

#include "engine/base/Lifetime.h"
#include "match/board/Tile.h"

class Player;

/// Work that a board keeps for a later moment of its turn. `player` owns the board.
class FieldAction {
public:
    virtual ~FieldAction() = default;
    virtual void Act(Player& player) = 0;
};

/// Marks tiles as cleared and fires the skills among them.
class ActionClear : public FieldAction {
public:
    explicit ActionClear(Tile& tile) : tiles{&tile} {}
    explicit ActionClear(TileList tiles) : tiles(std::move(tiles)) {}

    void Act(Player& player) override;

private:
    TileList tiles;
};

/// Runs a callback once the board is at rest.
class ActionIdle : public FieldAction {
public:
    explicit ActionIdle(Action action) : action(std::move(action)) {}

    void Act(Player&) override { Run(action); }

private:
    Action action;
};

/// Counts a number of uses down.
class ActionCount : public FieldAction {
public:
    /// Replaces a running count.
    void Init(int uses, Action onEnded);
    bool IsRunning() const { return count > 0; }
    void Act(Player&) override;

private:
    int count = 0;
    Action onEnd;
};

/// A line that big clears push up the board. Its skill fires when it reaches the top or has stood still for too long.
class ActionFirewall : public FieldAction {
public:
    ActionFirewall(Player& player, int maxValue) : player(&player), maxValue(maxValue) {}

    void Init(const SkillData& firingSkill, float seconds);
    void Update(float deltaTime);
    void IncrValue();
    /// Fires the skill now, if the firewall is running.
    void Act(Player& owner) override;

    /// The number of rows below the line.
    int Value() const { return value; }
    bool IsRunning() const { return skill != nullptr; }

private:
    Player* player;
    int maxValue;
    const SkillData* skill = nullptr;
    float duration = 0;
    float time = 0;
    int value = 0;
};

/// Actions waiting their turn, first in, first out.
class ActionQueue {
public:
    template <class T>
    void Enqueue(T action) {
        actions.push_back(std::make_unique<T>(std::move(action)));
    }

    /// Runs every action, also those that are enqueued meanwhile.
    void Drain(Player& player);
    bool IsEmpty() const { return actions.empty(); }
    void Clear() { actions.clear(); }

private:
    std::deque<std::unique_ptr<FieldAction>> actions;
};
