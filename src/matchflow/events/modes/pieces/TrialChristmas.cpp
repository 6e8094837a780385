/*
 * Runs the presents of the local board. InitPresents sets them out, and OnFieldIdle pays for
 * prizes on the bottom row and queues their removal. Gold and chips gather in fields of their own
 * until AddReward hands them over with the medals.
 */
#include "matchflow/events/modes/pieces/TrialChristmas.h"

#include "core/player/GameReward.h"
#include "match/skills/SkillReader.h"

void TrialChristmas::Parameters(SkillReader& r) {
    r("goldPerTile", goldPerTile)("chipsPerTile", chipsPerTile)("medalsPerTile", medalsPerTile);
    r("elementChip", elementChip)("elementCoal", elementCoal)("elementCredit", elementCredit);
    r("elementMedal", elementMedal)("elementRocket", elementRocket);
    r("elementPresent", elementPresent)("skillPresent", skillPresent);
}

void TrialChristmas::OnFieldInit(Field& field) {
    if (!IsLocal(field)) return;
    rewardGold = rewardChips = 0;
    InitPresents(field);
}

void TrialChristmas::InitPresents(Field& field) const {
    // Row 0 is allowed here. A column without a simple tile gets no present.
    for (int x = 0; x < Field::size.x; ++x) PlacePiece(field, x, 0, elementPresent, skillPresent);
    // The presents replace ordinary tiles, which may have been the last possible move.
    field.RemoveDeadlock();
}

bool TrialChristmas::IsPrize(const Tile& tile) const {
    // Coal is a prize that pays nothing, but it must be listed so that it too is removed at the
    // bottom.
    const auto prizes = {elementChip, elementCoal, elementCredit, elementMedal, elementRocket};
    return std::ranges::count(prizes, tile.Element()) > 0;
}

void TrialChristmas::OnFieldIdle(Field& field) {
    if (!IsLocal(field)) return;
    const TileList landed = field.Select([this](const Tile& tile) { return tile.Position().y == 0 && IsPrize(tile); });
    if (landed.empty()) return;

    // Pay depends on the landed tiles alone: with `chipsPerTile` at 5, two chips on the bottom row
    // add 10. A prize higher up in a rocket's column earns nothing here.
    rewardChips += chipsPerTile * CountOf(landed, elementChip);
    rewardGold += goldPerTile * CountOf(landed, elementCredit);
    medalsCount += medalsPerTile * CountOf(landed, elementMedal);
    if (CountOf(landed, elementRocket) > 0) onFireworks();

    TileList cleared;
    for (Tile* prize : landed) {
        const bool isRocket = prize->Element() == elementRocket;
        // A column has one bottom tile, so the blasts of two rockets cannot overlap and no tile is
        // listed twice.
        std::ranges::copy(isRocket ? GetColumnBlast(field, *prize) : TileList{prize}, std::back_inserter(cleared));
    }
    field.ClearActions().Enqueue(ActionClear(std::move(cleared)));
}

void TrialChristmas::OnFieldFillTiles(Field& field) {
    const auto isLeft = [this](const Tile* tile) { return tile->Element() == elementPresent || IsPrize(*tile); };
    // A new set waits until both presents and prizes are gone, so one prize still on its way down
    // holds it back.
    if (IsLocal(field) && std::ranges::none_of(field.Tiles(), isLeft)) InitPresents(field);
}

void TrialChristmas::AddReward(GameReward& reward) {
    reward.AddCurrency(Currency::Type::GOLD, rewardGold);
    reward.AddCurrency(Currency::Type::CHIPS, rewardChips);
    TrialMode::AddReward(reward);
}
