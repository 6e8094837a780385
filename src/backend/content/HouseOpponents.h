#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/base/Json.h"

namespace backend {

class Dice;
struct Look;

/// How a player has played their last duels, as their records tell it.
struct Habits {
    double tapDelay = 0;  ///< Seconds of the match for each tap that cleared something.
    double accuracy = 0;  ///< The share of taps that cleared something.
    double groupSize = 0;
    double skillRate = 0;  ///< How readily a skill's tile is tapped: 1 at once, 0 never.
};

/// Makes up an opponent of any strength, for when no player's ghost fits.
class HouseOpponents {
public:
    HouseOpponents() = default;
    explicit HouseOpponents(const Value& document);

    /// A match record whose strength is the given one, or the weakest possible when that is more. It plays as the
    /// player does, a little quicker or slower; without habits, as anyone might.
    Json Draw(int strength, int rating, const std::optional<Habits>& habits, const Look& look, Dice& dice) const;

private:
    struct Range {
        double min = 0;
        double max = 0;
    };

    struct Hero {
        std::string id;
        std::string element;
        std::vector<int> elementBonusByLevel;  ///< From level 1.
    };

    static Range ReadRange(const Value& pair, double limit);
    static int HandBonus(const std::vector<Hero>& hand, int level);
    std::vector<Hero> DrawHand(Dice& dice) const;
    int LevelFor(const std::vector<Hero>& hand, int strength) const;
    Json SpreadCollection(const std::vector<Hero>& hand, int total) const;

    std::vector<Hero> heroes;
    std::vector<std::string> elements;
    double handShare = 0;
    Range tapDelay;
    Range accuracy;
    Range groupSize;
    Range skillRate;
    Range pace;  ///< Against the player's.
    /// How far the pace leans towards one tap a second: a mirror of a slow player scores less than they do, and one of
    /// a quick player more.
    double paceLean = 0;
};

}  // namespace backend
