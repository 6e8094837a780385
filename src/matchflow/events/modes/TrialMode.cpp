/*
 * Implements what the event modes have in common. Fields reads the shared part of an entry and
 * then hands over to the mode's own Parameters. The rest are small helpers that choose tiles,
 * place pieces, and turn counts into score or medals.
 */
#include "matchflow/events/modes/TrialMode.h"

#include "core/GameData.h"
#include "core/player/GameReward.h"
#include "engine/base/Random.h"
#include "match/skills/SkillReader.h"

void TrialMode::Fields(Record& r) {
    TrialData::Fields(r);
    arena = Art("stage");
    banner = Art("banner");
    r("medalsRatio", medalsRatio)("tallyIcon", tallyIcon);
    const GameData& gameData = GameData::Instance();
    // The reader wraps the same record, so a mode's own parameters stand beside the shared ones in
    // its entry.
    SkillReader reader(r, gameData, gameData.skills);
    Parameters(reader);
}

void TrialMode::AddReward(GameReward& reward) {
    // Rounds to the nearest medal: a ratio of 0.4 and a count of 7 give 2.8, so 3 medals.
    AddMedals(reward, RoundToInt(medalsRatio * static_cast<float>(medalsCount)));
}

void TrialMode::CountMedals(const Player& player, int count) {
    if (player.IsLocal()) medalsCount += count;
}

void TrialMode::AddMedals(GameReward& reward, int count) {
    reward.AddCurrency(Currency::Type::MEDALS, count);
}

void TrialMode::AddComboScore(Player& player, int points) {
    player.AddScore(TruncateToInt(player.AccuracyModifier() * static_cast<float>(points)));
}

int TrialMode::CountOf(const TileList& tiles, const ElementData* element) {
    return static_cast<int>(std::ranges::count(tiles, element, &Tile::Element));
}

int TrialMode::DrawBetween(int min, int max) {
    // The upper bound of Random::Range is exclusive for integers, hence the + 1.
    return Random::Range(min, max + 1);
}

TileList TrialMode::GetPedestal(const Field& field) {
    return field.Select([](const Tile& tile) {
        const Vec2i at = tile.Position();
        return std::abs(at.x - Field::size.x / 2) <= 1 && at.y <= 1;
    });
}

TileList TrialMode::GetColumnBlast(const Field& field, Tile& piece) {
    return field.Select([&](const Tile& tile) {
        // The piece is taken even if it is not clearable itself. The test ignores height, so the
        // piece must be at the bottom for the blast to be what lies above it.
        return &tile == &piece || (tile.Position().x == piece.Position().x && tile.IsClearable());
    });
}

void TrialMode::SetPiece(Tile& tile, const ElementData* element, const SkillData* skill) {
    tile.SetElement(element);
    tile.AssignSkill(skill);
}

void TrialMode::PlacePiece(Field& field, std::optional<int> column, int minRow, const ElementData* element,
                           const SkillData* skill) {
    const TileList candidates = field.Select([&](const Tile& tile) {
        const Vec2i at = tile.Position();
        // Without a column, value_or compares the tile's x with itself, which lets every column
        // through.
        return tile.IsSimple() && at.y >= minRow && at.x == column.value_or(at.x);
    });
    if (!candidates.empty()) SetPiece(*Random::Pick(candidates), element, skill);
}
