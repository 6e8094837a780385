#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "matchflow/events/TrialData.h"

/// The "trials" record.
struct TrialsSaveData {
    DateTime endTime;
    DateTime energyRefillTime;
    std::vector<int> doneSpins;

    static std::string Serialize();
    void Fields(Record& r);
};

/// Runs the timed events: which one is on, the energy that pays for its matches, and its wheel of prizes.
///
/// While no season covers the clock there is no event: the times are the zero date and the lists are empty.
class Trials : public Service<Trials> {
public:
    using SpinReward = ::SpinReward;
    using TrialSettings = ::TrialSettings;
    using Modes = std::vector<std::unique_ptr<TrialData>>;

    /// A skin sold for medals during a season.
    struct LimitedSkin {
        std::string heroId;
        std::string skinId;

        void Fields(Record& r);
    };

    struct SeasonTrial {
        DateTime start;
        DateTime end;
        std::string id;
        std::vector<std::string> collections;
        std::vector<LimitedSkin> limitedSkins;

        void Fields(Record& r);
    };

    /// `modes` holds one object per event. A season whose mode is not among them has no `Trial`.
    explicit Trials(Modes modes = {});

    /// Takes the whole title data.
    void Init(const std::map<std::string, std::string>& titleData);
    void InitTitleData(const std::string& json);
    void InitSeasonTrials(const std::string& json);
    /// Applies the "trials" record, empty at first start.
    void Init(const std::string& json);
    /// Turns the heroes and dialogs that the player already has into chests, on every wheel.
    void ReplaceSpinRewards();

    // The season.
    /// The running event, or null.
    TrialData* Trial() const { return FindMode(seasonTrial.id); }
    TrialData* FindMode(std::string_view id) const;
    /// The last moment at which a match can be started; the wheel and the shop stay open until `SeasonEndTime`.
    DateTime EndTime() const;
    TimeSpan TimeLeft() const;
    DateTime SeasonEndTime() const { return seasonTrial.end; }
    const std::vector<std::string>& Collections() const { return seasonTrial.collections; }
    const std::vector<LimitedSkin>& LimitedSkins() const { return seasonTrial.limitedSkins; }
    /// Switches to the season that covers the clock. The won prizes are forgotten and unspent spins are lost.
    void ResetSeasonTrial();

    // Energy.
    int Energy() const { return energy; }
    /// Local only, and raises no event.
    void SetEnergy(int value) { energy = value; }
    int MaxEnergy() const;
    DateTime EnergyRefillTime() const { return energyRefillTime; }
    /// The chips that a match costs when no energy is left.
    int ContinuePrice() const { return continuePrice; }
    void RefillEnergy();

    // Matches.
    /// 1, plus 1 for every hero of the hand who wears a skin of the season's collections.
    float SkinsBonus() const;
    /// Adds the match's medals to `reward`, reports them to the daily board, and pays a spin for a victory.
    void OnGameEnd(bool isVictory, GameReward& reward);

    // The wheel.
    /// The positions of the prizes won this season.
    const std::vector<int>& DoneSpinRewards() const { return doneSpinRewards; }
    bool IsSpinDone(const SpinReward& prize) const;
    /// The sum of the rates of the prizes not yet won.
    float GetTotalSpinsRate() const;
    /// Draws a prize and records it as won; null when none is left. The caller takes the spin and gives the prize.
    const SpinReward* StartSpin();

    /// The season has changed.
    Event<> onRefresh;
    /// The energy was refilled.
    Event<> onEnergyChange;

private:
    void Start() override;
    void Update() override;

    bool HasSeason() const { return !seasonTrial.end.IsZero(); }
    SeasonTrial FindCurrentSeason() const;
    std::vector<int> OpenSpinPositions() const;
    void Save() const;

    Modes trials;
    std::vector<SeasonTrial> seasonTrials;
    SeasonTrial seasonTrial;
    std::vector<int> doneSpinRewards;
    DateTime energyRefillTime;
    int energy = 0;
    int maxEnergy = 0;
    int maxEnergyPremium = 0;
    int continuePrice = 0;
    bool isInitialized = false;
};
