#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Service.h"
#include "story/campaign/CurrentMission.h"

struct GameReward;

/// The "pve" record.
struct PvESaveData {
    static constexpr int VERSION = 1;

    int version = 0;
    int nextMissionIdx = 0;
    DateTime energyRefillTime;

    static std::string Serialize();
    void Fields(Record& r);
};

/// The campaign: missions that are cleared in order, and the energy that pays for them.
class PvE : public Service<PvE> {
public:
    using CurrentMission = ::CurrentMission;
    using MissionData = ::MissionData;
    using MissionType = ::MissionType;

    PvE();

    void InitTitleData(const std::string& json);
    /// Applies the "pve" record, empty at first start, once the heroes and the inventory are loaded.
    void Init(const std::string& json);

    // Missions.
    const std::vector<PveData>& Missions() const { return missions; }
    /// Every mission before this index is cleared.
    int NextMissionIdx() const { return nextMissionIdx; }
    /// The first mission not yet cleared, or the last one once all are.
    const PveData& NextMission() const;
    CurrentMission& Current() { return current; }
    /// -1 for an unknown id.
    int GetMissionIdx(int id) const;
    const PveData* GetMissionById(int id) const;
    std::vector<const PveData*> GetMissionsByDistrict(const ArenaData& arenaData, int districtId) const;
    /// Null when the title data does not list the mission.
    const MissionData* GetMissionData(const PveData& pveData) const;
    bool IsMissionComplete(int id) const { return GetMissionIdx(id) < nextMissionIdx; }
    bool IsAllMissionsDone() const;

    // Energy.
    int Energy() const { return energy; }
    /// Local only.
    void SetEnergy(int value) { energy = value; }
    int MaxEnergy() const;
    DateTime EnergyRefillTime() const { return energyRefillTime; }

    // Matches.
    /// Spends one energy and arms the objective. The local player must be initialised for the match.
    void OnGameStart(const PveData& pveData);
    /// Pays for a victory that met the objective, lists the payment in `reward`, and moves on after a first clear.
    void OnGameEnd(bool isVictory, GameReward& reward);

private:
    void Update() override;

    void InitReplaceReward();
    void RestartCampaign();
    void InitEnergy();
    bool IsRefillDue() const;
    void RestartRefillTimer();
    void Save() const;

    std::vector<PveData> missions;
    std::vector<MissionData> missionsData;
    std::string replaceItemId;
    CurrentMission current;
    int nextMissionIdx = 0;
    int energy = 0;
    DateTime energyRefillTime;
    bool isInitialized = false;
};
