#pragma once

#include <string>
#include <vector>

#include "core/player/Payment.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "shop/PersonalOffer.h"
#include "shop/ShopCatalog.h"
#include "shop/ShopPurchases.h"

struct SkinData;

/// The shop: its catalog, what rotates every midnight, its timed offers and its counters.
class Shop : public Service<Shop>, public ShopCatalog {
public:
    static constexpr int CHEST_SLOTS = 4;

    /// Takes the "shop" record, empty at first start.
    void Init(const std::string& json);
    void Save() const;

    // The daily rotation.
    DateTime PurgeTime() const { return purgeTime; }
    /// The heroes whose cards are on offer today: three, unless the player owns fewer.
    const std::vector<const HeroData*>& Heroes() const { return heroes; }
    const std::vector<const HeroData*>& DiscardHeroes() const { return discardHeroes; }
    const std::vector<int>& DataLeaksCollected() const { return dataLeaksCollected; }
    /// Null when the player has every skin that could be offered.
    const SkinData* SaleSkin() const { return saleSkin; }
    /// Draws the day's heroes and opens every daily card again. Does not save.
    void RefreshDataLeaks();
    /// Draws the skin on sale, and saves.
    void RefreshSkins();
    /// Marks a daily card as taken, and saves.
    void CollectDataLeak(int slot);

    // Timed offers.
    DateTime BoostEnd() const { return boostEnd; }
    DateTime TopFolderStart() const { return topFolderStart; }
    DateTime TopFolderEnd() const { return topFolderEnd; }
    bool IsBoostActive() const;
    /// The top chest's period is kept, but the offer is switched off.
    bool IsTopFolderActive() const { return false; }
    /// Ends the offer whose chest the player has just obtained.
    void OnBuyBoost();
    PersonalOffer& GetPersonalOffer() { return personalOffer; }

    // Purchases left, by chest slot. Each change is saved.
    const std::vector<int>& LimitedChestsCount() const { return limitedChestsCount; }
    const std::vector<int>& DoubleChestsCount() const { return doubleChestsCount; }
    void UseLimitedChest(int slot);
    void UseDoubleChest(int slot);
    /// Except this one: the party board saves it together with its own midnight.
    void ResetLimitedChests();

    // Buying.
    ShopPurchases& Purchases() { return purchases; }
    /// Pays in chips or medals. `onBuy` runs when the hero has the skin. Ignored while another skin is being bought.
    void BuySkin(const SkinData& skinData, Currency::Type currency, Action onBuy);
    /// Shows and hands over a skin that the inventory now holds as that instance, however it was obtained.
    void OnBuySkin(const SkinData& skinData, const std::string& itemInstanceId, Action onBuy = {});
    /// Changes the local balances only, and checks nothing.
    void BuyGold(const ShopData::Gold& goldData);

    /// The rotation or a timed offer has changed.
    Event<> onRefresh;

private:
    void Update() override;
    void Restore(const ShopSaveData& stored);
    std::vector<const HeroData*> UndiscardedHeroes() const;
    void StartTopFolder();

    std::vector<const HeroData*> heroes;
    std::vector<const HeroData*> discardHeroes;
    const SkinData* saleSkin = nullptr;
    std::vector<int> dataLeaksCollected;
    DateTime purgeTime;
    DateTime boostEnd;
    DateTime topFolderStart;
    DateTime topFolderEnd;
    PersonalOffer personalOffer;
    std::vector<int> limitedChestsCount = std::vector(CHEST_SLOTS, 1);
    std::vector<int> doubleChestsCount = std::vector(CHEST_SLOTS, 1);
    ShopPurchases purchases;
    Payment skinPayment;
    bool isInitialized = false;
};
