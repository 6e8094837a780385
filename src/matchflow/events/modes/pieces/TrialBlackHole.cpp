/*
 * Keeps a charge on one tile of each board, in that tile's bomb count. Each hero skill adds
 * charges and then activates the hole's skill on the tile. A count that is no longer positive
 * afterwards means that the hole has gone off, which scores.
 */
#include "matchflow/events/modes/pieces/TrialBlackHole.h"

#include "core/definitions/TierData.h"
#include "core/player/Hero.h"
#include "match/skills/SkillData.h"
#include "match/skills/SkillReader.h"

namespace {

constexpr int MAX_LOCAL_CHARGES = 3;

/// The device's heroes count with the ranks that they have gained, and a ghost's with the tier they were born in.
int GetCharges(const Hero& hero, const Player& player) {
    // Rarity counts from zero: 1 gives 2 charges, while 3 would give 4 and is held at 3.
    if (player.IsLocal()) return std::min(static_cast<int>(hero.Rank().rarity) + 1, MAX_LOCAL_CHARGES);
    return static_cast<int>(hero.Data().tier->rarity) + 1;
}

}  // namespace

void TrialBlackHole::Parameters(SkillReader& r) {
    r("matchScore", matchScore)("skillBlackHole", skillBlackHole);
}

void TrialBlackHole::OnFieldInit(Field& field) {
    skillBlackHole->Init(field.GetPlayer());
    // Init must come first, since the search relies on a tile that already carries the skill.
    holes[field.GetPlayer()] = *std::ranges::find(field.Tiles(), skillBlackHole, &Tile::Skill);
}

void TrialBlackHole::OnSkillActivated(const SkillData& skill, Player& player) {
    const Hero* hero = player.FindHero(&skill);
    if (!hero) return;
    Tile& hole = *holes[player];
    hole.SetBombCount(hole.BombCount() + GetCharges(*hero, player));
    skillBlackHole->Activate(player, &hole);
    if (hole.BombCount() > 0) return;
    CountMedals(player);
    AddComboScore(player, matchScore);
}
