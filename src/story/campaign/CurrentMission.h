#pragma once

#include <vector>

#include "core/definitions/ArenaData.h"
#include "core/definitions/TierData.h"
#include "engine/base/Lifetime.h"
#include "story/campaign/MissionData.h"

class Hero;
class Player;

/// The mission being briefed or played, and the judge of its objective.
class CurrentMission : public Lifetime {
public:
    using Squad = std::vector<const Hero*>;

    /// Makes `mission` the current one, with nothing achieved and no match watched.
    void Init(const PveData& mission);
    /// The index of the mission's arena, which picks the special rule of its match; -1 without a mission.
    int ArenaIdx() const;

    /// Judges the squad, or begins to watch the match, as the objective needs.
    void Arm(Player& player);
    /// Counts the seconds at the top multiplier.
    void Update(float deltaTime);
    /// Judges the objectives that need the statistics of the whole match.
    void OnVictory(const Player& player);

    /// Whether `squad` meets an objective about the squad; false for any other objective.
    static bool IsSquadFit(const MissionData& mission, const Squad& squad);

    const PveData* pveData = nullptr;
    const MissionData* data = nullptr;  ///< Null when the title data does not list the mission.
    bool isComplete = false;

private:
    void CheckOneTapDestroy(int tilesCount);
    void OnAccuracyModifierChange(int modifierIdx);
    void OnTotalAnnihilation();
    bool Reaches(double amount) const { return amount >= data->value; }

    float timeCounter = 0;
    bool isModifierReached = false;
    int totalAnnihilationsCount = 0;
};
