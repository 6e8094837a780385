#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/definitions/ChestData.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "seasonpass/HeroPassSaveData.h"
#include "seasonpass/HeroPassStep.h"

/// The season pass: a track of rewards that is climbed with hero points and starts again every calendar month.
class HeroPass : public Service<HeroPass> {
public:
    using Task = HeroPassTask;
    using Step = HeroPassStep;
    using Reward = HeroPassReward;

    /// The title document "heropass".
    struct TitleData {
        struct Skin {
            std::string heroId;
            std::string skinId;

            void Fields(Record& r);
        };

        /// The skins of the season that runs from `start` up to `end`.
        struct Skins {
            DateTime start;
            DateTime end;
            Skin skin;
            Skin premiumSkin;

            void Fields(Record& r);
        };

        int dayReward = 0;
        int weekReward = 0;
        int monthReward = 0;
        int stepHeroPoints = 0;
        int lastStepHeroPoints = 0;
        Reward lastReward;  ///< Only ever shown.
        Reward lastRewardPremium;
        std::vector<Step> steps;
        std::vector<Skins> skins;

        void Fields(Record& r);
    };

    HeroPass();

    void InitTitleData(const std::string& json);
    /// Takes the "heroPass" record, empty at first start.
    void Init(const std::string& json);
    void Save() const;

    // The season.
    /// The steps stay at their addresses after the login.
    const TitleData& Data() const { return data; }
    /// 1 (winter) to 4 (autumn); it chooses among a step's rewards.
    int Season() const { return state.season; }
    DateTime DayTime() const { return state.dayTime; }
    DateTime WeekTime() const { return state.weekTime; }
    DateTime MonthTime() const { return state.monthTime; }
    /// Null when no season's skins cover this moment.
    const SkinData* GetSkin(bool isPremium) const;
    void RestartSeason();

    // The track.
    /// The step in progress; every step before it is reached.
    int CurrentStepIdx() const;
    /// Whether every step is reached, and the final reward is the target.
    bool IsLastStep() const;
    /// The points that the current target takes.
    int StepPoints() const;
    /// The points gathered towards it. Negative for the first stretch after the last step.
    int CurrentStepPoints() const;
    const Reward& LastReward() const { return IsPremium() ? data.lastRewardPremium : data.lastReward; }
    const std::vector<int>& CollectedSteps() const { return state.collectedSteps; }
    const std::vector<int>& PremiumCollectedSteps() const { return state.premiumCollectedSteps; }
    const std::vector<Reward>& CollectedLastRewards() const { return state.collectedLastRewards; }
    bool HasReward() const;
    /// Grants a reached step's reward once. The caller checks `IsPremium` before asking for a premium one.
    void CollectStepReward(const Step& step, bool isPremium);
    void CollectLastReward();

    // The tasks.
    const HeroPassTasks& DayTasks() const { return state.dayTasks; }
    const HeroPassTasks& WeekTasks() const { return state.weekTasks; }
    const HeroPassTasks& MonthTasks() const { return state.monthTasks; }
    /// The three lists, in that order.
    HeroPassTasks AllTasks() const;
    bool HasTaskReward() const;
    /// Counts the finished match and saves. Returns the tasks that have advanced, the furthest first.
    HeroPassTasks UpdateTasks(bool isVictory);
    /// Pays a finished task's hero points, here and on the backend, removes it and saves. Returns the points: 0 for a
    /// task that is unfinished or has left its list.
    int TakeTask(const Task& task);
    /// Pays nothing and does not save. A premium player gets a new task in its place.
    void RemoveTask(const Task& task);

    // Premium.
    bool IsPremium() const { return state.isPremium; }
    /// The hero points that the player would have after activating.
    int PremiumPoints() const;
    int PremiumStepIdx() const;
    std::vector<Reward> GetPotentialPremiumRewards() const;
    /// Spends a ticket on premium, then pays every finished task and reached step. Ignored while pending or premium.
    void Activate();

    Event<> onRestart;
    Event<> onTasksChanged;
    Event<> onRewardCollected;
    Event<bool> onPremiumChanged;

private:
    friend HeroPassSaveData;

    using OpenedChests = std::vector<std::pair<const ChestData*, ChestReward>>;

    void Update() override;
    void SetPremium(bool value);
    void UpgradeRecord();
    void ResetTimers();
    void UpdateSeason();
    void ReplaceOwnedSkins();

    void AddTask(HeroPassTasks& list, Task::Kind kind);
    void ResetDayTasks();
    void ResetWeekTasks();
    void CheckTasks();
    void ClearTasks();

    bool IsLastRewardFull() const;
    std::vector<int>& Collected(bool isPremium);
    void GrantStepReward(const Step& step, bool isPremium);
    std::vector<Reward> PremiumRewardsBelow(int stepIdx) const;
    void OnTicketSpent();
    OpenedChests CollectPendingRewards();
    Routine ShowChests(OpenedChests chests);

    std::vector<Task::Data> tasksData;
    TitleData data;
    std::vector<Step> authoredSteps;  ///< Before any owned skin was turned into chips.
    HeroPassSaveData state;
    bool isActivationPending = false;
    bool isInitialized = false;
};
