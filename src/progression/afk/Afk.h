#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Service.h"

class Record;

/// The "afk" record: the store, and the times that it is counted from.
struct AfkSaveData {
    DateTime pickupTime;
    DateTime checkTime;
    OrderedMap<std::string, int> heroes;
    OrderedMap<std::string, int> gifts;
    int gold = 0;
    int nanofiber = 0;
    int chips = 0;

    static std::string Serialize();
    void Fields(Record& r);
};

/// Idle rewards: a store that grows with every whole hour since the last pickup, for up to `MaxHours` hours.
class Afk : public Service<Afk> {
public:
    void InitTitleData(const std::string& json);
    /// Applies the "afk" record and adds the hours away. Without a record the store starts full.
    void Init(const std::string& json);

    /// Adds the whole hours that are not counted yet.
    void CheckItems();
    /// Whether a whole hour has passed since the last pickup.
    bool CanPickup() const;
    /// Grants the store and empties it.
    void Pickup();

    // The store.
    const OrderedMap<std::string, int>& Heroes() const { return store.heroes; }
    const OrderedMap<std::string, int>& Gifts() const { return store.gifts; }
    int Gold() const { return store.gold; }
    int Nanofiber() const { return store.nanofiber; }
    int Chips() const { return store.chips; }

    // Times.
    /// When the next hour is added.
    DateTime NextPickupTime() const { return nextPickupTime; }
    /// When the store stops growing.
    DateTime FullTime() const { return store.pickupTime.AddHours(MaxHours()); }

    // The rules: amounts per hour, before the bonus.
    int MaxHours() const { return data.maxHours; }
    int CardsRate() const { return data.cards; }
    int GiftsRate() const { return data.gifts; }
    int GoldRate() const { return data.gold; }
    int NanofiberRate() const { return data.nanofiber; }
    int ChipsRate() const { return data.chips; }
    /// 1, plus the scene ratio for every scene that the player has opened.
    float BonusFactor() const;
    /// What one hour adds at this rate, with the bonus.
    int PerHour(int rate) const;

    /// Raised after every check and every pickup.
    Event<> onUpdate;

private:
    friend AfkSaveData;

    struct TitleData {
        int maxHours = 0;
        int cards = 0;
        int gifts = 0;
        int gold = 0;
        int nanofiber = 0;
        int chips = 0;
        float sceneRatio = 0;

        void Fields(Record& r);
    };

    void Update() override;
    void CountDueHours();
    void AddHour();
    void SaveAndAnnounce();

    TitleData data;
    AfkSaveData store;
    DateTime nextPickupTime;
    bool isInitialized = false;
};
