/*
 * Creates, advances and stores the notebook's tasks. Draw turns a definition into a task by
 * picking one of its goals at random, and for element tasks an element too. CountMatch then
 * translates a match's statistics into calls of AddCount, which holds the count at the goal. Title
 * and Progress derive what is displayed from the type, goal, element and count.
 */
#include "seasonpass/notebook/NotebookTask.h"

#include <algorithm>

#include "core/GameData.h"
#include "engine/assets/TextTable.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Record.h"
#include "match/record/GameStatistics.h"

void NotebookReward::Fields(Record& r) {
    r("itemId", itemId)("count", count);
}

void NotebookTask::Data::Fields(Record& r) {
    r("type", type)("values", values);
    // Draw picks its goal from this list, so a definition without values is refused here.
    if (values.empty()) r.Fail("a task needs a goal");
}

NotebookTask NotebookTask::Draw(const Data& data, const NotebookReward& reward, bool isTutorial) {
    NotebookTask task;
    task.type = data.type;
    task.reward = reward;
    task.isTutorial = isTutorial;
    task.goal = Random::Pick(data.values);
    if (task.type == Type::USE_ELEMENT_TILES) task.id = Random::Pick(GameData::Instance().elements)->Id();
    return task;
}

std::string NotebookTask::Title() const {
    const auto idx = static_cast<size_t>(type);
    // A negative number becomes a huge one in the cast, so this one test catches stored types on
    // both sides of the range.
    if (idx >= std::size(TYPE_NAMES)) return {};
    const ElementData* element = GameData::Instance().FindElement(id.value_or(""));
    return Tr(Format("Heropass.{}", TYPE_NAMES[idx]), goal, element ? element->DisplayName() : "");
}

float NotebookTask::Progress() const {
    // A goal of 0 counts as full, which agrees with IsDone and avoids a division by zero.
    return goal > 0 ? Fraction(count, goal) : 1;
}

void NotebookTask::AddCount(int delta) {
    prevCount = count;
    // Adds no more than is missing: at 8 of 10, a delta of 5 adds only 2.
    count += std::min(delta, goal - count);
}

void NotebookTask::CountMatch(const GameStatistics& stats, bool isVictory) {
    const auto countIf = [this](bool isMet) {
        if (isMet) AddCount(1);
    };
    switch (type) {
        case Type::USE_SKILL:
            for (const GameStatistics::Hero& hero : stats.heroes) AddCount(hero.skillCount);
            return;
        case Type::USE_TOTAL_TILES: return AddCount(stats.TilesCount());
        case Type::USE_ELEMENT_TILES: return AddCount(stats.TilesCount(id.value_or("")));
        case Type::TOTAL_SCORE: return AddCount(stats.LastScore());
        case Type::TOTAL_GAMES: return AddCount(1);
        case Type::WIN_TOTAL_GAMES: return countIf(isVictory);
        // The accuracy types count matches, and the bound itself is enough: 0.47 advances the 40
        // and 45 types by one, but not the 50.
        case Type::PLAY_ACCURACY_40: return countIf(stats.Accuracy() >= 0.40f);
        case Type::PLAY_ACCURACY_45: return countIf(stats.Accuracy() >= 0.45f);
        case Type::PLAY_ACCURACY_50: return countIf(stats.Accuracy() >= 0.50f);
        // A match has no part in this type, which advances with hero upgrades.
        case Type::LEVEL_UP: return;
    }
}

void NotebookTask::Fields(Record& r) {
    r("type", type)("id", id)("goal", goal)("count", count);
    r("isTaken", isTaken)("Reward", reward)("isTutorial", isTutorial);
    // Stored, but a task read back starts its next advance from nothing.
    if (r.IsReading())
        prevCount = 0;
    else
        r("prevCount", prevCount);
}
