#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/definitions/ChestData.h"
#include "core/player/Payment.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "platform/BackendTypes.h"

struct SkinData;

/// One prize of the wheel.
struct WheelReward {
    int gold = 0;
    int chips = 0;
    int tickets = 0;                 ///< For the season pass.
    const HeroData* hero = nullptr;  ///< The wearer of `skin`.
    const SkinData* skin = nullptr;
    int ckeys_a = 0;
    int ckeys_b = 0;
    int ckeys_c = 0;
    const ChestData* chest = nullptr;
    /// The skin was new when it was won. A prize is granted before it is shown, so the hero has it by then.
    bool isNewSkin = false;

    /// The first of its amounts that is above 0; NONE when it is a skin or a chest.
    std::pair<Currency::Type, int> FirstAmount() const;
};

/// The "reward28days" record.
struct Reward28DaysSaveData {
    int spinsCount = 0;
    bool isSpinAvailable = false;
    int saveVersion = 0;
    DateTime purgeTime;
    DateTime globalPurgeTime;
    std::vector<int> availableItems;

    static std::string Serialize();
    void Fields(Record& r);
};

/// The prize wheel: one free spin a day and more for chips, drawn from a pool that runs out. Prizes count from 1.
class Reward28Days : public Service<Reward28Days> {
public:
    using Reward = WheelReward;

    static constexpr int STRIP_LENGTH = 11;

    struct TitleData {
        int maxPrice = 0;
        int minPrice = 0;
        std::vector<int> catalogItemsCount;  ///< The copies of each prize.

        void Fields(Record& r);
    };

    /// What one spin has granted, for the screen to show.
    struct Outcome {
        std::vector<Reward> strip;  ///< Ends with the prize.
        std::optional<ChestReward> chestContents;

        const Reward& Prize() const { return strip.back(); }
    };

    void InitTitleData(const std::string& json);
    /// Takes the catalog items that are tagged "kenshi".
    void InitItems(std::vector<CatalogItem> items) { catalogItems = std::move(items); }
    /// Takes the "reward28days" record, empty at first start, and saves it again.
    void Init(const std::string& json);

    // The prizes.
    int PrizesCount() const { return static_cast<int>(catalogItems.size()); }
    Reward GetRewardByIndex(int prize) const;
    /// The copies left.
    int GetItemCount(int prize) const;
    /// In whole percent; the shares of the prizes left add up to 100.
    int GetItemChance(int prize) const;
    const std::vector<int>& AvailableItems() const { return state.availableItems; }
    bool IsOver() const { return state.availableItems.empty(); }

    // The spins.
    bool IsSpinAvailable() const { return state.isSpinAvailable; }
    int SpinsCount() const { return state.spinsCount; }
    /// When the next free spin is ready.
    DateTime PurgeTime() const { return state.purgeTime; }
    /// When the price of a spin stops rising.
    DateTime GlobalPurgeTime() const { return state.globalPurgeTime; }
    int MaxPrice() const { return data.maxPrice; }
    int GetCurrentPrice() const;
    /// Pays for one more spin, which is kept until it is used.
    void BuySpin();
    /// Uses the spin that is ready: draws the prize, grants it and saves. The wheel must not be over.
    Outcome Spin();

    /// A bought spin is paid and ready.
    Event<> onSpinBuy;

private:
    friend Reward28DaysSaveData;

    void Update() override;
    void FillPool();
    void UpgradeOldPool();
    std::vector<Reward> CreateRewardsSequence();
    void ApplySpin();
    void Save() const;

    TitleData data;
    std::vector<CatalogItem> catalogItems;
    Reward28DaysSaveData state;
    int currentRewardIndex = 0;
    Payment spinPayment;
    bool isInitialized = false;
};
