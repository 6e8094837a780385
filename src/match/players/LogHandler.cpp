#include "match/players/LogHandler.h"

#include <algorithm>
#include <numeric>

#include "core/definitions/ElementData.h"
#include "core/player/Hero.h"
#include "engine/base/Random.h"
#include "match/GamePlay.h"
#include "match/skills/SkillData.h"

namespace {

/// The accuracy is met over blocks of this many tries.
constexpr int BLOCK_TRIES = 100;
/// Longer than any match, and short enough for a `TimeSpan` whatever a record claims.
constexpr float MAX_DELAY_SECONDS = 3600;

const ElementData* ElementOf(const TileList& group) {
    return group.front()->Element();
}

}  // namespace

void LogHandler::Init() {
    actionDelays.clear();
    matchTries = 0;
    matchSuccess = 0;
    if (!player.GetLog()) return;
    matchNeeded = RoundToInt(Clamp01(player.GetLog()->accuracy) * BLOCK_TRIES);
    AddNextTurn();
}

void LogHandler::Update() {
    if (!player.GetLog() || GamePlay::Instance().TimeElapsed() < nextTurn) return;
    HandleTurn();
    AddNextTurn();
}

void LogHandler::AddNextTurn() {
    // Drawing from below the recorded average while slow, and from above it while fast, steers the mean towards it.
    const GameLog::ActionDelay& recorded = player.GetLog()->actionDelay;
    const float delay = recorded.avg < GetAvgActionDelay() ? Random::Range(recorded.min, recorded.avg)
                                                           : Random::Range(recorded.avg, recorded.max);
    actionDelays.push_back(delay);
    const GamePlay& game = GamePlay::Instance();
    nextTurn =
        delay > 0 ? game.TimeElapsed() + TimeSpan::FromSeconds(std::min(delay, MAX_DELAY_SECONDS)) : game.Timer();
}

float LogHandler::GetAvgActionDelay() const {
    if (actionDelays.empty()) return 0;
    return std::accumulate(actionDelays.begin(), actionDelays.end(), 0.0f) / static_cast<float>(actionDelays.size());
}

void LogHandler::HandleTurn() {
    if (!CanMatch()) return Miss();
    if (!TrySkill()) TapGroup();
}

bool LogHandler::CanMatch() {
    const float chance = static_cast<float>(matchNeeded - matchSuccess) / static_cast<float>(BLOCK_TRIES - matchTries);
    if (++matchTries == BLOCK_TRIES) matchTries = matchSuccess = 0;
    const bool isSuccess = Random::Value() <= chance;
    if (isSuccess) ++matchSuccess;
    return isSuccess;
}

void LogHandler::Miss() {
    for (Tile* tile : player.field.Select(&Tile::IsSimple)) {
        if (Count(player.field.GetTilesGroup(*tile)) < Field::GROUP_SIZE) return tile->Click(false);
    }
}

bool LogHandler::TrySkill() {
    TileList waiting = player.field.Select(
        [](const Tile& tile) { return tile.HasFiringSkill() && !tile.Skill()->ignoreByLogHandler; });
    std::ranges::stable_sort(waiting, Tile::SortBySkillTime);
    const auto chosen = std::ranges::find_if(waiting, [&](const Tile* tile) { return WantsToFire(*tile); });
    if (chosen == waiting.end()) return false;
    (*chosen)->Click(false);
    return true;
}

bool LogHandler::WantsToFire(const Tile& tile) const {
    const GameLog& log = *player.GetLog();
    for (const Hero* hero : player.Heroes()) {
        if (hero->Skill() != tile.Skill() || hero->MaxEnergy() <= 0) continue;
        // The bot's record lists the player's heroes and not its own.
        const auto entry = std::ranges::find(log.heroes, hero->Id(), &GameLog::Hero::id);
        return (entry == log.heroes.end() ? 1 : entry->bonusRate) > Random::Value();
    }
    // A basket never leaves the board: a ghost who also tapped it empty would do nothing else all match.
    if (player.basketTimer.IsRunning()) return false;
    return GamePlay::Instance().Trial() && tile.Element()->canClick && Random::Value() < log.accuracy;
}

void LogHandler::TapGroup() {
    const Groups groups = player.field.GetGroups();
    if (groups.empty()) return;
    // The recorded size if there is such a group, else the next larger, else the largest.
    const int largest = Count(std::ranges::max(groups, {}, &TileList::size));
    const int wanted = std::min(RoundToInt(player.GetLog()->avgGroup), largest);
    int size = largest;
    for (const TileList& group : groups) {
        if (Count(group) >= wanted) size = std::min(size, Count(group));
    }

    Groups candidates = groups;
    std::erase_if(candidates, [&](const TileList& group) { return Count(group) != size; });
    TryMatches(candidates);
}

void LogHandler::TryMatches(const Groups& candidates) {
    // A lone choice is taken without a draw, so that a replay of the match draws the same numbers.
    const auto tap = [](const TileList& group) { group.front()->Click(false); };
    if (candidates.size() == 1) return tap(candidates.front());
    Groups own = candidates;
    std::erase_if(own, [&](const TileList& group) { return !player.HasHeroOf(ElementOf(group)); });
    if (own.size() == 1) return tap(own.front());
    if (const Hero* hero = GetMaxPowerHero(own)) {
        std::erase_if(own, [&](const TileList& group) { return ElementOf(group) != hero->Element(); });
    }
    tap(Random::Pick(own.empty() ? candidates : own));
}

const Hero* LogHandler::GetMaxPowerHero(const Groups& groups) const {
    const Hero* best = nullptr;
    for (const Hero* hero : player.Heroes()) {
        if (hero->MaxEnergy() <= 0 || std::ranges::find(groups, hero->Element(), ElementOf) == groups.end()) continue;
        if (!best || hero->EnergyRate() > best->EnergyRate()) best = hero;
    }
    return best;
}
