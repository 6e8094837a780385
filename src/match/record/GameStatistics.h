#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/definitions/ElementData.h"
#include "core/definitions/TierData.h"
#include "engine/base/DateTime.h"
#include "match/record/CollectionBonuses.h"
#include "match/record/GameLog.h"

class Player;
struct GameStats;

/// What one player did in one match.
class GameStatistics {
public:
    struct Hero {
        std::string id;
        int level = 0;
        int rankOffset = 0;
        std::string skin;
        int skillCount = 0;
        /// For each skill tile fired by a tap, the taps for which it had waited.
        std::vector<int> skillDelays;

        /// 1 when every skill was fired at once, and less the longer they waited; 0 when none was.
        float BonusRate() const;
    };

    struct Snapshot {
        int score = 0;
        std::vector<int> skillCount;  ///< For each hero, the skills used so far.

        void Fields(Record& r);
    };

    GameStatistics() = default;
    /// For a player whose heroes are in place.
    explicit GameStatistics(const Player& player);

    void AddSnapshot(const Player& player);
    /// The first hero with that id, or null.
    Hero* FindHero(std::string_view id);

    GameLog::ActionDelay ActionDelay() const;
    float Accuracy() const;
    float AvgGroup() const;
    int SkillCount() const;
    int TilesCount() const;
    /// 0 for an element that the match did not have.
    int TilesCount(std::string_view elementId) const {
        for (const auto& [element, count] : tilesCount) {
            if (element->Id() == elementId) return count;
        }
        return 0;
    }
    /// The score at the latest snapshot: after the match, the final one.
    int LastScore() const { return snapshots->empty() ? 0 : snapshots->back().score; }
    /// The grade for speed and accuracy.
    TierData::Rarity Rank() const;
    /// The match as it is stored and charted. It shares the snapshots, and so gains the last one too.
    GameStats CreateStats() const;

    DateTime time;
    std::vector<Hero> heroes;
    std::vector<int> groups;       ///< The size of each group cleared by a tap.
    std::vector<int> clearGroups;  ///< The tiles destroyed by each clear, whatever caused it.
    std::vector<float> clicks;     ///< The match time of each clearing tap, in seconds.
    int totalClicksCount = 0;
    OrderedMap<const ElementData*, int> tilesCount;
    std::shared_ptr<const ElementBonuses> collectionBonuses = std::make_shared<ElementBonuses>();
    /// About one a second. Never null.
    std::shared_ptr<std::vector<Snapshot>> snapshots = std::make_shared<std::vector<Snapshot>>();
};
