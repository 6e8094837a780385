#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"

class Record;

/// Counts something down, within a window of time.
struct TimedCounter {
    int count = 0;
    DateTime time;  ///< The end of the window.

    bool IsDone() const;
    /// Counts one, and runs `onDone` when that was the last.
    void Update(const Action& onDone);
    void Fields(Record& r);
};

/// Which of the one-time promotions the player has seen.
struct TriggerPopupsSaveData {
    bool partyTriggerPopupShown = false;
    bool partyDataTriggerPopupShown = false;
    bool heroPassTriggerPopupShown = false;
    bool skinsTriggerPopupShown = false;

    void Fields(Record& r);
};

/// The state of the chips discount, which is stored inside "common".
struct ChipsDiscountSaveData {
    int tries = 0;
    int triesSuccess = 0;
    DateTime endTime;
    DateTime checkTime;

    void Fields(Record& r);
};

/// The "common" record.
struct CommonSaveData {
    static constexpr int VERSION = 3;

    int version = 0;
    std::optional<std::string> name;
    int streak = 0;
    int lastStreakChange = 0;
    int streakResetCount = 0;
    int elevatedAccuracyCount = 0;
    int nextChest = 0;
    int handIdx = 0;
    std::vector<std::vector<std::string>> hands;
    std::optional<TimedCounter> elevatedCounter;
    int gameMode = 0;
    DateTime nextPurgeTime;
    DateTime folderBoostEndTime;
    DateTime dailyLimitEndTime;
    DateTime exitTime;
    bool isPreregRewardCollected = false;
    bool failureRewardCollected = false;
    TriggerPopupsSaveData popups;
    ChipsDiscountSaveData chipsDicount;

    static std::string Serialize();
    void Fields(Record& r);
};

/// The "replies" record.
struct RepliesSaveData {
    int maxValue = 0;
    DateTime refillTime;

    static std::string Serialize();
    void Fields(Record& r);
};
