/*
 * Makes up contestants to fill a ranking that has too few players. Fill starts its dice from the
 * contest's number on each call, so names, looks and final scores come out the same, and only the
 * share scored so far moves with progress. Adding, removing or reordering a draw changes the
 * rivals of contests already running.
 */
#include "backend/content/Rivals.h"

#include <algorithm>
#include <cmath>

#include "backend/base/Dice.h"

namespace backend {
namespace {

constexpr int MAX_PACE = 1'000'000;
constexpr double PREMIUM_SHARE = 0.2;
constexpr int SITTINGS = 8;

/// A rival scores in a few sittings at times of its own, so the ranking keeps shifting as it would among people.
double ShareScored(Dice& dice, double progress) {
    int played = 0;
    for (int sitting = 0; sitting < SITTINGS; ++sitting) {
        // At progress 0.3 the limit is 2.4: the first two sittings count, and the third does if
        // its time is at most 2.4. Each sitting draws even when it lies ahead, so progress does
        // not shift the draws of later rivals.
        played += dice.Between(sitting, sitting + 1) <= progress * SITTINGS;
    }
    return static_cast<double>(played) / SITTINGS;
}

/// A few keen rivals lead a long tail of casual ones.
double Keenness(int rival, int seats) {
    // With 30 seats, rival 0 gets 1 and rival 15 about 0.29.
    const double rank = 1 - static_cast<double>(rival) / seats;
    return 0.05 + 0.95 * rank * rank;
}

}  // namespace

Rivals::Rivals(const Value& document)
    : names(document["names"].Texts()),
      avatars(document["avatars"].Texts()),
      frames(document["frames"].Texts()),
      flags(document["flags"].Texts()),
      bestDailyCups(document["bestDailyCups"].Int(0, MAX_PACE)),
      bestDailyMedals(document["bestDailyMedals"].Int(0, MAX_PACE)),
      bestRoundCrowns(document["bestRoundCrowns"].Int(0, MAX_PACE)),
      moreCrownsPerLeague(document["moreCrownsPerLeague"].Int(0, MAX_PACE)) {}

Look Rivals::AnyLook(Dice& dice) const {
    return {dice.Pick(names), dice.Pick(avatars), dice.Pick(frames), dice.Pick(flags), dice.Chance(PREMIUM_SHARE)};
}

void Rivals::Fill(std::vector<Standing>& ranking, int seats, std::uint64_t contest, int bestScore,
                  double progress) const {
    Dice dice(contest);
    std::vector<std::string> unusedNames = names;
    for (int rival = 0; std::ssize(ranking) < seats && !unusedNames.empty(); ++rival) {
        Look look = AnyLook(dice);
        // Moving the picked name to the back and removing it keeps a list entry from being used
        // twice. When the names run out, the ranking stays short.
        std::swap(unusedNames[dice.Below(unusedNames.size())], unusedNames.back());
        look.name = std::move(unusedNames.back());
        unusedNames.pop_back();
        const double finalScore = bestScore * Keenness(rival, seats) * dice.Between(0.9, 1.1);
        const auto score = static_cast<int>(std::lround(finalScore * ShareScored(dice, progress)));
        ranking.push_back({"RIVAL" + std::to_string(rival), score, std::move(look)});
    }
    // Players stand before the rivals at this point, and a stable sort leaves them there on equal
    // scores.
    std::ranges::stable_sort(ranking, std::greater{}, &Standing::score);
}

}  // namespace backend
