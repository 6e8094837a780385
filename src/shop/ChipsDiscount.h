#pragma once

#include "core/player/CommonSaveData.h"
#include "engine/base/Service.h"

/// A two-hour sale on what is priced in chips. It is rolled at the first login of a day, and comes about once a week.
class ChipsDiscount : public Service<ChipsDiscount> {
public:
    /// Restores the state, and rolls when today has not had its roll.
    void Init(const ChipsDiscountSaveData& data);
    const ChipsDiscountSaveData& SaveData() const { return state; }
    /// Rolls once and saves "common".
    void CheckAvailability();

    bool IsActive() const;
    /// Negative once it is over.
    TimeSpan TimeLeft() const;
    /// The share of a price that is charged now.
    float Modifier() const;
    /// What a price in chips comes to now.
    int Apply(int price) const;

private:
    ChipsDiscountSaveData state;
};
