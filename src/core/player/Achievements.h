#pragma once

#include <string>

#include "core/definitions/Currency.h"
#include "engine/base/DateTime.h"
#include "engine/base/Service.h"

class Record;

/// The "achievements" record.
struct AchievementsSaveData {
    int daysInRow = 0;
    int goldEarned = 0;
    int medalsEarned = 0;
    int repliesConsumed = 0;
    int giftsConsumed = 0;
    DateTime lastLoginTime;

    static std::string Serialize();
    void Fields(Record& r);
};

/// The lifetime counters that unlock avatars and frames.
class Achievements : public Service<Achievements> {
public:
    /// Takes the "achievements" record, empty at first start. Earnings count from here on.
    void Init(const std::string& json);

    int DaysInRow() const { return record.daysInRow; }
    int GoldEarned() const { return record.goldEarned; }
    int MedalsEarned() const { return record.medalsEarned; }
    int RepliesConsumed() const { return record.repliesConsumed; }
    int GiftsConsumed() const { return record.giftsConsumed; }

    /// The messenger reports each reply sent.
    void UpdateRepliesConsumedStat();
    /// The messenger reports the gifts given.
    void UpdateGiftsConsumedStat(int count);

private:
    void UpdateDaysInRow();
    void UpdateCurrencyStats(Currency::Type type);
    void Save() const;

    friend AchievementsSaveData;

    AchievementsSaveData record;
    int lastGoldValue = 0;
    int lastMedalsValue = 0;
};
