/*
 * Greys the local board at the start, then turns every fifth clear at the top combo step into a
 * medal.
 */
#include "matchflow/events/modes/tasks/TrialOfficeMayhem.h"

#include "match/skills/SkillReader.h"

void TrialOfficeMayhem::Parameters(SkillReader& r) {
    r("winMedals", winMedals)("maxMedals", maxMedals);
}

void TrialOfficeMayhem::OnFieldInit(Field& field) {
    if (!IsLocal(field)) return;
    for (Tile* tile : field.Tiles()) tile->SetGray(true);
    tilesCount = 0;
}

void TrialOfficeMayhem::OnFieldClearTiles(Field& field, const TileList&) {
    if (!IsLocal(field) || field.GetPlayer().AccuracyModifierIdx() != TOP_COMBO_STEP) return;
    // Counts clears, not tiles: the fifth one resets the count.
    if (++tilesCount < CLEARS_PER_MEDAL) return;
    tilesCount = 0;
    ++medalsCount;
}
