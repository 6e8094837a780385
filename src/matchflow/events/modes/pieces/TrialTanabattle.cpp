/*
 * Sets one special tile in each column of the local board, then at idle clears the columns whose
 * tile has reached the bottom. When none is left, the next fill sets a new row of them. The second
 * mode adds a score through the OnEventTilesClear hook.
 */
#include "matchflow/events/modes/pieces/TrialTanabattle.h"

#include "match/skills/SkillReader.h"

void TrialTanabattle::Parameters(SkillReader& r) {
    r("element", element);
}

void TrialTanabattle::OnFieldInit(Field& field) {
    if (IsLocal(field)) InitTiles(field);
}

void TrialTanabattle::InitTiles(Field& field) const {
    // Starting at row 1 keeps a new tile off the bottom, where the next idle would clear it at
    // once.
    for (int x = 0; x < Field::size.x; ++x) PlacePiece(field, x, 1, element);
    field.RemoveDeadlock();
}

void TrialTanabattle::OnFieldIdle(Field& field) {
    TileList cleared;
    for (int x = 0; x < Field::size.x; ++x) {
        Tile& bottom = *field.GetTile(x, 0);
        if (bottom.Element() != element) continue;
        std::ranges::copy(GetColumnBlast(field, bottom), std::back_inserter(cleared));
        // Counts columns, while the hook below runs once: three columns add 3 here but give one
        // burst of fireworks.
        ++medalsCount;
    }
    if (cleared.empty()) return;
    field.ClearActions().Enqueue(ActionClear(std::move(cleared)));
    OnEventTilesClear(field);
}

void TrialTanabattle::OnEventTilesClear(Field&) {
    onFireworks();
}

void TrialTanabattle::OnFieldFillTiles(Field& field) {
    if (IsLocal(field) && CountOf(field.Tiles(), element) == 0) InitTiles(field);
}

void TrialTanabattle::OnFieldCleanupDone(Field& field) {
    if (IsLocal(field)) onFireworks();
}

void TrialLeafFall::Parameters(SkillReader& r) {
    // The base must still run, as it reads the element.
    TrialTanabattle::Parameters(r);
    r("matchScore", matchScore);
}

void TrialLeafFall::OnEventTilesClear(Field& field) {
    TrialTanabattle::OnEventTilesClear(field);
    AddComboScore(field.GetPlayer(), matchScore);
}
