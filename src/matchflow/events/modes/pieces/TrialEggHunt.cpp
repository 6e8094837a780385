/*
 * Hides eggs in four bushes near the corners of each board and pays for them as the bushes are
 * cleared. When a board comes to rest with no eggs left, all four bushes are set again.
 */
#include "matchflow/events/modes/pieces/TrialEggHunt.h"

#include "engine/base/Random.h"
#include "match/skills/SkillReader.h"

void TrialEggHunt::Parameters(SkillReader& r) {
    r("element", element)("elementEgg", elementEgg)("skill", skill)("scoreBonus", scoreBonus);
    r("tileEffect1Asset", tileEffect1Asset)("tileEffect2Asset", tileEffect2Asset);
}

void TrialEggHunt::ResetBushes(Field& field) const {
    // Each Take removes its number, so the four draws use up the list and always hide 0 + 0 + 1 +
    // 2 = 3 eggs.
    std::vector<int> eggs{0, 0, 1, 2};
    for (const int x : {1, Field::size.x - 2}) {
        for (const int y : {1, Field::size.y - 2}) AssignBush(*field.GetTile(x, y), Random::Take(eggs));
    }
    // The bushes may have taken the place of the last group.
    field.RemoveDeadlock();
}

void TrialEggHunt::AssignBush(Tile& tile, int count) const {
    SetPiece(tile, count == 0 ? element : elementEgg, skill);
    tile.SetBombCount(count);
}

void TrialEggHunt::OnFieldIdle(Field& field) {
    if (std::ranges::none_of(field.Tiles(), [this](const Tile* tile) { return HasEggs(*tile); })) ResetBushes(field);
}

void TrialEggHunt::OnFieldClearTiles(Field& field, const TileList& clearTiles) {
    for (Tile* tile : clearTiles) {
        if (!HasEggs(*tile)) continue;
        const int eggs = tile->BombCount();
        tile->PlayEffect(eggs == 1 ? tileEffect1Asset : tileEffect2Asset);
        CountMedals(field.GetPlayer(), eggs);
        // The combo plays no part: with a bonus of 50, a bush of two eggs scores 100.
        field.GetPlayer().AddScore(scoreBonus * eggs);
    }
}
