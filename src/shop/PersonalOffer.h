#pragma once

#include <string>
#include <vector>

#include "core/definitions/ShopData.h"
#include "engine/base/Lifetime.h"
#include "shop/ShopSaveData.h"

/// The short offer that follows a lost match: a chest, and cards of one of the player's own heroes.
class PersonalOffer : public Lifetime {
public:
    /// What the offer holds for one tier and one band of levels.
    struct Values {
        std::string chestId;
        int count = 0;

        void Fields(Record& r);
    };

    /// Takes the title document "personalOffer".
    void Init(const std::string& json);
    void Init(const ShopSaveData::PersonalOffer& data);
    ShopSaveData::PersonalOffer SaveData() const;

    /// Starts a new offer, unless the last one ended too recently.
    void Restart();
    /// Delivers the offer once its chest is in the inventory as that instance, and ends it.
    void Grant(const std::string& chestItemInstanceId);

    bool IsActive() const;
    DateTime EndTime() const { return endTime; }
    // Both are null before the first offer.
    const ChestData* GetChest() const { return chest; }
    const HeroData* GetHero() const { return hero; }
    /// The hero's cards.
    int Count() const { return count; }
    /// The chest as it is sold in the player's arena, or null.
    const ShopData::Chest* ShopItem() const;

    /// A new offer has not been shown yet. The result screen clears this.
    bool ShowPopup() const { return showPopup; }
    void SetShowPopup(bool value) { showPopup = value; }

private:
    void OpenChest(const std::string& chestItemInstanceId);

    std::vector<std::vector<Values>> titleData;
    DateTime endTime;
    const ChestData* chest = nullptr;
    const HeroData* hero = nullptr;
    int count = 0;
    bool showPopup = false;
};
