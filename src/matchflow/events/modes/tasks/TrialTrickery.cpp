/*
 * Keeps one target for the local player: clears of its colour lower the count, and at zero a medal
 * is added and another target drawn. Surplus tiles are not carried over.
 */
#include "matchflow/events/modes/tasks/TrialTrickery.h"

#include <numeric>

#include "engine/base/Random.h"
#include "match/skills/SkillReader.h"

void TrialTrickery::Parameters(SkillReader& r) {
    r("minCount", minCount)("maxCount", maxCount)("tiles", tiles);
}

void TrialTrickery::OnFieldInit(Field& field) {
    if (!IsLocal(field)) return;
    target = {};
    InitTiles();
}

void TrialTrickery::InitTiles() {
    std::vector<const ElementData*> colors = tiles;
    // Leaving out the last colour forces a change, so `tiles` must offer a second one.
    std::erase(colors, target.tile);
    target.tile = Random::Pick(colors);
    target.count = DrawBetween(minCount, maxCount);

    std::vector<int> toys(TOYS_COUNT);
    std::iota(toys.begin(), toys.end(), 0);
    std::erase(toys, target.toy);
    target.toy = Random::Pick(toys);
}

void TrialTrickery::OnFieldClearTiles(Field& field, const TileList& clearTiles) {
    if (!IsLocal(field)) return;
    target.count -= CountOf(clearTiles, target.tile);
    if (target.count <= 0) {
        ++medalsCount;
        InitTiles();
    }
    onTargetChange();
}
