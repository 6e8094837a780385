#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/base/Json.h"

namespace backend {

class Dice;

/// How a player appears to others.
struct Look {
    std::string name;
    std::string avatar;
    std::string frame;
    std::string flag;
    bool isPremium = false;
};

/// A row of a board or a league group.
struct Standing {
    std::string id;
    int score = 0;
    Look look;
};

/// Computer-run contestants. They are drawn from a contest's number, so nothing about them is stored and they are the
/// same after a restart.
class Rivals {
public:
    Rivals() = default;
    explicit Rivals(const Value& document);

    Look AnyLook(Dice& dice) const;

    /// Fills a ranking up to `seats` rows and sorts it again; players win ties. The best rival ends the contest near
    /// `bestScore`, and `progress` (0 to 1) says how far it has run. A player who joins displaces the weakest rival.
    void Fill(std::vector<Standing>& ranking, int seats, std::uint64_t contest, int bestScore, double progress) const;

    int BestDailyCups() const { return bestDailyCups; }
    int BestDailyMedals() const { return bestDailyMedals; }
    int BestRoundCrowns(int league) const { return bestRoundCrowns + league * moreCrownsPerLeague; }

private:
    std::vector<std::string> names;
    std::vector<std::string> avatars;
    std::vector<std::string> frames;
    std::vector<std::string> flags;
    int bestDailyCups = 0;
    int bestDailyMedals = 0;
    int bestRoundCrowns = 0;
    int moreCrownsPerLeague = 0;
};

}  // namespace backend
