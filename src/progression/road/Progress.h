#pragma once

#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "progression/PrizeQueue.h"

class Record;

/// The "progress" record. The points themselves are an inventory item.
struct ProgressSaveData {
    static constexpr int VERSION = 1;

    int version = 0;
    std::vector<int> collectedSteps;
    int maxValue = 0;

    static std::string Serialize();
    void Fields(Record& r);
};

/// The progress road: steps that duels' points reach, each paying its prize once.
class Progress : public Service<Progress> {
public:
    /// An entry of the title data. It may carry several prizes.
    struct Reward {
        int value = 0;
        int strength = 0;
        std::string heroId;
        int heroLevel = 0;
        std::string chestId;
        int arenaId = 0;  ///< Not 0 on a step that opens an arena.
        int chips = 0;
        int gold = 0;
        int keyB = 0;
        int keyC = 0;

        void Fields(Record& r);
    };

    struct Step {
        int id = 0;  ///< The index in `Steps`.
        Reward reward;
        int value = 0;     ///< The points that reach it.
        int strength = 0;  ///< Of the opponents sought here; 0 where they follow the player's own strength.

        bool IsReady() const;
        bool IsCollected() const;
    };

    void InitTitleData(const std::string& json);
    /// Applies the "progress" record, empty at first start, once the heroes and the inventory are loaded.
    void Init(const std::string& json);

    int Value() const { return value; }
    /// Raises `MaxValue` along with it; does not save.
    void SetValue(int points);
    /// Never goes below 0; saves.
    void IncreaseValue(int delta);
    /// The most points ever held. Steps are reached against this, so a loss takes none back.
    int MaxValue() const { return maxValue; }
    const std::vector<Step>& Steps() const { return steps; }
    const std::vector<int>& CollectedSteps() const { return collectedSteps; }

    /// Whether some step is reached and not paid.
    bool HasRewards() const;
    /// Pays every such step and shows the prizes one after another.
    void CollectRewards();

private:
    void AddStep(const Reward& reward, int threshold, int strength);
    void ReplaceOwnedHeroes();
    void UpgradeV1();
    void EnqueueReward(const Reward& reward);
    void Save() const;

    std::vector<Step> steps;
    std::vector<int> collectedSteps;
    std::string replaceChestId;
    PrizeQueue rewardsQueue;
    int listedCount = 0;
    int value = 0;
    int maxValue = 0;
};
