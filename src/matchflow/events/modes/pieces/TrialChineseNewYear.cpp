/*
 * Turns big clears into firecrackers in two steps: the clear raises a flag for its board, and the
 * next fill spends it. Firecrackers still on the board at cleanup are set off, and score through
 * OnSkillActivated like the others.
 */
#include "matchflow/events/modes/pieces/TrialChineseNewYear.h"

#include "match/skills/SkillData.h"
#include "match/skills/SkillReader.h"

void TrialChineseNewYear::Parameters(SkillReader& r) {
    r("matchScore", matchScore)("skillFirecracker", skillFirecracker);
}

void TrialChineseNewYear::OnFieldInit(Field& field) {
    needFirecracker = {};
    if (IsLocal(field)) skillFirecracker->Init(field.GetPlayer());
}

void TrialChineseNewYear::OnFieldClearTiles(Field& field, const TileList& clearTiles) {
    // Assigned, not accumulated: 11 tiles raise the flag, but a clear of 5 before the fill lowers
    // it again.
    needFirecracker[field.GetPlayer()] = Count(clearTiles) >= BIG_CLEAR;
}

void TrialChineseNewYear::OnFieldFillTiles(Field& field) {
    Player& player = field.GetPlayer();
    // The exchange lowers the flag as it reads it, so one clear cannot earn two firecrackers.
    if (std::exchange(needFirecracker[player], false)) skillFirecracker->Add(player);
}

void TrialChineseNewYear::OnFieldCleanupStart(Field& field) {
    TileList firecrackers = field.Select([this](const Tile& tile) { return tile.Skill() == skillFirecracker; });
    std::ranges::sort(firecrackers, Tile::SortByPosition);
    // One action for each firecracker, in order of position, rather than a single clear of them
    // all.
    for (Tile* tile : firecrackers) field.ClearActions().Enqueue(ActionClear(*tile));
}

void TrialChineseNewYear::OnSkillActivated(const SkillData& skill, Player& player) {
    if (&skill != skillFirecracker) return;
    CountMedals(player);
    AddComboScore(player, matchScore);
}

void TrialChineseNewYear::AddReward(GameReward& reward) {
    AddMedals(reward, medalsCount);
}
