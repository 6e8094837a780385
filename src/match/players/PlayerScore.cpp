// What destroyed tiles are worth, in score and in hero energy.

#include <algorithm>

#include "core/GameData.h"
#include "core/UserData.h"
#include "match/GamePlay.h"
#include "match/players/Player.h"
#include "match/players/PveRule.h"
#include "match/skills/SkillData.h"
#include "matchflow/events/TrialData.h"
#include "matchflow/tutorial/Tutorial.h"

namespace {

constexpr int SMALL_GROUP = 3;
constexpr int HUGE_GROUP = 9;
/// Heroes attack on a group of at least this many tiles of their colour.
constexpr int ATTACK_GROUP = 3;

// The campaign's rules.
constexpr float SMALL_GROUP_ENEMY_SHARE = 0.5f;
// Indexed by the rarity's number, so the entries must keep the order of the enum and cover all its
// values. A 0 pays nothing, as AddScore returns early on it.
constexpr int SKILL_ENEMY_POINTS_BY_RARITY[] = {5000, 10000, 15000, 20000, 0};
constexpr float HIGH_COMBO = 4;

// Gives 0.12 for up to 3 tiles, 0.3 for 4 to 8, and 0.48 from 9 on.
float GetGroupFactor(int count) {
    if (count <= SMALL_GROUP) return 0.12f;
    return count < HUGE_GROUP ? 0.3f : 0.48f;
}

}  // namespace

// Splits the clear by element and pays each colour as a group of its own: four tiles of one colour
// and two of another earn the factors 0.3 and 0.12, not that of a group of six.
void Player::OnTilesDestroyed(const TileList& tiles) {
    if (GamePlay::Instance().IsPreload()) return;
    stats.clearGroups.push_back(Count(tiles));
    // Decided once for the whole clear. When it is false the tiles are still counted and still
    // give energy; only the score is withheld.
    const bool isScoring = !IsUnder(PveRule::ONLY_HIGH_COMBO_SCORES, *this) || AccuracyModifier() >= HIGH_COMBO;
    for (const ElementData* element : GameData::Instance().elements) {
        TileList group = tiles;
        std::erase_if(group, [&](const Tile* tile) { return tile->Element() != element; });
        if (group.empty()) continue;
        stats.tilesCount[element] += Count(group);
        if (isScoring) AddScore(group);
        AddEnergy(group);
    }
    if (IsLocal()) AnnounceClear(tiles);
    if (IsUnder(PveRule::SKILLS_PAY_ENEMY, *this)) PayForSkillTiles(tiles);
    onTilesDestroyed(Count(tiles));
}

void Player::AddScore(const TileList& tiles) {
    const GamePlay& game = GamePlay::Instance();
    // After the match has stopped running, tiles still score but the heroes no longer attack.
    if (game.IsRunning() && Count(tiles) >= ATTACK_GROUP) PlayAttack(tiles.front()->Element());

    float sum = GetTilesScore(tiles);
    if (!IsLocal() && game.Trial()) sum *= game.Trial()->EnemyScoreModifier();
    AddScore(RoundToInt(sum));
    if (Count(tiles) <= SMALL_GROUP && IsUnder(PveRule::SMALL_GROUPS_PAY_ENEMY, *this)) {
        // The enemy's half comes on top: for a sum of 100 the player keeps 100 and the enemy gets
        // 50.
        enemy->AddScore(RoundToInt(sum * SMALL_GROUP_ENEMY_SHARE), true);
    }
}

float Player::GetTilesScore(const TileList& tiles) const {
    const float groupFactor = GetGroupFactor(Count(tiles));
    const float power = Strength() + 1;
    float sum = 0;
    for (const Tile* tile : tiles) {
        // A tile's own multiplier replaces the player's bonus for simple tiles; the two do not
        // stack.
        const float tileBonus = tile->ScoreBonus() > 1 ? tile->ScoreBonus() : simpleTileScoreBonus.Value();
        const float points = static_cast<float>(tile->ScoreValue()) + groupFactor * tileBonus * power;
        // Example: a tile value of 10, strength 99, a group of three and no bonuses give 10 + 0.12
        // * 100 = 22, or 44 at a combo of 2. The share of the current score is added outside the
        // multipliers.
        sum += points * scoreBonus.Value() * AccuracyModifier() + tile->ScoreRatio() * static_cast<float>(score);
    }
    return sum;
}

void Player::PlayAttack(const ElementData* element) {
    for (Hero* hero : heroes) {
        if (hero->Element() != element) continue;
        hero->PlayMove();
        const float shakeDelay = hero->Data().attackArenaShakeDelay;
        if (shakeDelay >= 0) GamePlay::Instance().View().ShakeArenaSoft(shakeDelay);
    }
}

void Player::AddScore(int value, bool isStolen) {
    if (value == 0) return;
    if (value < 0) {
        // With a shield of 30, a loss of 50 leaves -20: the shield becomes 0 and 20 points are
        // lost. With a shield of 80 the loss becomes 0, and listeners are still told.
        const int shieldLeft = scoreShield + value;
        scoreShield = std::max(shieldLeft, 0);
        value = std::min(shieldLeft, 0);
    }
    // The enemy gets a copy, and this side keeps its points. If both bonuses run, neither copies,
    // which also keeps the two calls from feeding each other forever.
    if (value > 0 && enemy && enemy->stealBonus.IsRunning() && !stealBonus.IsRunning()) enemy->AddScore(value);
    // A ghost's record is another player's data, and may ask for more points than an int holds.
    score = std::max(TruncateToInt(static_cast<double>(score) + value), 0);
    onScoreChange(score, value, isStolen);
}

void Player::AddEnergy(const TileList& tiles) {
    if (!GamePlay::Instance().IsRunning() || isEPM_Blocked) return;
    for (Hero* hero : heroes) {
        // Relies on a group that is not empty and has a single colour, as OnTilesDestroyed builds
        // it.
        if (hero->Element() != tiles.front()->Element() || hero->epmBonus.IsRunning()) continue;
        hero->AddEnergy(hero->EnergyPerMatch() * static_cast<float>(tiles.size()), true);
        if (IsLocal() && hero->MaxEnergy() > 0)
            Tutorial::Instance().Show(Tutorial::StepType::MATCH_HERO, tiles.front());
    }
}

void Player::AnnounceClear(const TileList& tiles) {
    const bool isUltimate = std::ranges::count_if(tiles, &Tile::HasFiringSkill) > 1;
    const bool isTotal = std::ranges::all_of(field.Tiles(), &Tile::IsClear);
    // The setting governs only what the view shows; the event below fires regardless.
    if ((isUltimate || isTotal) && UserData::Instance().settings.matchIndicator) {
        GamePlay::Instance().View().ShowMatchExtra(isUltimate, isTotal);
    }
    if (isTotal) onTotalAnnihilation();
}

void Player::PayForSkillTiles(const TileList& tiles) {
    for (const Tile* tile : tiles) {
        if (const Hero* hero = FindHero(tile->Skill())) {
            enemy->AddScore(SKILL_ENEMY_POINTS_BY_RARITY[static_cast<int>(hero->Data().tier->rarity)], true);
        }
    }
}
