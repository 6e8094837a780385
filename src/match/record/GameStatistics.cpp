/*
 * Collects one player's match as raw lists and counters, and derives averages, accuracy and rank
 * from them on request. The constructor copies the heroes' details, so the player's heroes must be
 * in place first; snapshots then record the progress over time. GameLog reads the derived figures
 * to describe the player, and CreateStats packs a summary.
 */
#include "match/record/GameStatistics.h"

#include <algorithm>
#include <numeric>

#include "core/GameData.h"
#include "core/UserData.h"
#include "engine/base/Record.h"
#include "match/GamePlay.h"
#include "match/record/Statistics.h"

namespace {

// A rank takes one point for each of these that the match has met.
constexpr float RANK_DELAYS_BELOW[] = {1.6f, 1.0f, 0.75f, 0.5f};
constexpr float RANK_ACCURACIES_FROM[] = {0.7f, 0.9f, 1.0f};
/// The points that still make only a C; each further one is a rank.
constexpr int RANK_C_POINTS = 3;
constexpr float RANK_MIN_ACCURACY = 0.5f;

}  // namespace

GameStatistics::GameStatistics(const Player& player) : time(UserData::Time()) {
    for (const ::Hero* hero : player.Heroes()) {
        heroes.push_back({hero->Id(), hero->Level(), hero->RankOffset(), hero->Skin()->id, 0, {}});
    }
    for (const ElementData* element : GameData::Instance().elements) tilesCount[element] = 0;
}

void GameStatistics::AddSnapshot(const Player& player) {
    Snapshot& snapshot = snapshots->emplace_back();
    snapshot.score = player.Score();
    // Stores the running totals in the order of the heroes, not the gain since the last snapshot.
    for (const Hero& hero : heroes) snapshot.skillCount.push_back(hero.skillCount);
}

GameStatistics::Hero* GameStatistics::FindHero(std::string_view id) {
    const auto hero = std::ranges::find(heroes, id, &Hero::id);
    return hero == heroes.end() ? nullptr : &*hero;
}

GameLog::ActionDelay GameStatistics::ActionDelay() const {
    const auto length = static_cast<float>(GamePlay::Instance().Timer().TotalSeconds());
    // Without a clearing tap the whole match counts as one delay, which also avoids a division by
    // zero.
    if (clicks.empty()) return {length, length, length};
    std::vector<float> delays(clicks.size());
    // The first output is the first click's own value, so it counts as a delay from zero. Clicks
    // at 2, 5 and 6 give delays of 2, 3 and 1.
    std::adjacent_difference(clicks.begin(), clicks.end(), delays.begin());
    const auto [shortest, longest] = std::ranges::minmax(delays);
    const float average = length / static_cast<float>(clicks.size());
    // The average includes the time after the last tap and can exceed every delay: three taps in
    // 60 seconds average 20. The maximum is raised to match.
    return {shortest, std::max(longest, average), average};
}

float GameStatistics::Accuracy() const {
    return totalClicksCount > 0 ? static_cast<float>(clicks.size()) / static_cast<float>(totalClicksCount) : 0;
}

float GameStatistics::AvgGroup() const {
    return groups.empty() ? 0 : std::accumulate(groups.begin(), groups.end(), 0.0f) / static_cast<float>(groups.size());
}

int GameStatistics::SkillCount() const {
    int sum = 0;
    for (const Hero& hero : heroes) sum += hero.skillCount;
    return sum;
}

int GameStatistics::TilesCount() const {
    int sum = 0;
    for (const auto& [element, count] : tilesCount) sum += count;
    return sum;
}

TierData::Rarity GameStatistics::Rank() const {
    const float delay = ActionDelay().avg;
    const float accuracy = Accuracy();
    // Poor accuracy gives a C however fast the taps were.
    if (accuracy < RANK_MIN_ACCURACY) return TierData::Rarity::C;
    int points = 0;
    for (const float limit : RANK_DELAYS_BELOW) points += delay < limit;
    for (const float limit : RANK_ACCURACIES_FROM) points += accuracy >= limit;
    // A delay of 0.9 earns two points and an accuracy of 0.92 two more; 4 - 3 puts the rank one
    // above C.
    return static_cast<TierData::Rarity>(std::max(points - RANK_C_POINTS, 0));
}

GameStats GameStatistics::CreateStats() const {
    GameStats stored{time, Accuracy(), {}, snapshots};
    for (const Hero& hero : heroes) stored.heroes.push_back({hero.id, hero.level, hero.rankOffset});
    return stored;
}

float GameStatistics::Hero::BonusRate() const {
    if (skillDelays.empty()) return 0;
    float sum = 0;
    // Delays of 1, 2 and 4 give (1 + 0.5 + 0.25) / 3, about 0.58. A delay below 1 counts as 1, so
    // the rate never exceeds 1.
    for (const int delay : skillDelays) sum += 1 / static_cast<float>(std::max(delay, 1));
    return sum / static_cast<float>(skillDelays.size());
}

void GameStatistics::Snapshot::Fields(Record& r) {
    r("score", score)("skillCount", skillCount);
}
