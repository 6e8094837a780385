#pragma once

#include "core/GameData.h"
#include "engine/base/Random.h"
#include "engine/base/Record.h"
#include "matchflow/events/Trials.h"
#include "progression/ProgressionTest.h"

/// A player in the main menu at noon on 10 March 2026, the second day of the Lantern Parade.
class PartyTest : public ProgressionTest {
protected:
    static inline const DateTime SEASON_END{2026, 3, 23};

    static Trials& Events() { return Trials::Instance(); }
    static std::vector<SpinReward>& Wheel() { return Events().Trial()->SpinRewards(); }

    void SkipTo(DateTime moment) {
        game.Skip(moment - game.Now());
        game.Wait(0.1f);
    }

    /// Replaces the schedule, and looks for the current season in it.
    void Schedule(const std::vector<Trials::SeasonTrial>& seasons) {
        Events().InitSeasonTrials(ToJson(seasons));
        Events().ResetSeasonTrial();
    }

    /// Makes the next spin land on the first prize that is left, or on the last.
    static void AimAtFirstPrize() { Random::Script({0}); }
    static void AimAtLastPrize() { Random::Script({1}); }
};
