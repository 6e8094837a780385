/*
 * Places a basket on each board and treats its skill as a tap. The player's timer tells a full
 * basket from an empty one: a tap while it runs lowers the combo, and any other raises it,
 * restarts the timer and marks new flowers. Flowers score when they are cleared.
 */
#include "matchflow/events/modes/pieces/TrialSpring.h"

#include "engine/base/Random.h"
#include "match/skills/SkillReader.h"

void TrialSpring::Parameters(SkillReader& r) {
    r("elementBasket", elementBasket)("skillBasket", skillBasket)("minTime", minTime)("maxTime", maxTime);
    r("scoreRatio", scoreRatio)("winMedals", winMedals);
}

void TrialSpring::OnFieldInit(Field& field) {
    for (Tile* tile : GetPedestal(field)) SetPiece(*tile, elementBasket, skillBasket);
}

void TrialSpring::OnSkillActivated(const SkillData& skill, Player& player) {
    if (&skill != skillBasket) return;
    // A tap that comes too early leaves the timer running as it was.
    if (player.basketTimer.IsRunning()) return player.DecrAccuracyModifier();
    player.IncrAccuracyModifier();
    ResetTimer(player);
    CreateFlowers(player.field);
}

void TrialSpring::ResetTimer(Player& player) {
    if (player.IsLocal()) onBasketChange(false);
    // The callback holds the mode and the player by reference, so both must outlive a running
    // timer.
    player.basketTimer.Start(Random::Range(minTime, maxTime), [this, &player] {
        if (player.IsLocal()) onBasketChange(true);
    });
}

void TrialSpring::CreateFlowers(Field& field) {
    TileList candidates = field.Select(&Tile::IsSimple);
    // Take removes each pick, so no tile is chosen twice. With two simple tiles left, only two
    // become flowers.
    for (int i = 0; i < FLOWERS_PER_BASKET && !candidates.empty(); ++i) Random::Take(candidates)->SetIsFlower(true);
}

void TrialSpring::OnFieldClearTiles(Field& field, const TileList& clearTiles) {
    Player& player = field.GetPlayer();
    const auto flowers = static_cast<int>(std::ranges::count_if(clearTiles, &Tile::IsFlower));
    // Rounded, where AddComboScore truncates.
    player.AddScore(RoundToInt(player.AccuracyModifier() * static_cast<float>(scoreRatio * flowers)));
    CountMedals(player, flowers);
}
