#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Service.h"

struct HeroData;
class Record;

/// The "freeAgent" record.
struct FreeAgentSaveData {
    DateTime pickupTime;
    int count = 0;

    static std::string Serialize();
    void Fields(Record& r);
};

/// The hero who joins for free after the player has turned one card a day, four days in a row.
class FreeAgent : public Service<FreeAgent> {
public:
    static constexpr int CARDS_COUNT = 4;

    FreeAgent();

    /// Takes the "freeAgent" record, empty at first start, and hands over a hero that is still owed.
    void Init(const std::string& json);

    const HeroData& GetHero() const { return *hero; }
    /// The cards turned in this series.
    int Count() const { return count; }
    DateTime PickupTime() const { return pickupTime; }
    DateTime NextPickupTime() const { return pickupTime.AddDays(1); }
    /// True until the player owns the hero.
    bool IsActive() const;
    bool CanPickup() const;

    /// Counts one card and saves. The last card does not grant the hero: `GrantHeroIfDue` does.
    void Pickup();
    /// Grants the hero when every card is turned and the player lacks it; true when it did. Safe to call repeatedly.
    bool GrantHeroIfDue();

private:
    void Update() override;
    void Save() const;

    const HeroData* hero = nullptr;
    DateTime pickupTime;
    int count = 0;
    bool isInitialized = false;
};
