/*
 * Carries out the work that a board has put off. `Drain` takes actions from the front until none
 * is left, and `ActionClear` marks its tiles before their skills fire, which may enqueue more.
 */
#include "match/board/FieldAction.h"

#include <algorithm>

#include "match/skills/SkillData.h"

void ActionClear::Act(Player& player) {
    // Only tiles that this action is the first to reach fire, so that each fires once however a chain runs.
    TileList firing = tiles;
    std::erase_if(firing, [](const Tile* tile) { return tile->IsClear() || !tile->Skill() || tile->IsBomb(); });
    std::ranges::sort(firing, Tile::SortByPosition);

    // All are marked before the first skill fires, so a clear that the skill sets off over the
    // same tiles won't fire them again.
    for (Tile* tile : tiles) tile->SetIsClear(true);
    for (Tile* tile : firing) tile->Skill()->Activate(player, tile);
}

void ActionCount::Init(int uses, Action onEnded) {
    count = uses;
    onEnd = std::move(onEnded);
}

void ActionCount::Act(Player&) {
    if (IsRunning() && --count == 0) RunOnce(onEnd);
}

void ActionFirewall::Init(const SkillData& firingSkill, float seconds) {
    skill = &firingSkill;
    duration = seconds;
    time = 0;
    value = 1;
}

void ActionFirewall::Update(float deltaTime) {
    if (!IsRunning()) return;
    time += deltaTime;
    if (time >= duration) Act(*player);
}

void ActionFirewall::IncrValue() {
    if (!IsRunning()) return;
    time = 0;
    // The line starts at 1, so with a `maxValue` of 6 the fifth push fires the skill.
    if (++value >= maxValue) Act(*player);
}

void ActionFirewall::Act(Player& owner) {
    if (!IsRunning()) return;
    skill->Activate(owner, nullptr);
    skill = nullptr;
    value = 0;
}

void ActionQueue::Drain(Player& player) {
    while (!actions.empty()) {
        const std::unique_ptr<FieldAction> action = std::move(actions.front());
        // Taken off before it acts, so that `Act` can enqueue freely.
        actions.pop_front();
        action->Act(player);
    }
}
