/*
 * Builds a fresh match record out of the members it reads, instead of passing the given one on.
 * CheckedMatchRecord assembles it, with helpers for the hand, the bonuses and the delays. Uploaded
 * logs and house opponents both go through it, so code that reads a record later can rely on one
 * shape.
 */
#include "backend/content/MatchRecord.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace backend {
namespace {

constexpr std::size_t HAND_SIZE = 3;
constexpr std::size_t MAX_ELEMENTS = 32;
constexpr int MAX_LEVEL = 1000;
constexpr int MAX_RANK_OFFSET = 4;
constexpr int MAX_SKILLS_USED = 10'000;
constexpr double MIN_AVERAGE_DELAY = 0.05;
constexpr double MAX_DELAY = 3600;
constexpr double MAX_BONUS_RATE = 100;
constexpr double MAX_COLLECTION_BONUS = 1e7;
constexpr double MAX_GROUP = 100;

// A null becomes 0 without a look at the range, so this suits only ranges that include 0.
int IntOrZero(const Value& value, int min, int max) {
    return value.IsNull() ? 0 : value.Int(min, max);
}

double NumberOrZero(const Value& value, double max) {
    return value.IsNull() ? 0 : value.Number(0, max);
}

// Only the id is required of a hero. A house opponent's heroes, which come without rankOffset and
// bonusCount, leave with both at 0.
Json CheckedHand(const Value& heroes) {
    Json hand = Json::array();
    for (const Value& hero : heroes.Items()) {
        hand.push_back({{"id", hero["id"].Text()},
                        {"level", IntOrZero(hero["level"], 0, MAX_LEVEL)},
                        {"rankOffset", IntOrZero(hero["rankOffset"], 0, MAX_RANK_OFFSET)},
                        {"bonusRate", NumberOrZero(hero["bonusRate"], MAX_BONUS_RATE)},
                        {"bonusCount", IntOrZero(hero["bonusCount"], 0, MAX_SKILLS_USED)},
                        {"skin", hero["skin"].OptionalText()}});
    }
    if (hand.size() != HAND_SIZE) {
        heroes.Refuse("must hold three heroes");
    }
    return hand;
}

Json CheckedBonuses(const Value& bonuses) {
    Json list = Json::array();
    for (const Value& entry : bonuses.Items()) {
        list.push_back(
            {{"element", entry["element"].Text()}, {"bonus", NumberOrZero(entry["bonus"], MAX_COLLECTION_BONUS)}});
    }
    // Exactly 32 entries still pass.
    if (list.size() > MAX_ELEMENTS) {
        bonuses.Refuse("lists too many elements");
    }
    return list;
}

// The average has no default, unlike the other two, because 0 would be below its lower limit.
Json CheckedDelays(const Value& delays) {
    return {{"min", NumberOrZero(delays["min"], MAX_DELAY)},
            {"max", NumberOrZero(delays["max"], MAX_DELAY)},
            {"avg", delays["avg"].Number(MIN_AVERAGE_DELAY, MAX_DELAY)}};
}

}  // namespace

Json CheckedMatchRecord(const Value& record) {
    using Limits = std::numeric_limits<int>;
    // A record without a version, such as a house opponent's, is taken as current and gets the
    // number below. Equal bounds admit that one number only.
    if (const Value version = record["version"]; !version.IsNull()) {
        version.Int(MATCH_RECORD_VERSION, MATCH_RECORD_VERSION);
    }
    return {{"version", MATCH_RECORD_VERSION},
            {"name", record["name"].OptionalText()},
            {"frame", record["frame"].OptionalText()},
            {"avatar", record["avatar"].OptionalText()},
            {"flag", record["flag"].OptionalText()},
            {"rating", IntOrZero(record["rating"], Limits::min(), Limits::max())},
            {"heroes", CheckedHand(record["heroes"])},
            {"actionDelay", CheckedDelays(record["actionDelay"])},
            {"collectionBonuses", CheckedBonuses(record["collectionBonuses"])},
            {"accuracy", NumberOrZero(record["accuracy"], 1)},
            {"isElevatedAccuracy", record["isElevatedAccuracy"].Flag()},
            {"isPremiumHeroPass", record["isPremiumHeroPass"].Flag()},
            {"avgGroup", NumberOrZero(record["avgGroup"], MAX_GROUP)}};
}

}  // namespace backend
