/*
 * Turns a strength and a rating into a complete match record for an opponent nobody played. The
 * constructor checks the tuning document and copies it, and Draw then only reads those members.
 * Draw picks a hand, raises its level as far as its share of the strength allows, and puts the
 * remaining strength into the collection bonuses. The finished record passes through the same
 * check as an uploaded one.
 */
#include "backend/content/HouseOpponents.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "backend/base/Dice.h"
#include "backend/content/MatchRecord.h"
#include "backend/content/Rivals.h"

namespace backend {
namespace {

constexpr int HAND_SIZE = 3;
constexpr double MIN_TAP_DELAY = 0.05;
constexpr double MAX_TAP_DELAY = 10;
constexpr double MAX_GROUP_SIZE = 42;
constexpr double MAX_PACE = 10;
// The quickest and the slowest tap, against the average.
constexpr double QUICKEST_TAP = 0.45;
constexpr double SLOWEST_TAP = 1.55;

// A tier whose list is empty gets no entry here, so the constructor refuses its heroes. That is
// why HandBonus can count on a bonus for level 1.
std::map<std::string, std::vector<int>> ReadBonusesByTier(const Value& tiers) {
    std::map<std::string, std::vector<int>> bonuses;
    for (const auto& [tier, levels] : tiers.Members()) {
        for (const Value& bonus : levels.Items()) {
            bonuses[tier].push_back(bonus.Int(0, 1'000'000));
        }
    }
    return bonuses;
}

}  // namespace

HouseOpponents::HouseOpponents(const Value& document)
    : elements(document["elements"].Texts()),
      handShare(document["handShare"].Number(0, 1)),
      tapDelay(ReadRange(document["tapDelay"], MAX_TAP_DELAY)),
      accuracy(ReadRange(document["accuracy"], 1)),
      groupSize(ReadRange(document["groupSize"], MAX_GROUP_SIZE)),
      skillRate(ReadRange(document["skillRate"], 1)),
      pace(ReadRange(document["pace"], MAX_PACE)),
      paceLean(document["paceLean"].Number(0, 1)) {
    // Draw divides by a value drawn from this range. The maximum is never below the minimum, so
    // testing the minimum is enough.
    if (pace.min <= 0) {
        document["pace"]["min"].Refuse("must be above 0");
    }
    const auto bonusesByTier = ReadBonusesByTier(document["elementBonusByLevel"]);
    for (const Value& hero : document["heroes"].Items()) {
        const auto bonuses = bonusesByTier.find(hero["tier"].Text());
        if (bonuses == bonusesByTier.end()) {
            hero["tier"].Refuse("has no list in elementBonusByLevel");
        }
        heroes.push_back({hero["id"].Text(), hero["element"].Text(), bonuses->second});
    }
    if (heroes.size() < HAND_SIZE) {
        document["heroes"].Refuse("must list at least three heroes");
    }
}

// The minimum is the lower bound for reading the maximum, so a reversed pair does not pass.
HouseOpponents::Range HouseOpponents::ReadRange(const Value& pair, double limit) {
    const double min = pair["min"].Number(0, limit);
    return {min, pair["max"].Number(min, limit)};
}

Json HouseOpponents::Draw(int strength, int rating, const std::optional<Habits>& habits, const Look& look,
                          Dice& dice) const {
    const auto draw = [&dice](Range range) { return dice.Between(range.min, range.max); };
    const std::vector<Hero> hand = DrawHand(dice);
    const int level = LevelFor(hand, strength);
    Habits play;
    if (habits) {
        // The ghost's turns are its tries, hits and misses alike, so it tries about as often as the player tapped.
        const double taps = 1 / std::max(habits->tapDelay * habits->accuracy, MIN_TAP_DELAY);
        // A tap delay of 1 at accuracy 0.5 means 2 taps a second. With a drawn pace of 1, a lean
        // of 0 keeps that (delay 0.5), a lean of 1 gives one tap a second, and 0.5 gives the root
        // of 2, a delay of about 0.71. The floor above caps the taps at 20 a second and avoids
        // dividing by zero.
        play = {.tapDelay = 1 / (draw(pace) * std::pow(taps, 1 - paceLean)),
                .accuracy = habits->accuracy,
                .groupSize = habits->groupSize,
                .skillRate = habits->skillRate};
    } else {
        play = {.tapDelay = draw(tapDelay), .accuracy = draw(accuracy), .groupSize = draw(groupSize)};
    }
    // The lower limit equals the least average delay that CheckedMatchRecord accepts.
    const double delay = std::clamp(play.tapDelay, MIN_TAP_DELAY, MAX_TAP_DELAY);

    Json record = {{"name", look.name},
                   {"frame", look.frame},
                   {"avatar", look.avatar},
                   {"flag", look.flag},
                   {"rating", rating},
                   {"actionDelay", {{"min", delay * QUICKEST_TAP}, {"max", delay * SLOWEST_TAP}, {"avg", delay}}},
                   {"collectionBonuses", SpreadCollection(hand, std::max(strength - HandBonus(hand, level), 0))},
                   {"accuracy", std::clamp(play.accuracy, 0.0, 1.0)},
                   {"isPremiumHeroPass", look.isPremium},
                   {"avgGroup", std::clamp(play.groupSize, 0.0, MAX_GROUP_SIZE)}};
    for (const Hero& hero : hand) {
        const double rate = habits ? play.skillRate : draw(skillRate);
        record["heroes"].push_back(
            {{"id", hero.id}, {"level", level}, {"bonusRate", std::clamp(rate, 0.0, 1.0)}, {"skin", "base"}});
    }
    return CheckedMatchRecord(Value(record, "opponent"));
}

std::vector<HouseOpponents::Hero> HouseOpponents::DrawHand(Dice& dice) const {
    std::vector<Hero> hand;
    for (std::size_t left = heroes.size(); const Hero& hero : heroes) {
        // Takes each hero with the chance of places still open to heroes still left: of five, the
        // first with 3 in 5. Once both numbers are equal the rest are all taken, so the hand fills
        // up without duplicates and in document order.
        if (dice.Below(left--) < HAND_SIZE - hand.size()) {
            hand.push_back(hero);
        }
    }
    return hand;
}

// The level counts from 1 and must be within every hero's list. LevelFor asks hasLevel first for
// that reason.
int HouseOpponents::HandBonus(const std::vector<Hero>& hand, int level) {
    int sum = 0;
    for (const Hero& hero : hand) {
        sum += hero.elementBonusByLevel[level - 1];
    }
    return sum;
}

/// The highest level at which the hand holds no more than its share of the strength.
int HouseOpponents::LevelFor(const std::vector<Hero>& hand, int strength) const {
    const auto hasLevel = [&hand](int level) {
        return std::ranges::all_of(hand,
                                   [level](const Hero& hero) { return level <= std::ssize(hero.elementBonusByLevel); });
    };
    int level = 1;
    // With strength 1000, a share of 0.3 and hand bonuses of 150, 240 and 330, it stops at level
    // 2, and 760 goes to the collection. Level 1 is taken untested, even if it exceeds the share.
    while (hasLevel(level + 1) && HandBonus(hand, level + 1) <= strength * handShare) {
        ++level;
    }
    return level;
}

/// Like a player's collection, it leans towards the elements of the hand.
Json HouseOpponents::SpreadCollection(const std::vector<Hero>& hand, int total) const {
    const auto weightOf = [&hand](const std::string& element) {
        return 1 + std::ranges::count(hand, element, &Hero::element);
    };
    std::int64_t weightLeft = 0;
    for (const std::string& element : elements) {
        weightLeft += weightOf(element);
    }
    Json bonuses = Json::array();
    for (std::int64_t left = total; const std::string& element : elements) {
        // Dividing what is left by the weight that is left makes the last element take the whole
        // remainder, so rounding loses nothing. A total of 100 over weights 4, 1 and 1 gives 66,
        // 17 and 17.
        const std::int64_t bonus = left * weightOf(element) / weightLeft;
        bonuses.push_back({{"element", element}, {"bonus", bonus}});
        left -= bonus;
        weightLeft -= weightOf(element);
    }
    return bonuses;
}

}  // namespace backend
