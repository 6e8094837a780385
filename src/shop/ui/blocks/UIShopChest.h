#pragma once

#include "core/definitions/ShopData.h"
#include "shop/ui/blocks/UIShopBlock.h"

/// Sells one kind of chest for chips. Its attribute `itemId` is the stem of the chest's catalog ids, and `idx` the
/// slot of its counter.
class UIShopChest : public UIShopBlock {
public:
    bool IsOnOffer() const override { return Offer() != nullptr; }

protected:
    void Configure(Attributes& attributes) override;
    void Refresh() override;
    void OnTap() override;
    /// The chest as it is sold now in the player's arena, or null.
    virtual const ShopData::Chest* Offer() const;
    void ShowChest(Currency::Type currency, int price);

    std::string itemId;
    int idx = 0;

private:
    /// A slot's first purchase brings two chests.
    bool IsDouble() const;
};
