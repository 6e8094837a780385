/*
 * Drives a cycle on the local board. Pumpkins that reach the bottom are cleared at idle, the clear
 * notes how many candies they owe, and the next fill places those candies. Clearing candies
 * scores, and a fill also adds a pumpkin when both kinds run low.
 */
#include "matchflow/events/modes/pieces/TrialHalloween.h"

#include "core/services/SfxPlayer.h"
#include "match/skills/SkillReader.h"

namespace {

/// Pumpkins and candies arrive in the top three rows.
constexpr int ARRIVAL_ROW = Field::size.y - 3;

}  // namespace

void TrialHalloween::Parameters(SkillReader& r) {
    r("candySkill", candySkill)("elementPumpkin", elementPumpkin)("elementCandy", elementCandy);
    r("matchScore", matchScore)("minPumpkinsCount", minPumpkinsCount)("minCandiesCount", minCandiesCount);
    r("candiesPerPumpkin", candiesPerPumpkin)("pumpkinSoundAsset", pumpkinSoundAsset);
}

void TrialHalloween::OnFieldInit(Field& field) {
    if (!IsLocal(field)) return;
    for (int i = 0; i < minPumpkinsCount; ++i) AddPumpkin(field);
    candiesNeeded = 0;
}

void TrialHalloween::AddPumpkin(Field& field) const {
    PlacePiece(field, std::nullopt, ARRIVAL_ROW, elementPumpkin);
}

void TrialHalloween::AddCandy(Field& field) const {
    PlacePiece(field, std::nullopt, ARRIVAL_ROW, elementCandy, candySkill);
}

TileList TrialHalloween::GetClearPumpkins(const Field& field) const {
    TileList pumpkins;
    for (int x = 0; x < Field::size.x; ++x) {
        // Climbs from the bottom row and stops at the first other tile: with pumpkins in rows 0, 1
        // and 3, it takes 0 and 1.
        for (int y = 0; y < Field::size.y && field.GetTile(x, y)->Element() == elementPumpkin; ++y) {
            pumpkins.push_back(field.GetTile(x, y));
        }
    }
    return pumpkins;
}

void TrialHalloween::OnFieldIdle(Field& field) {
    // No check for the local board is needed, as the mode puts pumpkins on no other.
    TileList pumpkins = GetClearPumpkins(field);
    if (pumpkins.empty()) return;
    field.ClearActions().Enqueue(ActionClear(std::move(pumpkins)));
    SfxPlayer::Instance().PlaySound(pumpkinSoundAsset);
}

void TrialHalloween::OnFieldClearTiles(Field& field, const TileList& clearTiles) {
    if (!IsLocal(field)) return;
    // Set before the early return, because pumpkins can burst without a candy in the same clear.
    // Two pumpkins at 3 candies each make 6.
    candiesNeeded = CountOf(clearTiles, elementPumpkin) * candiesPerPumpkin;
    const int candies = CountOf(clearTiles, elementCandy);
    if (candies == 0) return;
    medalsCount += candies;
    AddComboScore(field.GetPlayer(), candies * matchScore);
    SfxPlayer::Instance().PlayGoldSpent();
}

void TrialHalloween::OnFieldFillTiles(Field& field) {
    if (!IsLocal(field)) return;
    // Counts down to zero, so a later fill does not place the same candies again. They go in
    // before the count below, which therefore includes them.
    for (; candiesNeeded > 0; --candiesNeeded) AddCandy(field);
    const TileList& tiles = field.Tiles();
    // Both must be short: with minimums of 2 and 3, a board with 1 pumpkin and 3 candies gets
    // nothing. At most one pumpkin is added per fill.
    if (CountOf(tiles, elementPumpkin) < minPumpkinsCount && CountOf(tiles, elementCandy) < minCandiesCount) {
        AddPumpkin(field);
    }
}
